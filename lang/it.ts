<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Data di compilazione %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistenza: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Sito web: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Puntatore laser</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>A mano libera</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Scegliere la frequenza di rete</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (America del Nord e del Sud, Giappone,
Corea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (altre aree)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Mostra immagini dal vivo</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Regolazione automatica</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca immagine</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Modalità maschera</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Acquisisci immagine fissa</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Acquisizione time-lapse</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Modalità riflettore</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menu (F11 schermo intero, Ctrl+Q esci)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Informazioni </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Esci </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Spazio libero su disco insufficiente per salvare il file.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Salvataggio dell&apos;immagine non riuscito!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>La connessione è stata interrotta.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Tipo di compressione video</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Attiva la compressione video</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Attiva la registrazione audio</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Sorgente audio</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Modalità software</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verificare che il driver audio funzioni correttamente.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Le modifiche avranno effetto al riavvio. Riavviare ora?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Ripristinare davvero le impostazioni di fabbrica della fotocamera?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Nessuna compressione: i fotogrammi MJPEG della fotocamera così come arrivano (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Non compresso (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Non compresso (circa %1 al minuto a %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Nota</translation>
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
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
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
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Immagine (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>La cartella non è valida. Selezionarne un&apos;altra.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>La cartella è stata reimpostata sul percorso predefinito.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Verificare che il driver audio funzioni correttamente.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Si è verificato un errore durante la registrazione.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Raggiunto il limite video del sistema. Consultare la sezione Risoluzione dei problemi del manuale utente.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Nessuna fotocamera trovata. Collegare una document camera: verrà rilevata automaticamente.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Non è installato alcun lettore video per aprire %1. Installare un lettore video (ad esempio VLC o Totem) e riprovare.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Impossibile salvare l&apos;immagine in %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Eliminare davvero il file?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Su questo computer non è configurato alcun programma di posta. Installare o configurare un client di posta (ad esempio Thunderbird) e riprovare.</translation>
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
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Frequenza fotogrammi alta</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Frequenza fotogrammi media</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Frequenza fotogrammi bassa</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Attivo</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Disattivo</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Testo</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Testo</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 gradi</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 gradi</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Capovolgi</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Specchio</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Seleziona dimensione di uscita</translation>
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
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF a mani libere</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Illeggibile</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Spazio libero su disco insufficiente per salvare il file.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Salvataggio dell&apos;immagine non riuscito!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Selezionare l&apos;ora di inizio</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Impostazioni time-lapse</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Subito</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Inizia alle</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervallo di acquisizione</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Durata acquisizione</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Numero di fotogrammi</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>fotogrammi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>L&apos;intervallo di acquisizione deve essere compreso tra 1 e 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>La durata dell&apos;acquisizione deve essere compresa tra 1 e 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Il numero di fotogrammi deve essere compreso tra 1 e 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>L&apos;intervallo di acquisizione non può essere vuoto.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>La durata dell&apos;acquisizione non può essere vuota.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Il numero di fotogrammi non può essere vuoto.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Selezionare di nuovo l&apos;ora di inizio.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Testo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca immagine</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Testo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>AF a mani libere</translation>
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
