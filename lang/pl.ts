<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Data kompilacji %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Pomoc techniczna: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Strona WWW: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Wybierz częstotliwość sieci zasilającej</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Ameryka Północna i Południowa, Japonia,
Korea, Tajwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (pozostałe regiony)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Pokaż obraz na żywo</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Automatyczne dostrojenie</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zatrzymaj obraz</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Tryb maski</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Zdjęcia poklatkowe</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Tryb reflektora</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menu (F11 pełny ekran, Ctrl+Q zakończ)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>O programie </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Zakończ </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Za mało wolnego miejsca na dysku, aby zapisać plik.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Nie udało się zapisać obrazu!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatury</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Typ kompresji wideo</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Włącz kompresję wideo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Włącz nagrywanie dźwięku</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Tryb programu</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Uruchom program ponownie.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Sprawdź, czy sterownik dźwięku działa prawidłowo.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Zmiany zostaną zastosowane po ponownym uruchomieniu. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Czy na pewno przywrócić ustawienia fabryczne kamery?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Bez kompresji: klatki MJPEG z kamery bez zmian (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Nieskompresowane (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Nieskompresowane (około %1 na minutę przy %2, %3 kl./s)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Uwaga</translation>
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
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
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
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Obraz (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Folder jest nieprawidłowy. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Folder został zmieniony na domyślny.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Sprawdź, czy sterownik dźwięku działa prawidłowo.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Podczas nagrywania wystąpił błąd.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Osiągnięto limit możliwości wideo systemu. Zapoznaj się z rozdziałem o rozwiązywaniu problemów w instrukcji obsługi.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Nie znaleziono kamery. Podłącz kamerę dokumentów – zostanie wykryta automatycznie.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Nie zainstalowano odtwarzacza wideo, który otworzy %1. Zainstaluj odtwarzacz (na przykład VLC lub Totem) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Nie można zapisać obrazu w %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Czy na pewno usunąć plik?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Na tym komputerze nie skonfigurowano programu pocztowego. Zainstaluj lub skonfiguruj klienta poczty (na przykład Thunderbird) i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Poklatkowo</translation>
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
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Wysoka liczba klatek</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Średnia liczba klatek</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Niska liczba klatek</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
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
        <translation>Ostrość</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Wł.</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Wył.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Zdjęcie</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Tekst</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Zdjęcie / Tekst</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 stopni</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 stopni</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Odwróć w pionie</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Wybierz rozmiar obrazu</translation>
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
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF bez użycia rąk</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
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
        <translation>Nie można odczytać</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Za mało wolnego miejsca na dysku, aby zapisać plik.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Nie udało się zapisać obrazu!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Poklatkowo</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Wybierz godzinę rozpoczęcia</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Ustawienia zdjęć poklatkowych</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Od razu</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Rozpocznij o</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Odstęp między zdjęciami</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Liczba zdjęć</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>godzin</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>zdjęć</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Odstęp między zdjęciami musi wynosić od 1 do 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Czas trwania musi wynosić od 1 do 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Liczba zdjęć musi wynosić od 1 do 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Odstęp między zdjęciami nie może być pusty.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Czas trwania nie może być pusty.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Liczba zdjęć nie może być pusta.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Wybierz ponownie godzinę rozpoczęcia.</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Zdjęcie / Tekst</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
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
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zatrzymaj obraz</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Zdjęcie/Tekst</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>AF bez użycia rąk</translation>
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
