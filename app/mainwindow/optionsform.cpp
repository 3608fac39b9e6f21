// SPDX-License-Identifier: GPL-2.0-or-later
// The preferences: language, recording compressor and sound, software mode, and the
// camera's factory reset.
#include "mainwindow/optionsform.h"

#include "mainwindow/padcamera.h"
#include "mainwindow/padstates.h"
#include "mainwindow/processend.h"
#include "mainwindow/uncompressedentry.h"
#include "core/brand.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A language's position in this array is the stored Language setting. OptionsFormShow gives
// indices 15 and 17 a larger caption font and right-aligns captions for 15.
const char *const languageNames[] = {
    "English", "繁體中文", "简体中文", "Deutsch", "Français", "Español", "Русский", "Nederlands",
    "Suomi", "Polski", "Italiano", "Português", "Svenska", "ČESKY", "Dansk", "عربي", "日本の",
    "한국어", "ελληνικά",
};

// Updates the in-memory record and writes the key as decimal text, so the two stay equal.
void storeInt(int &field, const char *key, int value)
{
    field = value;
    SettingsStore::writeKey(QString::fromLatin1(key), QString::number(value));
}

void storeText(QString &field, const char *key, const QString &value)
{
    field = value;
    SettingsStore::writeKey(QString::fromLatin1(key), value);
}

// Only an explicit Yes returns true; closing the box counts as No.
bool askYesNo(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Logs the text before showing it, so the message is recorded even if the box is never answered.
void warnYes(const QString &text)
{
    logLine(text);
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("OptionsForm", "Warning"), text,
                    QMessageBox::Yes);
    box.exec();
}

} // namespace

// m_question, m_warning and m_processEnd hold the functions that every question, warning and
// process end in this dialog goes through.
OptionsForm::OptionsForm(PadCamera &camera, QWidget *parent)
    : QDialog(parent)
    , m_camera(camera)
    , m_question(askYesNo)
    , m_warning(warnYes)
    , m_processEnd(finishAndEndProcess)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    setWindowIcon(QIcon(imagePath(currentBrand().icon)));
    setFont(QFont(QStringLiteral("Arial")));
    // The widgets are built once here; their contents are reloaded from the settings on each
    // OptionsFormShow.
    buildWidgets();
}

void OptionsForm::buildWidgets()
{
    auto *langLabel = new QLabel(tr("Language"), this);
    langLabel->setObjectName(QStringLiteral("Lang_label"));
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("Lang_comboBox"));
    // Items are added in array order, so a combo index equals the stored Language value.
    for (const char *name : languageNames)
        m_language->addItem(QString::fromUtf8(name));

    auto *video = new QGroupBox(this);
    video->setObjectName(QStringLiteral("groupBox"));
    auto *videoLabel = new QLabel(tr("Video Compression Type"), video);
    videoLabel->setObjectName(QStringLiteral("VideoCompression_label"));
    m_compressor = new QComboBox(video);
    m_compressor->setObjectName(QStringLiteral("VideoFormatComboBox"));
    m_compress = new QCheckBox(tr("Enable Video Compression"), video);
    m_compress->setObjectName(QStringLiteral("EnableCompressCheckBox"));
    auto *info = new QPushButton(tr("Settings..."), video);
    info->setObjectName(QStringLiteral("InfoButton"));
    // The Settings button is kept so showCompressChoice can enable it only when a real compressor
    // is chosen.
    m_info = info;
    auto *videoGrid = new QGridLayout(video);
    videoGrid->addWidget(videoLabel, 0, 0, 1, 2);
    videoGrid->addWidget(m_compressor, 1, 0);
    videoGrid->addWidget(info, 1, 1);
    videoGrid->addWidget(m_compress, 2, 0, 1, 2);

    auto *sound = new QGroupBox(this);
    sound->setObjectName(QStringLiteral("groupBox_2"));
    m_audio = new QCheckBox(tr("Enable Audio Recorder"), sound);
    m_audio->setObjectName(QStringLiteral("EnableAudioCheckBox"));
    auto *soundLabel = new QLabel(tr("Audio Source"), sound);
    soundLabel->setObjectName(QStringLiteral("AudioSource_label"));
    m_microphone = new QComboBox(sound);
    m_microphone->setObjectName(QStringLiteral("MicComboBox"));
    auto *soundGrid = new QGridLayout(sound);
    soundGrid->addWidget(m_audio, 0, 0, 1, 2);
    soundGrid->addWidget(soundLabel, 1, 0);
    soundGrid->addWidget(m_microphone, 1, 1);

    auto *mode = new QGroupBox(this);
    mode->setObjectName(QStringLiteral("groupBox_3"));
    auto *modeLabel = new QLabel(tr("Software Mode"), mode);
    modeLabel->setObjectName(QStringLiteral("SoftwareMode_Label"));
    m_annotation = new QRadioButton(mode);
    m_annotation->setObjectName(QStringLiteral("AnnotationRadioButton"));
    m_live = new QRadioButton(mode);
    m_live->setObjectName(QStringLiteral("LiveRadioButton"));
    auto *annotationLabel = new QLabel(tr("Annotation"), mode);
    annotationLabel->setObjectName(QStringLiteral("AnnotationLabel"));
    annotationLabel->setBuddy(m_annotation);
    auto *liveLabel = new QLabel(tr("Live"), mode);
    liveLabel->setObjectName(QStringLiteral("LiveLabel"));
    liveLabel->setBuddy(m_live);
    auto *modeGrid = new QGridLayout(mode);
    modeGrid->addWidget(modeLabel, 0, 0, 1, 4);
    modeGrid->addWidget(m_annotation, 1, 0);
    modeGrid->addWidget(annotationLabel, 1, 1);
    modeGrid->addWidget(m_live, 1, 2);
    modeGrid->addWidget(liveLabel, 1, 3);
    modeGrid->setColumnStretch(1, 1);
    modeGrid->setColumnStretch(3, 1);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    m_factoryReset = new QPushButton(tr("Factory Reset"), this);
    m_factoryReset->setObjectName(QStringLiteral("FactoryResetButton"));

    auto *langRow = new QHBoxLayout;
    langRow->addWidget(langLabel);
    langRow->addWidget(m_language, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_factoryReset);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(langRow);
    layout->addWidget(video);
    layout->addWidget(sound);
    layout->addWidget(mode);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OptionsFormShow resets these captions' font and alignment for the stored language.
    m_captions = {langLabel, videoLabel, soundLabel, modeLabel, annotationLabel, liveLabel};

    // SwitchLang only records the choice; OkButtonClicked is what writes it.
    connect(m_language, &QComboBox::currentIndexChanged, this, &OptionsForm::SwitchLang);
    connect(m_compress, &QCheckBox::clicked, this, &OptionsForm::EnableCompressCheckBoxClicked);
    // Choosing the uncompressed entry is turning compression off, which is what the
    // library reads as "record raw".
    connect(m_compressor, &QComboBox::activated, this, [this](int index) {
        if (index == m_uncompressedIndex)
            m_compress->setChecked(false);
        else
            m_chosenCompressor = index;
        showCompressChoice();
    });
    connect(m_audio, &QCheckBox::clicked, this, &OptionsForm::EnableAudioCheckBoxClicked);
    connect(info, &QPushButton::clicked, this, &OptionsForm::InfoButtonClicked);
    connect(ok, &QPushButton::clicked, this, &OptionsForm::OkButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &OptionsForm::CancelButtonClicked);
    connect(m_factoryReset, &QPushButton::clicked, this, &OptionsForm::FactoryResetButtonClicked);
}

// On a listing error the box is left empty, the warning is shown and false is returned. Otherwise
// the first name matching the stored one, ignoring case, is selected (for example, stored "mjpeg"
// selects "MJPEG"). With no match index 0 is used, and an empty list gives -1.
bool OptionsForm::fillList(QComboBox *box, bool audio, const QString &stored, const QString &failure)
{
    box->clear();
    QStringList names;
    if (m_camera.listCategory(audio, &names) < 0) {
        m_warning(failure);
        return false;
    }
    box->addItems(names);
    int index = 0;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(stored, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    box->setCurrentIndex(names.isEmpty() ? -1 : index);
    return true;
}

// When compression is on, the box shows the last real compressor chosen. When it is off, the box
// is disabled and shows the appended uncompressed entry, which is -1 (blank) if the listing
// failed.
void OptionsForm::showCompressChoice()
{
    const bool compress = m_compress->isChecked();
    m_compressor->setEnabled(compress);
    // The list shows what a recording will use: without compression, the stream as it comes.
    m_compressor->setCurrentIndex(compress ? m_chosenCompressor : m_uncompressedIndex);
    // Recording without compression has nothing to set up.
    m_info->setEnabled(compress && m_chosenCompressor >= 0);
}

// Each time the dialog is shown, every control is reloaded from the stored settings, so edits that
// were not confirmed with OK are dropped.
void OptionsForm::OptionsFormShow()
{
    const SettingsRecord &settings = SettingsStore::record();
    const bool bigFont = settings.Language == 15 || settings.Language == 17;
    for (QLabel *caption : std::as_const(m_captions)) {
        caption->setFont(QFont(QStringLiteral("Arial"), bigFont ? 12 : font().pointSize()));
        if (settings.Language == 15)
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A stored Language outside the list falls back to index 0.
    m_language->setCurrentIndex(settings.Language >= 0 && settings.Language < m_language->count()
                                    ? settings.Language : 0);
    // The choice is read back explicitly, because setCurrentIndex emits no change signal when the
    // index is already current.
    m_chosenLanguage = m_language->currentIndex();
    m_compress->setChecked(settings.EnableVideoCodec != 0);
    m_audio->setChecked(settings.EnableAudioRecorder != 0);
    (settings.SimpleMode == 1 ? m_live : m_annotation)->setChecked(true);

    const bool listed =
        fillList(m_compressor, false, settings.VideoCodec, tr("[03] Please restart application."));
    // This is taken before the uncompressed entry is added, so it is never that entry; it is -1
    // when the list is empty.
    m_chosenCompressor = m_compressor->currentIndex();
    m_uncompressedIndex = -1;
    if (listed) {
        // The uncompressed entry goes last, and only when the listing worked; otherwise
        // m_uncompressedIndex stays -1.
        m_uncompressedIndex = m_compressor->count();
        m_compressor->addItem(uncompressedEntryText(recordingWithoutCompression(
            m_camera.currentResolutionText(), m_camera.streamFrameRate())));
    }
    showCompressChoice();
    fillList(m_microphone, true, settings.AudioName,
             tr("[04] Please check if the Audio driver in the Device Manager is normal."));
    m_microphone->setEnabled(m_audio->isChecked());

    m_model = m_camera.deviceModel();
    // Presenter and Egret can always be reset, while streaming models can be reset only in camera
    // mode.
    const bool resettable = m_model == PLEXO_MODEL_PRESENTER || m_model == PLEXO_MODEL_EGRET
        || (isStreamingModel(m_model) && m_cameraMode);
    // The reset also stays disabled while a time lapse runs or the record form is shown.
    m_factoryReset->setEnabled(!m_timeLapseRunning && !m_recordFormShown && resettable);
    show();
    raise();
}

void OptionsForm::EnableCompressCheckBoxClicked()
{
    showCompressChoice();
}

void OptionsForm::EnableAudioCheckBoxClicked()
{
    m_microphone->setEnabled(m_audio->isChecked());
}

void OptionsForm::InfoButtonClicked()
{
    // Nothing happens when nothing is selected or when the uncompressed entry is selected.
    if (m_compressor->currentIndex() >= 0 && m_compressor->currentIndex() != m_uncompressedIndex)
        m_camera.showCodecDialog(winId(), m_compressor->currentText());
}

// The flags are written only when they change. The codec and microphone names are written whenever
// their feature is on, taken from the boxes' current text.
void OptionsForm::OkButtonClicked()
{
    SettingsRecord &settings = SettingsStore::record();
    if (m_compress->isChecked() != (settings.EnableVideoCodec != 0))
        storeInt(settings.EnableVideoCodec, "EnableVideoCodec", m_compress->isChecked() ? 1 : 0);
    if (m_compress->isChecked())
        storeText(settings.VideoCodec, "VideoCodec", m_compressor->currentText());
    if (m_audio->isChecked() != (settings.EnableAudioRecorder != 0))
        storeInt(settings.EnableAudioRecorder, "EnableAudioRecorder", m_audio->isChecked() ? 1 : 0);
    if (m_audio->isChecked())
        storeText(settings.AudioName, "AudioName", m_microphone->currentText());

    // The software mode lasts until the program ends; it is not written.
    const int mode = m_live->isChecked() ? 1 : 0;
    // Comparing on "equals 1" makes any stored value other than 1 the same as Annotation mode (0).
    if ((settings.SimpleMode == 1) != (mode == 1)) {
        settings.SimpleMode = mode;
        m_softwareModeChanged = true;
    }

    // Only the key is written here, not settings.Language. Answering Yes ends the process with
    // code 1 through m_processEnd without closing the dialog first.
    if (m_chosenLanguage != settings.Language) {
        SettingsStore::writeKey(QStringLiteral("Language"), QString::number(m_chosenLanguage));
        if (m_question(tr("Notice"), tr("Please restart application to implement changes?"))) {
            m_processEnd(1);
            return;
        }
    }
    close();
}

void OptionsForm::CancelButtonClicked()
{
    // Setting the combo back to the stored value also resets m_chosenLanguage through SwitchLang,
    // unless the index was already that value.
    m_language->setCurrentIndex(SettingsStore::record().Language);
    close();
}

void OptionsForm::closeEvent(QCloseEvent *event)
{
    // This is emitted on every close, whether from OK, Cancel or the window frame.
    emit OptionsFormClose();
    QDialog::closeEvent(event);
}

void OptionsForm::FactoryResetButtonClicked()
{
    if (!m_question(tr("Warning"), tr("Are you sure you want to execute factory reset on machine?")))
        return;
    // m_model was taken at the last OptionsFormShow, and any model not listed here does nothing.
    switch (m_model) {
    case PLEXO_MODEL_PRESENTER:
        m_camera.presenterFactoryReset();
        break;
    case PLEXO_MODEL_REGISTER:
    case PLEXO_MODEL_WREN:
    case PLEXO_MODEL_HERON:
        resetStreamingCamera();
        break;
    case PLEXO_MODEL_EGRET:
        m_camera.writeRegister(RegisterDialect::Egret, 20, 1);
        break;
    default:
        break;
    }
}

// Each camera call is paired with the stored value it sets. A negative result from
// resetPictureControls leaves Brightness unwritten.
void OptionsForm::resetStreamingCamera()
{
    SettingsRecord &settings = SettingsStore::record();
    const int brightness = m_camera.resetPictureControls();
    if (brightness >= 0)
        storeInt(settings.Brightness, "Brightness", brightness);
    m_camera.setWhiteBalance(6500, 1);
    storeInt(settings.AutoWhiteBalance, "AutoWhiteBalance", 1);
    m_camera.setExposure(0, 1);
    storeInt(settings.AutoExposure, "AutoExposure", 0);
    storeInt(settings.PhotoText, "PhotoText", 0);
    storeInt(settings.Rotate, "Rotate", 0);
    storeInt(settings.PowerFrequency, "PowerFrequency", 1);
    m_camera.digitalZoom(0);
    storeInt(settings.Zoom, "Zoom", 0);
    storeInt(settings.FrameRate, "FrameRate", 20);

    // Lamp off, then back to the first resolution once the camera has settled.
    int resolution = 0;
    // Register switches straight to resolution 0 without the delay.
    if (m_model == PLEXO_MODEL_REGISTER) {
        m_camera.writeRegister(RegisterDialect::Generic, 0x901, 3);
        emit SwitchResolution(0);
        return;
    }
    if (m_model == PLEXO_MODEL_WREN) {
        // A Wren on the wireless dock uses the Plover register dialect; otherwise it uses the
        // generic one. Either way it returns to resolution 2.
        if (m_wirelessDock)
            m_camera.writeRegister(RegisterDialect::Plover, 9, 0);
        else
            m_camera.writeRegister(RegisterDialect::Generic, 0x901, 3);
        resolution = 2;
    } else {
        m_camera.writeRegister(RegisterDialect::Heron, 9, 0);
    }
    // The delay is 200 ms scaled by m_waitScale; a scale of 1.5 gives 300 ms. Because the timer is
    // tied to this dialog, the switch is dropped if the dialog is destroyed first.
    QTimer::singleShot(int(200 * m_waitScale), this, [this, resolution] { emit SwitchResolution(resolution); });
}

// These slots only record outside state: camera mode, the record form and the time lapse feed the
// reset button's enablement, and the dock flag picks the register dialect in resetStreamingCamera.
void OptionsForm::VideoStreamOn() { m_streamOn = true; }
void OptionsForm::VideoStreamOff() { m_streamOn = false; }
void OptionsForm::UpdateDeviceInformation(bool wireless) { m_wirelessDock = wireless; }
void OptionsForm::SwitchUVCDeviceToCamera() { m_cameraMode = true; }
void OptionsForm::SwitchUVCDeviceToMSDC() { m_cameraMode = false; }
void OptionsForm::SwitchLang(int index) { m_chosenLanguage = index; }
void OptionsForm::SetRecordFormStatus(bool shown) { m_recordFormShown = shown; }
void OptionsForm::TimeLapseStart() { m_timeLapseRunning = true; }
void OptionsForm::TimeLapseStop() { m_timeLapseRunning = false; }
