<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Koontipäivä %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Tuki: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Verkkosivut: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Osoitin</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laserosoitin</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Vapaa piirto</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Valitse sähköverkon taajuus</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Pohjois- ja Etelä-Amerikka, Japani,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (muut alueet)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Näytä suora kuva</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automaattinen säätö</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Valo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Virta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Pysäytä kuva</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Peittotila</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Ota still-kuva</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Tallenna video</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Intervallikuvaus</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Kohdevalotila</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Valikko (F11 koko näyttö, Ctrl+Q lopeta)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Tietoja </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Lopeta </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Levytilaa ei ole tarpeeksi tiedoston tallentamiseen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Kuvan tallennus epäonnistui!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Yhteys on katkennut.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Pienoiskuvat</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Videon pakkausmuoto</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Käytä videon pakkausta</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Käytä äänen tallennusta</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Äänilähde</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Ohjelman tila</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Merkinnät</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Suora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Käynnistä sovellus uudelleen.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Tarkista, että ääniajuri toimii oikein.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Muutokset tulevat voimaan uudelleenkäynnistyksen jälkeen. Käynnistetäänkö nyt?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Haluatko varmasti palauttaa kameran tehdasasetukset?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Ei pakkausta: kameran MJPEG-kuvat sellaisinaan (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Pakkaamaton (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Pakkaamaton (noin %1 minuutissa, %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Huomautus</translation>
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
        <translation>Tuo päällimmäiseksi</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Vie alimmaiseksi</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Tuo eteenpäin</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Vie taaksepäin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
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
        <translation>Tallenna kuva</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Kuva (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Kansio ei kelpaa. Valitse toinen kansio.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Kansioksi on vaihdettu oletussijainti.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Tarkista, että ääniajuri toimii oikein.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Tallennuksen aikana tapahtui virhe.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Järjestelmän videokapasiteetti on täynnä. Katso käyttöoppaan vianmääritysosio.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Kameraa ei löytynyt. Liitä dokumenttikamera, niin se tunnistetaan automaattisesti.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Tiedoston %1 avaamiseen ei ole asennettu videosoitinta. Asenna videosoitin (esimerkiksi VLC tai Totem) ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Kuvaa ei voitu tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Haluatko varmasti poistaa tiedoston?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Tietokoneeseen ei ole määritetty sähköpostiohjelmaa. Asenna tai määritä sähköpostiohjelma (esimerkiksi Thunderbird) ja yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervallikuvaus</translation>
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
        <translation>Aloita tallennus</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta tallennus</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Suuri kuvataajuus</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Keskitason kuvataajuus</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Pieni kuvataajuus</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Päällä</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Pois</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automaattivalotus</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automaattinen valkotasapaino</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Valokuva</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Teksti</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Valokuva / Teksti</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 astetta</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 astetta</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Käännä pystysuunnassa</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Peilikuva</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Valitse kuvakoko</translation>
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
        <translation>Verkkotaajuus</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Laiteohjelmiston versio:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Kädetön AF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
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
        <translation>Ei luettavissa</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Levytilaa ei ole tarpeeksi tiedoston tallentamiseen.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Kuvan tallennus epäonnistui!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervallikuvaus</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Valitse aloitusaika</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Intervallikuvauksen asetukset</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Heti</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Aloita klo</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Kuvausväli</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Kuvauksen kesto</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Kuvien määrä</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>tuntia</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>kuvaa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Kuvausvälin on oltava välillä 1–3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Kuvauksen keston on oltava välillä 1–1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Kuvien määrän on oltava välillä 1–1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Kuvausväli ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Kuvauksen kesto ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Kuvien määrä ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Valitse aloitusaika uudelleen.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Valokuva / Teksti</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Kuva kuvassa</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorointi</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diaesitys</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Toisto</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kuvaa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikealle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Pysäytä kuva</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Valokuva/Teksti</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automaattivalotus</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automaattinen valkotasapaino</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>Kädetön AF</translation>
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
