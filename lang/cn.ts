<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>构建日期 %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>技术支持：%1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>网站：%1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光笔</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>手绘</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>请选择电源频率</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz（北美洲和南美洲、日本、
韩国、台湾）</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz（其他地区）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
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
        <translation>显示实时图像</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结画面</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>摄像机设置</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>遮罩模式</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>捕获静态图像</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>延时摄影</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>聚光灯模式</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>菜单（F11 全屏，Ctrl+Q 退出）</translation>
    </message>
    <message>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>退出 </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁盘空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>图像保存失败！</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>连接已断开。</translation>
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
        <translation>另存为</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>视频压缩格式</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>启用视频压缩</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>启用录音</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>音频源</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>软件模式</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] 请重新启动应用程序。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 请检查音频驱动程序是否正常工作。</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>需要重新启动应用程序才能应用更改，是否立即重新启动？</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>确定要将摄像机恢复为出厂设置吗？</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>不压缩：直接保存摄像头的 MJPEG 画面 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>未压缩 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>未压缩 (每分钟约 %1，%2，%3 fps)</translation>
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
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制对象</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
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
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>图像 (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>文件夹无效，请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>文件夹已改回默认位置。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 请检查音频驱动程序是否正常工作。</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>录制时发生错误。</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>已达到系统视频处理上限，请参阅用户手册的故障排除章节。</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>未找到摄像机。请连接实物展台，程序会自动检测。</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>未安装可打开 %1 的视频播放器。请安装视频播放器（例如 VLC 或 Totem）后重试。</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>确定要删除文件吗？</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>此计算机尚未设置电子邮件程序。请安装或配置邮件客户端（例如 Thunderbird）后重试。</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>延时摄影</translation>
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
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>高帧率</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>中帧率</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>低帧率</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>摄像机设置</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source> On</source>
        <translation> 开</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> 关</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 照片</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>照片 / 文字</translation>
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
        <translation> 上下翻转</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 左右镜像</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>选择输出分辨率</translation>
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
        <translation>电源频率</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>免手动自动对焦</translation>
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
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁盘空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>图像保存失败！</translation>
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
        <translation>延时摄影</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>选择开始时间</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>延时摄影设置</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>捕获间隔</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>捕获时长</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>捕获张数</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>张</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>捕获间隔必须介于 1 到 3600 之间。</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>捕获时长必须介于 1 到 1000 之间。</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>捕获张数必须介于 1 到 1000 之间。</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>捕获间隔不能为空。</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>捕获时长不能为空。</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>捕获张数不能为空。</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>请重新选择开始时间。</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>照片 / 文字</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>幻灯片放映</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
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
        <translation>确认</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>摄像机设置</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结画面</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>照片/文字</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>摄像机设置</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>免手动自动对焦</translation>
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
