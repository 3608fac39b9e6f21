// SPDX-License-Identifier: GPL-2.0-or-later
// The control pad: widgets, images, menu, start-up detection, moving and ending.
#include "mainwindow/mainform.h"

#include "mainwindow/capturesound.h"
#include "mainwindow/detectthread.h"
#include "mainwindow/padcamera.h"
#include "mainwindow/padlayout.h"
#include "mainwindow/processend.h"
#include "mainwindow/timelapsecontroller.h"
#include "core/brand.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QWindow>

#include <optional>

namespace {

// Static data of one pad button. The image is the base name of its bitmaps, and the tooltip and
// shortcut form its hover text. Main's entries are null because its logo and tooltip are set in
// buildWidgets.
struct ButtonInfo {
    const char *objectName;
    const char *image;
    const char *tooltip;
    const char *shortcut;
};

// In PadButton order.
const ButtonInfo buttonInfo[PadButtonCount] = {
    {"PreviewButton", "Preview", QT_TRANSLATE_NOOP("MainForm", "Display live images"), "V"},
    {"AutoTuneButton", "AutoTune", QT_TRANSLATE_NOOP("MainForm", "Auto Tune"), "T"},
    {"LampButton", "Lamp", QT_TRANSLATE_NOOP("MainForm", "Lamp"), "L"},
    {"PowerButton", "Power", QT_TRANSLATE_NOOP("MainForm", "Power"), "P"},
    {"ZoomButton", "ZOOM+", QT_TRANSLATE_NOOP("MainForm", "Zoom"), "Z"},
    {"MainButton", nullptr, nullptr, nullptr},
    {"BrightnessButton", "BRT+", QT_TRANSLATE_NOOP("MainForm", "Brightness"), "B"},
    {"OptionsButton", "Option", QT_TRANSLATE_NOOP("MainForm", "Options"), "O"},
    {"AnnotationButton", "Annotation", QT_TRANSLATE_NOOP("MainForm", "Annotation"), "A"},
    {"FreezeButton", "Freeze", QT_TRANSLATE_NOOP("MainForm", "Freeze"), "Space"},
    {"PropertyButton", "MENU", QT_TRANSLATE_NOOP("MainForm", "Camera settings"), "S"},
    {"MaskButton", "Mask", QT_TRANSLATE_NOOP("MainForm", "Mask Mode"), "M"},
    {"CaptureButton", "Capture", QT_TRANSLATE_NOOP("MainForm", "Capture still images"), "C"},
    {"RecordButton", "Record", QT_TRANSLATE_NOOP("MainForm", "Record video"), "R"},
    {"TimeLapseButton", "TimeLapse", QT_TRANSLATE_NOOP("MainForm", "Time lapse capture"), "I"},
    {"SpotLightButton", "Highlight", QT_TRANSLATE_NOOP("MainForm", "Spotlight Mode"), "H"},
};

// The state picks the suffix: 0 disabled, 1 up, 2 down. It must be 0, 1 or 2. Zoom in state 1
// gives "BMP/MainWnd/ZOOM+_up.bmp", and Record alone uses capitalised suffixes, e.g.
// "Record_Down.bmp". It is not reached for Main, whose image is null, because setState returns
// before calling it.
QString buttonImage(PadButton button, int state)
{
    const QString image = QString::fromLatin1(buttonInfo[button].image);
    if (button == Record) {
        static const char *const recordSuffix[] = {"_dis", "_Up", "_Down"};
        return QStringLiteral("BMP/MainWnd/") + image + QLatin1String(recordSuffix[state]) + ".bmp";
    }
    static const char *const suffix[] = {"_dis", "_up", "_down"};
    // The options button is never disabled and has no disabled picture.
    if (button == Options && state == 0)
        state = 1;
    return QStringLiteral("BMP/MainWnd/") + image + QLatin1String(suffix[state]) + ".bmp";
}

// The default m_warning. It logs the text, then blocks in a modal box until the user dismisses it.
void showWarning(const QString &text, bool okButton)
{
    logLine(text);
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainForm", "Warning"), text,
                    okButton ? QMessageBox::Ok : QMessageBox::Yes);
    box.exec();
}

} // namespace

// The order matters here. States are filled before buildWidgets, which paints every button from
// m_states, and detection runs before the poll timer starts, so the first poll sees the detected
// model.
MainForm::MainForm(PadCamera &camera, QWidget *parent)
    : QWidget(parent)
    , m_camera(camera)
    , m_commands(camera)
    , m_sound(new CaptureSound(this))
    , m_warning(showWarning)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(currentBrand().title);
    setWindowIcon(QIcon(imagePath(currentBrand().icon)));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(PadWidth, PadHeight);
    // All zero: every button starts disabled, showing its disabled picture (Options shows its up
    // picture but is still disabled).
    m_states.fill(0);
    m_states[Main] = 1;
    buildWidgets();
    buildMenu();
    buildShortcuts(this);
    connect(&m_wireless, &QFutureWatcher<std::pair<int, int>>::finished, this,
            &MainForm::wirelessListed);

    // The time lapse controller pulls each frame through this lambda from the camera's still
    // frame.
    m_timeLapse = new TimeLapseController([this] { return m_camera.stillFrame(); }, nullptr, this);
    connect(m_timeLapse, &TimeLapseController::TimeLapseStopped, this, &MainForm::TimeLapseFormClose);
    connect(m_timeLapse, &TimeLapseController::SignalForProcessFormShow, this,
            &MainForm::SignalForProcessFormShow);
    connect(m_timeLapse, &TimeLapseController::SignalForUpdateTimeLapse, this,
            &MainForm::SignalForUpdateTimeLapse);
    connect(m_timeLapse, &TimeLapseController::SignalForTimeLapseEnd, this,
            &MainForm::SignalForTimeLapseEnd);
    connect(m_timeLapse, &TimeLapseController::EnableThumbThread, this, &MainForm::EnableThumbThread);
    // The overlay must fill the image before the controller's emit returns.
    connect(m_timeLapse, &TimeLapseController::GetSceneContent, this, &MainForm::GetSceneContent,
            Qt::DirectConnection);

    // Sets the model, device state and power flag, then refreshes every button from them.
    detectDevice();
    // Every 500 ms QueryTimer polls the camera.
    m_pollTimer.setInterval(500);
    connect(&m_pollTimer, &QTimer::timeout, this, &MainForm::QueryTimer);
    m_pollTimer.start();
    // m_regionType starts at -1, so this first call always applies a window mask.
    SwitchRegionType(AllButtons);
    m_zoomPanel->hide();
    m_brightnessPanel->hide();
    // The pad goes to the top-right of the primary screen, 20 pixels down. With no screen it stays
    // where Qt puts it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().width() - PadWidth, 20);
}

// Stops the key pad thread and blocks until any wireless listing started by the poll has finished.
MainForm::~MainForm()
{
    stopKeypadThread();
    m_wireless.waitForFinished();
}

void MainForm::buildWidgets()
{
    // Only the two slider panels get a solid background; the buttons draw nothing but their
    // bitmaps.
    setStyleSheet(QStringLiteral("QWidget#ZoomPanel, QWidget#BrightnessPanel "
                                 "{ background-color: rgb(236, 233, 216); }"));
    for (int index = 0; index < PadButtonCount; ++index) {
        const auto id = static_cast<PadButton>(index);
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(buttonInfo[id].objectName));
        button->setGeometry(padButtonRect(id));
        button->setIconSize(QSize(PadButtonSize, PadButtonSize));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(QFont(QStringLiteral("Arial")));
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
        // The tooltip reads like "Zoom (Z)". The key name goes through tr as well, so it can be
        // translated.
        if (buttonInfo[id].tooltip) {
            const QString tip = tr(buttonInfo[id].tooltip);
            button->setToolTip(QStringLiteral("%1 (%2)").arg(tip, tr(buttonInfo[id].shortcut)));
        }
        m_buttons[id] = button;
    }
    // Main has no clicked connection: the event filter routes its mouse events to mainButtonMouse
    // for dragging and the menu.
    m_buttons[Main]->setIcon(QIcon(loadPixmap(currentBrand().logo)));
    m_buttons[Main]->setToolTip(tr("Menu (F11 full screen, Ctrl+Q quit)"));
    m_buttons[Main]->installEventFilter(this);

    // Buttons wired to pressed and released show their down picture while held and act on release.
    // Those wired to clicked act once per click.
    connect(m_buttons[Preview], &QPushButton::clicked, this, &MainForm::PreviewButtonPress);
    connect(m_buttons[AutoTune], &QPushButton::pressed, this, &MainForm::AutoTuneButtonPress);
    connect(m_buttons[AutoTune], &QPushButton::released, this, &MainForm::AutoTuneButtonRelease);
    connect(m_buttons[Lamp], &QPushButton::pressed, this, &MainForm::LampButtonPress);
    connect(m_buttons[Lamp], &QPushButton::released, this, &MainForm::LampButtonRelease);
    connect(m_buttons[Power], &QPushButton::clicked, this, &MainForm::PowerButtonPress);
    connect(m_buttons[Zoom], &QPushButton::pressed, this, &MainForm::ZoomButtonPress);
    connect(m_buttons[Brightness], &QPushButton::pressed, this, &MainForm::BrightnessButtonPress);
    connect(m_buttons[Options], &QPushButton::clicked, this, &MainForm::OptionsButtonPress);
    connect(m_buttons[Annotation], &QPushButton::clicked, this, &MainForm::AnnotationButtonPress);
    connect(m_buttons[Freeze], &QPushButton::clicked, this, &MainForm::FreezeButtonPress);
    connect(m_buttons[Property], &QPushButton::clicked, this, &MainForm::PropertyButtonPress);
    connect(m_buttons[Mask], &QPushButton::pressed, this, &MainForm::MaskButtonPress);
    connect(m_buttons[Mask], &QPushButton::released, this, &MainForm::MaskButtonRelease);
    connect(m_buttons[Capture], &QPushButton::pressed, this, &MainForm::CaptureButtonPress);
    connect(m_buttons[Capture], &QPushButton::released, this, &MainForm::CaptureButtonRelease);
    connect(m_buttons[Record], &QPushButton::clicked, this, &MainForm::RecordButtonPress);
    connect(m_buttons[TimeLapse], &QPushButton::clicked, this, &MainForm::TimeLapseButtonPress);
    connect(m_buttons[SpotLight], &QPushButton::pressed, this, &MainForm::SpotLightButtonPress);
    connect(m_buttons[SpotLight], &QPushButton::released, this, &MainForm::SpotLightButtonRelease);

    // Builds a panel at the given rectangle holding a 21 x 155 vertical slider at x = sliderX,
    // with step 1, page step 10 and ticks on both sides.
    const auto makePanel = [this](const char *panelName, const char *sliderName, QRect rect,
                                  int sliderX) {
        auto *panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(panelName));
        // Without this attribute a plain QWidget does not paint the style sheet's background.
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setGeometry(rect);
        auto *slider = new QSlider(Qt::Vertical, panel);
        slider->setObjectName(QString::fromLatin1(sliderName));
        slider->setGeometry(sliderX, 6, 21, 155);
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setTickPosition(QSlider::TicksBothSides);
        return std::pair{panel, slider};
    };
    std::tie(m_zoomPanel, m_zoomSlider) = makePanel("ZoomPanel", "ZoomSlider", zoomPanelRect(), 18);
    // Zoom runs 0 to 32, starting at 0, with a tick every 3.
    m_zoomSlider->setRange(0, 32);
    m_zoomSlider->setValue(0);
    m_zoomSlider->setTickInterval(3);
    std::tie(m_brightnessPanel, m_brightnessSlider) =
        makePanel("BrightnessPanel", "BrightnessSlider", brightnessPanelRect(), 17);
    // Brightness runs 0 to 100, starting at 20. Inverted controls reverse how the wheel and keys
    // move it.
    m_brightnessSlider->setRange(0, 100);
    m_brightnessSlider->setValue(20);
    m_brightnessSlider->setInvertedControls(true);
    m_brightnessSlider->setTickInterval(10);
    // Connected only after the initial setValue calls, so setting up the sliders sends nothing to
    // the camera.
    connect(m_zoomSlider, &QSlider::valueChanged, this, &MainForm::ZoomSliderOnChanged);
    connect(m_brightnessSlider, &QSlider::valueChanged, this, &MainForm::BrightnessSliderOnChanged);

    // Applies the all-zero initial states to each button's picture and enabled flag.
    for (int index = 0; index < PadButtonCount; ++index)
        setState(static_cast<PadButton>(index), m_states[index]);
}

void MainForm::buildMenu()
{
    m_menu = new QMenu(this);
    const QString title = currentBrand().title;
    connect(m_menu->addAction(tr("About ") + title), &QAction::triggered, this,
            &MainForm::DisplayAboutForm);
    m_menu->addSeparator();
    // The action shows Ctrl+Q in the menu; buildShortcuts also adds a window shortcut with the
    // same keys.
    QAction *quit = m_menu->addAction(tr("Quit ") + title);
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(quit, &QAction::triggered, this, &MainForm::CloseProgram);
}

void MainForm::addShortcutsTo(QWidget *window)
{
    buildShortcuts(window);
}

// Each shortcut lives on the given window but calls this pad's slots. WindowShortcut means the
// keys work while that window is active. Press-and-release buttons get both calls, so one key acts
// like a full click. M and H call only the press, because their release handlers do nothing.
void MainForm::buildShortcuts(QWidget *window)
{
    const auto add = [this, window](const QString &keys, auto slot) {
        auto *shortcut = new QShortcut(QKeySequence(keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QStringLiteral("V"), &MainForm::PreviewButtonPress);
    add(QStringLiteral("T"), [this] { AutoTuneButtonPress(); AutoTuneButtonRelease(); });
    add(QStringLiteral("L"), [this] { LampButtonPress(); LampButtonRelease(); });
    add(QStringLiteral("P"), &MainForm::PowerButtonPress);
    add(QStringLiteral("Z"), &MainForm::ZoomButtonPress);
    add(QStringLiteral("B"), &MainForm::BrightnessButtonPress);
    add(QStringLiteral("O"), &MainForm::OptionsButtonPress);
    add(QStringLiteral("A"), &MainForm::AnnotationButtonPress);
    add(QStringLiteral("Space"), &MainForm::FreezeButtonPress);
    add(QStringLiteral("S"), &MainForm::PropertyButtonPress);
    add(QStringLiteral("M"), &MainForm::MaskButtonPress);
    add(QStringLiteral("C"), [this] { CaptureButtonPress(); CaptureButtonRelease(); });
    add(QStringLiteral("R"), &MainForm::RecordButtonPress);
    add(QStringLiteral("I"), &MainForm::TimeLapseButtonPress);
    add(QStringLiteral("H"), &MainForm::SpotLightButtonPress);
    add(QStringLiteral("F11"), &MainForm::ToggleFullScreen);
    add(QStringLiteral("Ctrl+Q"), &MainForm::CloseProgram);
}

// States: 0 disabled, 1 up, 2 down. For Main the state is only recorded. The same bitmap is given
// for the Disabled mode so Qt does not grey it; the "_dis" bitmap is the disabled look.
void MainForm::setState(PadButton button, int state)
{
    m_states[button] = state;
    if (button == Main)
        return;
    const QPixmap picture = loadPixmap(buttonImage(button, state));
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Disabled);
    m_buttons[button]->setIcon(icon);
    m_buttons[button]->setEnabled(state != 0);
}

// Gathers the pad's device fields into a PadDevice and lets refreshPadStates decide every button
// at once. The resolution text is filled only for a streaming model that is ready.
void MainForm::refreshButtons()
{
    PadDevice device;
    device.model = m_model;
    device.deviceState = m_deviceState;
    device.powerFlag = m_powerFlag;
    device.playback = m_playback;
    device.plover = m_plover;
    device.liveViewRunning = liveViewRunning();
    // The resolution text is asked for only when the camera can answer, meaning a streaming model
    // that is ready.
    if (isStreamingModel(m_model) && m_deviceState == DeviceReady)
        device.resolution = m_camera.resolutionText(SettingsStore::record().Resolution);
    const PadStates states = refreshPadStates(device);
    for (int index = 0; index < PadButtonCount; ++index)
        setState(static_cast<PadButton>(index), states[index]);
}

// Every model starts as absent. The old model only reads its power flag and stays absent. The
// presenter is ready only when in video mode with power flag 1. Register and heron are not ready.
// The key pad sensor is initialised and set to not ready with power 0. The egret in video mode
// takes the device object and is ready; in storage mode it is not ready. Any other model stays
// absent.
void MainForm::detectDevice()
{
    m_deviceState = DeviceAbsent;
    m_model = m_camera.deviceModel();
    m_deviceType = m_camera.deviceType();
    switch (m_model) {
    case PLEXO_MODEL_OLD:
        m_camera.oldModelQueryPower(&m_powerFlag);
        break;
    case PLEXO_MODEL_PRESENTER:
        if (m_deviceType == CameraInVideo) {
            m_camera.presenterQueryPower(&m_powerFlag);
            m_deviceState = m_powerFlag == 1 ? DeviceReady : DeviceNotReady;
        }
        break;
    case PLEXO_MODEL_REGISTER:
    case PLEXO_MODEL_HERON:
        m_deviceState = DeviceNotReady;
        break;
    case PLEXO_MODEL_WREN:
        m_deviceState = DeviceAbsent;     // the poll finds the wireless camera
        break;
    case PLEXO_MODEL_KEYPAD:
        m_camera.sensorInitialize();
        m_deviceState = DeviceNotReady;
        m_powerFlag = 0;
        m_camera.sensorSelectKeypad();
        break;
    case PLEXO_MODEL_EGRET:
        if (m_deviceType == CameraInVideo) {
            m_camera.takeDeviceObject();
            // Recorded so PreviewButtonPress or PowerButtonPress can release the object later.
            m_deviceObjectHeld = true;
            m_deviceState = DeviceReady;
            m_powerFlag = 1;
        } else if (m_deviceType == CameraInStorage) {
            m_deviceState = DeviceNotReady;
            m_powerFlag = 0;
        }
        break;
    default:
        break;
    }
    // The command helper learns the model and dock before the buttons are refreshed.
    m_commands.setDevice(m_model, m_plover);
    refreshButtons();
}

void MainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Emitted on every show, not only the first.
    emit SetPreviewFormVisible();
    // The picture window appears after the pad; without a window manager keeping the
    // pad on top it would cover it.
    raise();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // Closing the pad window ends the whole process with exit code 1.
    event->accept();
    endProcess(1);
}

void MainForm::CloseMainForm()
{
    close();
}

void MainForm::PreviewFormClose()
{
    close();
}

void MainForm::CloseProgram()
{
    // Stops the recording and the preview before the common ending. endProcess's own
    // finaliseRecording then finds m_recording false and does nothing.
    finaliseRecording();
    emit StopPreviewVideo();
    endProcess(1);
}

void MainForm::DisplayAboutForm()
{
    emit ShowAboutForm();
}

// The picture window closes the file, so a recording cut short stays playable.
void MainForm::finaliseRecording()
{
    // The stop is sent at most once per recording, because m_recording is cleared before the emit.
    if (!m_recording)
        return;
    m_recording = false;
    // Tests that catch the process end run the finalising unguarded.
    std::optional<ExitWatchdog> watchdog;
    if (!m_processEnd)
        watchdog.emplace(1, FinaliseBoundMs);
    emit SignalToStopRecord();
}

// Runs once, whether reached by a window close, Quit or camera loss. The poll is stopped first so
// QueryTimer cannot act during shutdown. Then the key pad thread is stopped and the recording is
// finalised before the process ends, either through the hook tests set or through
// finishAndEndProcess.
void MainForm::endProcess(int exitCode)
{
    if (m_ending)
        return;
    m_ending = true;
    m_pollTimer.stop();
    stopKeypadThread();
    finaliseRecording();
    if (m_processEnd) {
        m_processEnd(exitCode);
        return;
    }
    finishAndEndProcess(exitCode);
}

// If the window system starts a move, it drags the pad itself. Otherwise m_mainPressed makes
// mainButtonMouse move the pad by hand.
void MainForm::MainButtonPress()
{
    QWindow *window = windowHandle();
    if (window && window->startSystemMove())
        return;
    m_mainPressed = true;
}

void MainForm::AboutButtonPress()
{
    // The menu opens 28 pixels right and down from Main's position, in screen coordinates.
    m_menu->popup(mapToGlobal(padButtonPosition(Main) + QPoint(28, 28)));
}

// The main button moves the pad when dragged and opens the menu when clicked. Where the
// window manager cannot move the window, the pad follows the mouse itself.
bool MainForm::mainButtonMouse(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        // A right press opens the menu at once. Returning true keeps the button from seeing the
        // event.
        if (mouse->button() == Qt::RightButton) {
            AboutButtonPress();
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            // The global position is recorded as the drag origin. No drag has started yet.
            m_pressPosition = mouse->globalPosition().toPoint();
            m_mainPressed = false;
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton))
            break;
        if (m_mainPressed) {
            const QPoint now = mouse->globalPosition().toPoint();
            move(pos() + now - m_pressPosition);
            m_pressPosition = now;
        } else if ((mouse->globalPosition().toPoint() - m_pressPosition).manhattanLength() > 4) {
            MainButtonPress();
            // Moving by hand: catch up with the mouse at once.
            if (m_mainPressed) {
                const QPoint now = mouse->globalPosition().toPoint();
                move(pos() + now - m_pressPosition);
                m_pressPosition = now;
            }
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton)
            break;
        // A left release within 4 pixels, with no hand-driven drag, counts as a click and opens
        // the menu.
        if (!m_mainPressed && (mouse->globalPosition().toPoint() - m_pressPosition).manhattanLength() <= 4)
            AboutButtonPress();
        m_mainPressed = false;
        return true;
    default:
        break;
    }
    return false;
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only Main's mouse events are filtered. Everything else goes to the default handling.
    if (watched == m_buttons[Main] && mainButtonMouse(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
