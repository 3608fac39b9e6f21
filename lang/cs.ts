<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Datum sestavení %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Podpora: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazatel</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laserové ukazovátko</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Od ruky</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Zvolte frekvenci elektrické sítě</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Severní a Jižní Amerika, Japonsko,
Korea, Tchaj-wan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (ostatní oblasti)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Zobrazit živý obraz</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatické nastavení</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zmrazit</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Režim masky</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nahrát video</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Časosběrné snímání</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Režim reflektoru</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Nabídka (F11 celá obrazovka, Ctrl+Q ukončit)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>O aplikaci </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Ukončit </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Na disku není dost volného místa pro uložení souboru.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Obrázek se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Spojení bylo přerušeno.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Náhledy</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Typ komprese videa</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Povolit kompresi videa</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Povolit záznam zvuku</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Zdroj zvuku</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Režim programu</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Živě</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Restartujte aplikaci.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Zkontrolujte, zda zvukový ovladač funguje správně.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Změny se projeví po restartu. Restartovat nyní?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Opravdu chcete obnovit tovární nastavení kamery?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Bez komprese: snímky MJPEG z kamery beze změny (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Nekomprimované (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Nekomprimované (asi %1 za minutu při %2, %3 snímků/s)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Oznámení</translation>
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
        <translation>Přenést do popředí</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Přenést do pozadí</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Posunout dopředu</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Posunout dozadu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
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
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Obrázek (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Složka je neplatná. Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Složka byla změněna na výchozí umístění.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Zkontrolujte, zda zvukový ovladač funguje správně.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Při nahrávání došlo k chybě.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Bylo dosaženo limitu videa systému. Přečtěte si část Řešení potíží v uživatelské příručce.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Nebyla nalezena žádná kamera. Připojte dokumentovou kameru; bude rozpoznána automaticky.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Není nainstalován žádný přehrávač videa, který by otevřel %1. Nainstalujte přehrávač (například VLC nebo Totem) a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Obrázek se nepodařilo uložit do %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Opravdu chcete soubor odstranit?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>V tomto počítači není nastaven žádný poštovní program. Nainstalujte nebo nastavte poštovního klienta (například Thunderbird) a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Časosběr</translation>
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
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Vysoká snímková frekvence</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Střední snímková frekvence</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Nízká snímková frekvence</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostření</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Zap.</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Vyp.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatická expozice</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatické vyvážení bílé</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Fotografie</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Text</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Fotografie / Text</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 stupňů</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 stupňů</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Převrátit svisle</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Zrcadlit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Zvolte výstupní velikost</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50 Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60 Hz</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frekvence sítě</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Verze firmwaru:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF bez rukou</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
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
        <translation>Nelze přečíst</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Na disku není dost volného místa pro uložení souboru.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Obrázek se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Časosběr</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Zvolte čas zahájení</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Nastavení časosběru</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Ihned</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Spustit v</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Interval snímání</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Doba snímání</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Počet snímků</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>hodin</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>snímků</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Interval snímání musí být v rozsahu 1–3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Doba snímání musí být v rozsahu 1–1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Počet snímků musí být v rozsahu 1–1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Interval snímání nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Doba snímání nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Počet snímků nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Zvolte čas zahájení znovu.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Fotografie / Text</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Prezentace</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zmrazit</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Fotografie/Text</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatická expozice</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatické vyvážení bílé</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>AF bez rukou</translation>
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
