<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Erstellt am %1</translation>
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
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Bitte wählen Sie die Netzfrequenz</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Nord- und Südamerika, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (andere Regionen)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Livebild anzeigen</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatisch einstellen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Abdeckmodus</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Standbild aufnehmen</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Zeitrafferaufnahme</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Spotlichtmodus</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menü (F11 Vollbild, Strg+Q beenden)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Beenden </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Nicht genug freier Speicherplatz, um die Datei zu speichern.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Das Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Videokomprimierung</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Videokomprimierung aktivieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Tonaufnahme aktivieren</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Programmmodus</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkungen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Bitte prüfen Sie, ob der Audiotreiber richtig funktioniert.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Die Änderungen werden nach einem Neustart wirksam. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Möchten Sie die Kamera wirklich auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Keine Komprimierung: die MJPEG-Bilder der Kamera unverändert (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Unkomprimiert (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Unkomprimiert (etwa %1 pro Minute bei %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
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
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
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
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Bild (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Der Ordner ist ungültig. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Der Ordner wurde auf den Standardort zurückgesetzt.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Bitte prüfen Sie, ob der Audiotreiber richtig funktioniert.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Bei der Aufnahme ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Die Videoleistung des Systems ist ausgeschöpft. Bitte lesen Sie den Abschnitt zur Fehlerbehebung im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Keine Kamera gefunden. Schließen Sie eine Dokumentenkamera an; sie wird automatisch erkannt.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Es ist kein Videoplayer installiert, der %1 öffnen kann. Installieren Sie einen Videoplayer (zum Beispiel VLC oder Totem) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet. Installieren oder konfigurieren Sie ein E-Mail-Programm (zum Beispiel Thunderbird) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Zeitraffer</translation>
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
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Hohe Bildrate</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Mittlere Bildrate</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Niedrige Bildrate</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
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
        <translation> Ein</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Aus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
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
        <translation>   0 Grad</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 Grad</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Spiegeln vertikal</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Spiegeln horizontal</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Ausgabegröße wählen</translation>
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
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Freihand-AF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Nicht lesbar</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Nicht genug freier Speicherplatz, um die Datei zu speichern.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Das Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Startzeit wählen</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Zeitraffer-Einstellungen</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Start um</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Aufnahmeintervall</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Das Aufnahmeintervall muss zwischen 1 und 3600 liegen.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Die Aufnahmedauer muss zwischen 1 und 1000 liegen.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Die Anzahl der Bilder muss zwischen 1 und 1000 liegen.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Das Aufnahmeintervall darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Die Aufnahmedauer darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Die Anzahl der Bilder darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Bitte wählen Sie die Startzeit erneut.</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Text</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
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
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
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
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Text</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>Freihand-AF</translation>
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
