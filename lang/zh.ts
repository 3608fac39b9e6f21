<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>建置日期 %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>技術支援：%1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>網站：%1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>註記</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>雷射筆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>請選擇電源頻率</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz（北美洲與南美洲、日本、
韓國、台灣）</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz（其他地區）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>顯示即時影像</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>註記</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結畫面</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>遮罩模式</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>擷取靜態影像</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>縮時攝影</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>聚光燈模式</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>選單（F11 全螢幕，Ctrl+Q 結束）</translation>
    </message>
    <message>
        <source>About </source>
        <translation>關於 </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>結束 </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁碟空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>影像儲存失敗！</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>連線已中斷。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>縮圖</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>視訊壓縮格式</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>啟用視訊壓縮</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>啟用錄音</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>音訊來源</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>軟體模式</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>註記</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] 請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 請檢查音訊驅動程式是否正常運作。</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>需重新啟動應用程式才能套用變更，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>確定要將攝影機恢復為原廠設定嗎？</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>不壓縮：直接儲存攝影機的 MJPEG 畫面 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>未壓縮 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>未壓縮 (每分鐘約 %1，%2，%3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>PaintForm</source>
        <translation>PaintForm</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>移至最上層</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>移至最下層</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製物件</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>14.25%</source>
        <translation>14.25%</translation>
    </message>
    <message>
        <source>28.50%</source>
        <translation>28.50%</translation>
    </message>
    <message>
        <source>42.75%</source>
        <translation>42.75%</translation>
    </message>
    <message>
        <source>57%</source>
        <translation>57%</translation>
    </message>
    <message>
        <source>71.25%</source>
        <translation>71.25%</translation>
    </message>
    <message>
        <source>85.50%</source>
        <translation>85.50%</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Save Image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>影像 (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>資料夾無效，請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>資料夾已改回預設位置。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 請檢查音訊驅動程式是否正常運作。</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>錄影時發生錯誤。</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>已達系統視訊處理上限，請參閱使用手冊的疑難排解章節。</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>找不到攝影機。請連接實物攝影機，程式會自動偵測。</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>未安裝可開啟 %1 的影片播放程式。請安裝影片播放程式（例如 VLC 或 Totem）後再試一次。</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>無法將圖片儲存至 %1。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>確定要刪除檔案嗎？</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>此電腦尚未設定電子郵件程式。請安裝或設定郵件程式（例如 Thunderbird）後再試一次。</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>縮時攝影</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Start recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄影</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>高影格率</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>中影格率</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>低影格率</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source> On</source>
        <translation> 開</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> 關</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 相片</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>相片 / 文字</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 度</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 度</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> 上下翻轉</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 左右鏡像</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>選擇輸出解析度</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>免手動自動對焦</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>StatusForm</name>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
</context>
<context>
    <name>ThumbnailMaker</name>
    <message>
        <source>Cannot read</source>
        <translation>無法讀取</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁碟空間不足，無法儲存檔案。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>影像儲存失敗！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>縮時攝影</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>選擇開始時間</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>縮時攝影設定</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>立即開始</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>擷取間隔</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>擷取時間</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>擷取張數</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>張</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>擷取間隔必須介於 1 到 3600 之間。</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>擷取時間必須介於 1 到 1000 之間。</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>擷取張數必須介於 1 到 1000 之間。</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>擷取間隔不可空白。</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>擷取時間不可空白。</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>擷取張數不可空白。</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>請重新選擇開始時間。</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>相片 / 文字</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>訊號來源</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>子母畫面</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>投影片播放</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結畫面</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>相片/文字</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>訊號來源</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>免手動自動對焦</translation>
    </message>
</context>
<context>
    <name>ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation>ViewWidget</translation>
    </message>
</context>
</TS>
