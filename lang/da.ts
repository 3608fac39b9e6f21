<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Byggedato %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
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
        <translation>Annotering</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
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
        <translation>Linje</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Frihånd</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Vælg netfrekvens</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Nord- og Sydamerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (øvrige områder)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Vis livebillede</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatisk justering</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Tænd/sluk</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotering</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Maskeringstilstand</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Tag stillbillede</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Optag video</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Time-lapse-optagelse</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Spotlight-tilstand</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menu (F11 fuld skærm, Ctrl+Q afslut)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Om </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Afslut </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Der er ikke nok ledig diskplads til at gemme filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Billedet kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Forbindelsen er afbrudt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniaturer</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Type af videokomprimering</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Aktivér videokomprimering</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Aktivér lydoptagelse</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Lydkilde</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Programtilstand</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotering</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksnulstilling</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Genstart programmet.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollér, at lyddriveren fungerer korrekt.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Ændringerne træder i kraft efter genstart. Genstart nu?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Er du sikker på, at du vil nulstille kameraet til fabriksindstillingerne?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Ingen komprimering: kameraets MJPEG-billeder, som de kommer (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Ukomprimeret (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Ukomprimeret (ca. %1 pr. minut ved %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bemærk</translation>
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
        <translation>Placer forrest</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Placer bagerst</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Flyt fremad</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Flyt bagud</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Annuller fortryd</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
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
        <translation>Gem billede</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Billede (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Mappen er ugyldig. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Mappen er ændret til standardplaceringen.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Kontrollér, at lyddriveren fungerer korrekt.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Der opstod en fejl under optagelsen.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Systemets videogrænse er nået. Se afsnittet om fejlfinding i brugervejledningen.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Intet kamera fundet. Tilslut et dokumentkamera; det bliver fundet automatisk.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Der er ingen videoafspiller installeret, som kan åbne %1. Installer en videoafspiller (for eksempel VLC eller Totem), og prøv igen.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Billedet kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Er du sikker på, at du vil slette filen?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Der er ikke sat et e-mailprogram op på denne computer. Installer eller konfigurer et e-mailprogram (for eksempel Thunderbird), og prøv igen.</translation>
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
        <translation>Start optagelse</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop optagelse</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Høj billedhastighed</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Middel billedhastighed</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Lav billedhastighed</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraindstillinger</translation>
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
        <translation> Til</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Fra</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk eksponering</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk hvidbalance</translation>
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
        <translation>   0 grader</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 grader</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Vend lodret</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spejlvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Vælg outputstørrelse</translation>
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
        <translation>Netfrekvens</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Håndfri AF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Kan ikke læses</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Der er ikke nok ledig diskplads til at gemme filen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Billedet kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Vælg starttidspunkt</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Time-lapse-indstillinger</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Med det samme</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Start kl.</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Optageinterval</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Optagetid</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Antal billeder</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>billeder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Optageintervallet skal være mellem 1 og 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Optagetiden skal være mellem 1 og 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Antallet billeder skal være mellem 1 og 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Optageintervallet må ikke være tomt.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Optagetiden må ikke være tom.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Antallet billeder må ikke være tomt.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Vælg starttidspunktet igen.</translation>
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
        <translation>Annuller</translation>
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
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Tekst</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Billede i billede</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorering</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diasshow</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraindstillinger</translation>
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
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Frys</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Tekst</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk eksponering</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatisk hvidbalance</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>Håndfri AF</translation>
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
