<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>ビルド日 %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>サポート: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>ウェブ: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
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
        <translation>電源周波数を選択してください</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz（南北アメリカ、日本、
韓国、台湾）</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz（その他の地域）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>ライブ映像を表示</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>マスクモード</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>静止画を撮影</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>ビデオを録画</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>タイムラプス撮影</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>スポットライトモード</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>メニュー（F11 全画面、Ctrl+Q 終了）</translation>
    </message>
    <message>
        <source>About </source>
        <translation>バージョン情報 </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>終了 </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>ファイルを保存するための空きディスク容量が足りません。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>画像を保存できませんでした！</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>接続が切断されました。</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>別名で保存</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>ビデオ圧縮形式</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>ビデオ圧縮を有効にする</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>音声録音を有効にする</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>音声ソース</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>ソフトウェアモード</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷時設定に戻す</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] オーディオドライバーが正常に動作しているか確認してください。</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>変更を適用するにはアプリケーションの再起動が必要です。今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>カメラを工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>圧縮なし：カメラの MJPEG フレームをそのまま記録 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>非圧縮 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>非圧縮 (1 分あたり約 %1、%2、%3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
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
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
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
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>画像 (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>フォルダーが無効です。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>フォルダーを既定の場所に変更しました。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] オーディオドライバーが正常に動作しているか確認してください。</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>録画中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>システムのビデオ処理の上限に達しました。ユーザーマニュアルのトラブルシューティングを参照してください。</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>カメラが見つかりません。書画カメラを接続すると自動的に認識されます。</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>%1 を開くビデオプレーヤーがインストールされていません。ビデオプレーヤー（VLC や Totem など）をインストールしてから再試行してください。</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>画像を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>このコンピューターにはメールソフトが設定されていません。メールソフト（Thunderbird など）をインストールまたは設定してから再試行してください。</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>タイムラプス</translation>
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
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画停止</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>高フレームレート</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>中フレームレート</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>低フレームレート</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source> On</source>
        <translation> オン</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> オフ</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 写真</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> テキスト</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>写真 / 文字</translation>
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
        <translation> 上下反転</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 左右反転</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>出力サイズの選択</translation>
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
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>ハンズフリーAF</translation>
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
        <translation>読み込めません</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>ファイルを保存するための空きディスク容量が足りません。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>画像を保存できませんでした！</translation>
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
        <translation>タイムラプス</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>開始時刻を選択</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>タイムラプス設定</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>撮影間隔</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>撮影時間</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>撮影枚数</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>撮影間隔は 1～3600 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>撮影時間は 1～1000 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>撮影枚数は 1～1000 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>撮影間隔を入力してください。</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>撮影時間を入力してください。</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>撮影枚数を入力してください。</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>開始時刻を選択し直してください。</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>写真 / 文字</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>入力切替</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>ピクチャーインピクチャー</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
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
        <translation>決定</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>写真/文字</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>入力切替</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>ハンズフリーAF</translation>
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
