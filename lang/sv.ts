<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Byggdatum %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Webb: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laserpekare</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Frihand</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurera</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Välj nätfrekvens</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Nord- och Sydamerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (övriga områden)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Visa livebild</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Autojustering</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ström</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys bild</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Maskläge</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Ta stillbild</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Intervallfotografering</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Strålkastarläge</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Meny (F11 helskärm, Ctrl+Q avsluta)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Om </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Avsluta </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Det finns inte tillräckligt med ledigt diskutrymme för att spara filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Det gick inte att spara bilden!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Anslutningen har brutits.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatyrer</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Typ av videokomprimering</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Aktivera videokomprimering</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Aktivera ljudinspelning</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Ljudkälla</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Programläge</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Starta om programmet.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollera att ljuddrivrutinen fungerar som den ska.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Ändringarna gäller efter omstart. Starta om nu?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Vill du verkligen återställa kameran till fabriksinställningarna?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Ingen komprimering: kamerans MJPEG-bilder som de kommer (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Okomprimerat (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Okomprimerat (cirka %1 per minut vid %2, %3 bilder/s)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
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
        <translation>Placera längst fram</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Placera längst bak</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Flytta framåt</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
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
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Bild (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Mappen är ogiltig. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Mappen har ändrats till standardplatsen.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollera att ljuddrivrutinen fungerar som den ska.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Ett fel uppstod under inspelningen.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Systemets videogräns har nåtts. Se avsnittet om felsökning i användarhandboken.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Ingen kamera hittades. Anslut en dokumentkamera; den upptäcks automatiskt.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Ingen videospelare är installerad som kan öppna %1. Installera en videospelare (till exempel VLC eller Totem) och försök igen.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Bilden kunde inte sparas till %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Inget e-postprogram är konfigurerat på den här datorn. Installera eller konfigurera ett e-postprogram (till exempel Thunderbird) och försök igen.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervallfotografering</translation>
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
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Hög bildfrekvens</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Medelhög bildfrekvens</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Låg bildfrekvens</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source> On</source>
        <translation> På</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Av</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Text</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Text</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 grader</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 grader</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Vänd lodrätt</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spegelvänd</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Välj utdatastorlek</translation>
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
        <translation>Nätfrekvens</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Handsfree-AF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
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
        <translation>Kan inte läsas</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Det finns inte tillräckligt med ledigt diskutrymme för att spara filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Det gick inte att spara bilden!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervallfotografering</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Välj starttid</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Inställningar för intervallfotografering</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Nu direkt</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Starta kl.</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Fotograferingsintervall</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Fotograferingstid</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>bilder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Fotograferingsintervallet måste vara mellan 1 och 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Fotograferingstiden måste vara mellan 1 och 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Antalet bilder måste vara mellan 1 och 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Fotograferingsintervallet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Fotograferingstiden får inte vara tom.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Antalet bilder får inte vara tomt.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Välj starttiden igen.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Text</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Bild i bild</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Bildspel</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ner</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys bild</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Text</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>Handsfree-AF</translation>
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
