<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>تاريخ البناء %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>الدعم: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>الموقع: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>مؤشر الليزر</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>شكل بيضاوي</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>رسم حر</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>يرجى اختيار تردد التيار الكهربائي</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 هرتز (أمريكا الشمالية والجنوبية، اليابان،
كوريا، تايوان)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 هرتز (المناطق الأخرى)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>عرض الصورة المباشرة</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>ضبط تلقائي</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>المصباح</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>تجميد</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>وضع القناع</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>التقاط صورة ثابتة</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>التصوير الفاصل الزمني</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>وضع الإضاءة المركزة</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>القائمة (F11 ملء الشاشة، Ctrl+Q إنهاء)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>حول </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>إنهاء </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>لا توجد مساحة كافية على القرص لحفظ الملف.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>فشل حفظ الصورة!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>تم قطع الاتصال.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>بريد</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>مصغرات</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>نوع ضغط الفيديو</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>تمكين ضغط الفيديو</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>تمكين تسجيل الصوت</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>مصدر الصوت</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>وضع البرنامج</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] يرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] يرجى التحقق من أن برنامج تشغيل الصوت يعمل بشكل طبيعي.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>يجب إعادة تشغيل التطبيق لتطبيق التغييرات. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>هل أنت متأكد من أنك تريد إعادة ضبط الكاميرا على إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>بدون ضغط: إطارات MJPEG من الكاميرا كما هي (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>غير مضغوط (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>غير مضغوط (حوالي %1 في الدقيقة بدقة %2، %3 إطار/ث)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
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
        <translation>إحضار إلى المقدمة</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>تقديم للأمام</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>إرسال للخلف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>شكل بيضاوي</translation>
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
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>صورة (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختيار المجلد</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>المجلد غير صالح. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>تم تغيير المجلد إلى الموقع الافتراضي.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] يرجى التحقق من أن برنامج تشغيل الصوت يعمل بشكل طبيعي.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>حدث خطأ أثناء التسجيل.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>تم بلوغ حد الفيديو في النظام. يرجى الرجوع إلى قسم استكشاف الأخطاء وإصلاحها في دليل المستخدم.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>لم يتم العثور على كاميرا. قم بتوصيل كاميرا مستندات وسيتم التعرف عليها تلقائيًا.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>لا يوجد مشغل فيديو مثبت لفتح %1. قم بتثبيت مشغل فيديو (مثل VLC أو Totem) ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>تعذر حفظ الصورة في %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>هل أنت متأكد من أنك تريد حذف الملف؟</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>لم يتم إعداد برنامج بريد إلكتروني على هذا الكمبيوتر. قم بتثبيت أو إعداد برنامج بريد (مثل Thunderbird) ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>الفاصل الزمني</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Start recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>معدل إطارات مرتفع</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>معدل إطارات متوسط</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>معدل إطارات منخفض</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>تركيز تلقائي</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>تركيز تلقائي</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source> On</source>
        <translation> تشغيل</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> إيقاف</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>تعريض تلقائي</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>توازن أبيض تلقائي</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> صورة</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> نص</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>صورة / نص</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 درجة</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 درجة</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> قلب عمودي</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> انعكاس أفقي</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>اختيار حجم الإخراج</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50 هرتز</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60 هرتز</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>تردد التيار</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>إصدار البرنامج الثابت:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>تركيز تلقائي دون استخدام اليدين</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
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
        <translation>تعذرت القراءة</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>لا توجد مساحة كافية على القرص لحفظ الملف.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>فشل حفظ الصورة!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>اختر وقت البدء</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>إعدادات الفاصل الزمني</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>البدء في</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>الفاصل بين اللقطات</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>مدة التصوير</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>عدد اللقطات</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>لقطات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختيار المجلد</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>يجب أن يكون الفاصل بين اللقطات بين 1 و3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>يجب أن تكون مدة التصوير بين 1 و1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>يجب أن يكون عدد اللقطات بين 1 و1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>لا يمكن ترك الفاصل بين اللقطات فارغًا.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>لا يمكن ترك مدة التصوير فارغة.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>لا يمكن ترك عدد اللقطات فارغًا.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>يرجى اختيار وقت البدء من جديد.</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>تركيز تلقائي</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>صورة / نص</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>عرض شرائح</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>تركيز تلقائي</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>تجميد</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>صورة/نص</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>تعريض تلقائي</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>توازن أبيض تلقائي</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>تركيز تلقائي دون استخدام اليدين</translation>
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
