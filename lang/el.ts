<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Ημερομηνία έκδοσης %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Υποστήριξη: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Ιστότοπος: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Σχολιασμός</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Λέιζερ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>Ελεύθερο σχέδιο</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Επιλέξτε τη συχνότητα ρεύματος</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (Βόρεια και Νότια Αμερική, Ιαπωνία,
Κορέα, Ταϊβάν)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (άλλες περιοχές)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Προβολή ζωντανής εικόνας</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Αυτόματη ρύθμιση</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Λάμπα</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Τροφοδοσία</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Σχολιασμός</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Πάγωμα</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Λειτουργία μάσκας</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Λήψη στατικής εικόνας</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Λήψη time-lapse</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Λειτουργία προβολέα</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Μενού (F11 πλήρης οθόνη, Ctrl+Q έξοδος)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Σχετικά </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Έξοδος </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στο δίσκο για την αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Η αποθήκευση της εικόνας απέτυχε!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Η σύνδεση τερματίστηκε.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθ. ως</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Μικρογραφίες</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Τύπος συμπίεσης βίντεο</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Ενεργοποίηση συμπίεσης βίντεο</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Ενεργοποίηση εγγραφής ήχου</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Πηγή ήχου</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Λειτουργία λογισμικού</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Σχολιασμός</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ζωντανά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Επανεκκινήστε την εφαρμογή.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Ελέγξτε αν το πρόγραμμα οδήγησης ήχου λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Οι αλλαγές θα ισχύσουν μετά την επανεκκίνηση. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε την κάμερα στις εργοστασιακές ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Χωρίς συμπίεση: τα καρέ MJPEG της κάμερας όπως έρχονται (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Ασυμπίεστο (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Ασυμπίεστο (περίπου %1 ανά λεπτό σε %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ειδοποίηση</translation>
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
        <translation>Μεταφορά σε πρώτο πλάνο</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Μεταφορά στο φόντο</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Μεταφορά μπροστά</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Μεταφορά πίσω</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Αντίγραφο</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Απαλοιφή όλων</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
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
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Εικόνα (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>Ο φάκελος δεν είναι έγκυρος. Επιλέξτε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>Ο φάκελος άλλαξε στην προεπιλεγμένη θέση.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Ελέγξτε αν το πρόγραμμα οδήγησης ήχου λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την εγγραφή.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Συμπληρώθηκε το όριο βίντεο του συστήματος. Ανατρέξτε στην ενότητα αντιμετώπισης προβλημάτων του εγχειριδίου χρήσης.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>Δεν βρέθηκε κάμερα. Συνδέστε μια κάμερα εγγράφων· θα αναγνωριστεί αυτόματα.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>Δεν υπάρχει εγκατεστημένο πρόγραμμα αναπαραγωγής βίντεο για το άνοιγμα του %1. Εγκαταστήστε ένα (για παράδειγμα VLC ή Totem) και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας στο %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το αρχείο;</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>Δεν έχει ρυθμιστεί πρόγραμμα email σε αυτόν τον υπολογιστή. Εγκαταστήστε ή ρυθμίστε ένα πρόγραμμα αλληλογραφίας (για παράδειγμα Thunderbird) και δοκιμάστε ξανά.</translation>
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
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Υψηλός ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Μεσαίος ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Χαμηλός ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Αυτόματη εστίαση</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Εστίαση</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ενεργό</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Ανενεργό</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Αυτόματη έκθεση</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Αυτόματη ισορροπία λευκού</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Φωτογραφία</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Κείμενο</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Φωτογραφία / Κείμενο</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 μοίρες</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 μοίρες</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Αναστροφή κατακόρυφα</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Επιλογή μεγέθους εξόδου</translation>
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
        <translation>Συχνότητα ρεύματος</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF χωρίς χέρια</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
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
        <translation>Μη αναγνώσιμο</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στο δίσκο για την αποθήκευση του αρχείου.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Η αποθήκευση της εικόνας απέτυχε!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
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
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Επιλέξτε ώρα έναρξης</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Ρυθμίσεις time-lapse</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Τώρα</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Έναρξη στις</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Διάστημα λήψης</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Διάρκεια λήψης</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Αριθμός καρέ</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>καρέ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Το διάστημα λήψης πρέπει να είναι μεταξύ 1 και 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Η διάρκεια λήψης πρέπει να είναι μεταξύ 1 και 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Ο αριθμός καρέ πρέπει να είναι μεταξύ 1 και 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>Το διάστημα λήψης δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>Η διάρκεια λήψης δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>Ο αριθμός καρέ δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Επιλέξτε ξανά την ώρα έναρξης.</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Αυτόματη εστίαση</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Φωτογραφία / Κείμενο</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Εικόνα σε εικόνα</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Προβολή διαφανειών</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Αυτόματη εστίαση</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Πάγωμα</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Φωτογραφία/Κείμενο</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Αυτόματη έκθεση</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Αυτόματη ισορροπία λευκού</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>AF χωρίς χέρια</translation>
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
