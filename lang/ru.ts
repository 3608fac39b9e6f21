<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Дата сборки %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Поддержка: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Сайт: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазерная указка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Выберите частоту электросети</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Гц (Северная и Южная Америка, Япония,
Корея, Тайвань)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Гц (другие регионы)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Показать живое изображение</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Автонастройка</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Режим шторки</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Интервальная съёмка</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Режим прожектора</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Меню (F11 — полный экран, Ctrl+Q — выход)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>О программе </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Выход </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Недостаточно места на диске для сохранения файла.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Не удалось сохранить изображение!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Соединение разорвано.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Миниатюры</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Тип сжатия видео</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Включить сжатие видео</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Включить запись звука</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Источник звука</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Режим программы</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Перезапустите программу.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Проверьте, правильно ли работает звуковой драйвер.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Изменения вступят в силу после перезапуска. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Сбросить камеру к заводским настройкам?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Без сжатия: кадры MJPEG камеры как есть (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Несжатое видео (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Несжатое видео (около %1 в минуту при %2, %3 кадр/с)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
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
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>14.25%</source>
        <translation>14,25%</translation>
    </message>
    <message>
        <source>28.50%</source>
        <translation>28,50%</translation>
    </message>
    <message>
        <source>42.75%</source>
        <translation>42,75%</translation>
    </message>
    <message>
        <source>57%</source>
        <translation>57%</translation>
    </message>
    <message>
        <source>71.25%</source>
        <translation>71,25%</translation>
    </message>
    <message>
        <source>85.50%</source>
        <translation>85,50%</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Изображение (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Недопустимая папка. Выберите другую папку.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Выбрана папка по умолчанию.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Проверьте, правильно ли работает звуковой драйвер.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Во время записи произошла ошибка.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Достигнут предел видеовозможностей системы. См. раздел «Устранение неполадок» руководства пользователя.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Камера не найдена. Подключите документ-камеру — она будет обнаружена автоматически.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Не установлен видеопроигрыватель, чтобы открыть %1. Установите проигрыватель (например, VLC или Totem) и повторите попытку.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Не удалось сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>На этом компьютере не настроена почтовая программа. Установите или настройте почтовый клиент (например, Thunderbird) и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Интервальная съёмка</translation>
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
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Высокая частота кадров</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Средняя частота кадров</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Низкая частота кадров</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>АФ</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Вкл.</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Выкл.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Фото</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Текст</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Фото / Текст</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 градусов</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 градусов</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Отразить по вертикали</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Выбор размера изображения</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50 Гц</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60 Гц</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Частота сети</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Автофокус без рук</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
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
        <translation>Не читается</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Недостаточно места на диске для сохранения файла.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Не удалось сохранить изображение!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Интервальная съёмка</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Выберите время начала</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Настройки интервальной съёмки</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Начать в</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Интервал съёмки</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Длительность съёмки</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>часов</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>кадров</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Интервал съёмки должен быть от 1 до 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Длительность съёмки должна быть от 1 до 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Число кадров должно быть от 1 до 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Укажите интервал съёмки.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Укажите длительность съёмки.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Укажите число кадров.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Выберите время начала заново.</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Фото / Текст</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Фото/Текст</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>Автофокус без рук</translation>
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
