<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Builddatum %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Ondersteuning: %1</translation>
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
        <translation>Aantekeningen</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Kies de netfrequentie</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Noord- en Zuid-Amerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (overige gebieden)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Livebeeld weergeven</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatisch afstellen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Aantekeningen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Bevriezen</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Maskermodus</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Time-lapse-opname</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Spotlightmodus</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menu (F11 volledig scherm, Ctrl+Q afsluiten)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Over </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Afsluiten </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Er is niet genoeg vrije schijfruimte om het bestand op te slaan.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Het opslaan van de afbeelding is mislukt!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>De verbinding is verbroken.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniaturen</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Type videocompressie</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Videocompressie inschakelen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Geluidsopname inschakelen</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Geluidsbron</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Programmamodus</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Aantekeningen</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Start het programma opnieuw.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Controleer of het audiostuurprogramma goed werkt.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>De wijzigingen worden na een herstart actief. Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Weet u zeker dat u de camera wilt terugzetten naar de fabrieksinstellingen?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Geen compressie: de MJPEG-beelden van de camera zoals ze binnenkomen (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Ongecomprimeerd (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Ongecomprimeerd (ongeveer %1 per minuut bij %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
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
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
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
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Afbeelding (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>De map is ongeldig. Kies een andere map.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>De map is teruggezet naar de standaardlocatie.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Controleer of het audiostuurprogramma goed werkt.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Er is een fout opgetreden tijdens het opnemen.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>De videogrens van het systeem is bereikt. Raadpleeg het hoofdstuk Problemen oplossen in de handleiding.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Geen camera gevonden. Sluit een documentcamera aan; deze wordt automatisch herkend.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Er is geen videospeler geïnstalleerd om %1 te openen. Installeer een videospeler (bijvoorbeeld VLC of Totem) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>De afbeelding kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Er is geen e-mailprogramma ingesteld op deze computer. Installeer of configureer een e-mailprogramma (bijvoorbeeld Thunderbird) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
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
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Hoge beeldsnelheid</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Gemiddelde beeldsnelheid</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Lage beeldsnelheid</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Scherpstelling</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Aan</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Uit</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische belichting</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatische witbalans</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Tekst</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Tekst</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 graden</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 graden</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Verticaal spiegelen</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Uitvoerformaat kiezen</translation>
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
        <translation>Netfrequentie</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Handsfree AF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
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
        <translation>Onleesbaar</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Er is niet genoeg vrije schijfruimte om het bestand op te slaan.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Het opslaan van de afbeelding is mislukt!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Kies de begintijd</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Time-lapse-instellingen</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Nu meteen</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Starten om</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Opname-interval</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Opnameduur</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Aantal beelden</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>beelden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Het opname-interval moet tussen 1 en 3600 liggen.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>De opnameduur moet tussen 1 en 1000 liggen.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Het aantal beelden moet tussen 1 en 1000 liggen.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Het opname-interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>De opnameduur mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Het aantal beelden mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Kies de begintijd opnieuw.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Tekst</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Beeld-in-beeld</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pannen</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Bevriezen</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Tekst</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische belichting</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatische witbalans</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>Handsfree AF</translation>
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
