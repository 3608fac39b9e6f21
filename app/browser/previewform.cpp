// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window: its widgets, the video rectangle, full-screen mode, and the
// hand-over to the desktop at close.
#include "browser/previewform.h"

#include "mainwindow/letterbox.h"
#include "browser/mediapanel.h"
#include "browser/previewdesktop.h"
#include "browser/recordingcontroller.h"
#include "mainwindow/viewwidget.h"
#include "core/brand.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "mainwindow/capturebackend.h"
#include "plexo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QThread>

namespace {
constexpr int OffsetMargin = 5;
} // namespace

PreviewForm::PreviewForm(CaptureBackend *capture, std::unique_ptr<PreviewDesktop> desktop,
                         QWidget *parent)
    : QWidget(parent), m_capture(capture), m_desktop(std::move(desktop))
{
    if (!m_desktop)
        m_desktop = std::make_unique<PreviewDesktop>();
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(currentBrand().title);
    setWindowIcon(QIcon(loadPixmap(currentBrand().icon)));

    // CapturePath is kept as UTF-8 text; QString holds it decoded already.
    m_storage.setPath(SettingsStore::record().CapturePath);

    buildWidgets();

    m_logoTimer.setSingleShot(false);
    connect(&m_logoTimer, &QTimer::timeout, this, &PreviewForm::LogoTimerTimer);
    m_recording = new RecordingController(this);
    connect(m_recording, &RecordingController::warmUpElapsed, this, &PreviewForm::RecordTimerTimer);
    connect(m_recording, &RecordingController::progress, this, &PreviewForm::UpdateProgressBar);
    connect(&m_frameNumberTimer, &QTimer::timeout, this, &PreviewForm::FrameNumberTimerTimer);

    // The video widget hears the window directly; the main window's still requests
    // reach it through this window.
    connect(this, &PreviewForm::PreviewFormSizeChanged, m_view, &ViewWidget::UpdateFormSize);
    connect(this, &PreviewForm::SwitchToFullScreen, m_view, &ViewWidget::SwitchToFullScreen);
    connect(this, &PreviewForm::QueryCurrentImage, m_view, &ViewWidget::QueryCurrentImage);
    connect(m_view, &ViewWidget::SendCurrentImage, this, &PreviewForm::SendCurrentImage);

    m_panel->watchDirectory(m_storage.path());
}

PreviewForm::~PreviewForm()
{
    m_logoTimer.stop();
    m_frameNumberTimer.stop();
    m_recording->stop();
    // The worker clears the list as it stops, and the list's signals must not reach
    // this window once its own destructor has run.
    disconnect(m_list, nullptr, this, nullptr);
    disconnect(m_panel, nullptr, this, nullptr);
    m_panel->stopWatching();

    m_view->stopGrab();
}

void PreviewForm::buildWidgets()
{
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(OffsetMargin, OffsetMargin, OffsetMargin, OffsetMargin);
    m_mainLayout->setSpacing(OffsetMargin);

    m_videoArea = new QWidget(this);
    m_videoArea->setObjectName(QStringLiteral("VideoArea"));
    m_videoArea->setStyleSheet(QStringLiteral("background-color:black;"));
    m_videoArea->setAttribute(Qt::WA_StyledBackground);
    m_videoArea->setMinimumSize(320, 240);
    m_videoArea->resize(800, 600);
    m_videoArea->installEventFilter(this);
    m_mainLayout->addWidget(m_videoArea, 1);

    // Children stack in creation order: live video lowest, the logos and the bar on top.
    m_view = new ViewWidget(m_capture, m_videoArea);
    m_view->hide();
    m_stillLabel = new QLabel(m_videoArea);
    m_stillLabel->setObjectName(QStringLiteral("StillLabel"));
    m_stillLabel->setScaledContents(true);
    m_stillLabel->hide();
    m_logoLabel = new QLabel(m_videoArea);
    m_logoLabel->setObjectName(QStringLiteral("LogoLabel"));
    m_logoLabel->setPixmap(loadPixmap(QStringLiteral("BMP/Logo.jpg")));
    m_logoLabel->setScaledContents(true);
    // Shown from the first paint until a picture replaces it.
    m_logoLabel->show();
    m_hintLabel = new QLabel(
        tr("No camera found. Connect a document camera; it is picked up automatically."),
        m_videoArea);
    m_hintLabel->setObjectName(QStringLiteral("NoCameraHint"));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintLabel->setStyleSheet(QStringLiteral(
        "color:white; background-color:rgba(0,0,0,160); padding:6px; font-size:13pt;"));
    m_hintLabel->hide();
    m_recordLogoLabel = new QLabel(m_videoArea);
    m_recordLogoLabel->setObjectName(QStringLiteral("RecordLogoLabel"));
    // Its picture is read at the first recording: nothing the start-up needs.
    m_recordLogoLabel->setScaledContents(true);
    m_recordLogoLabel->hide();
    m_progressBar = new QProgressBar(m_videoArea);
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    m_panel = new MediaPanel(this);
    m_list = m_panel->list();
    m_mainLayout->addWidget(m_panel);
    connect(m_panel, &MediaPanel::itemOpened, this, &PreviewForm::ListWidgetItemClicked);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &PreviewForm::ListWidgetItemSelectionChanged);
    connect(m_panel, &MediaPanel::saveClicked, this, &PreviewForm::SaveButtonClicked);
    connect(m_panel, &MediaPanel::saveAsClicked, this, &PreviewForm::SaveAsButtonClicked);
    connect(m_panel, &MediaPanel::directoryClicked, this, &PreviewForm::DirectoryButtonClicked);
    connect(m_panel, &MediaPanel::deleteClicked, this, &PreviewForm::DeleteButtonClicked);
    connect(m_panel, &MediaPanel::emailClicked, this, &PreviewForm::EmailButtonClicked);
    connect(m_panel, &MediaPanel::collapseClicked, this, &PreviewForm::ThumbCloseButtonClicked);
    connect(m_panel, &MediaPanel::expandClicked, this, &PreviewForm::ThumbOpenButtonClicked);
    connect(m_panel, &MediaPanel::directoryUnusable, this, &PreviewForm::UpdateDirectoryPath);
    connect(m_panel, &MediaPanel::shownPictureVanished, this, &PreviewForm::HideThumbImage);
    connect(this, &PreviewForm::SendSelectedImageFileName, m_panel, &MediaPanel::pictureOpened);
    connect(this, &PreviewForm::UpdateThumbModeStatus, m_panel, &MediaPanel::pictureShown);

    applyPanelState();
    resize(800 + MediaPanel::ExpandedWidth + 3 * OffsetMargin, 600 + 2 * OffsetMargin);
}

void PreviewForm::applyPanelState()
{
    m_panel->setCollapsed(m_thumbsCollapsed);
    m_panelWidth = m_thumbsCollapsed ? MediaPanel::CollapsedWidth : MediaPanel::ExpandedWidth;
}

void PreviewForm::layoutVideo()
{
    const QSize area = m_videoArea->size();
    const bool picture = m_pictureSize.isValid();
    const QSize source = picture ? m_pictureSize : QSize(m_nativeWidth, m_nativeHeight);
    const int code = picture ? resolutionCodeOfSize(m_pictureSize) : m_sizeCode;
    m_videoRect = m_maximized ? QRect(QPoint(0, 0), area)
                              : letterboxRect(area, aspectOfCode(code, source));

    m_view->move(m_videoRect.topLeft());
    m_view->UpdateFormSize(m_videoRect.width(), m_videoRect.height());
    for (QWidget *label : {static_cast<QWidget *>(m_stillLabel), static_cast<QWidget *>(m_logoLabel),
                           static_cast<QWidget *>(m_recordLogoLabel)})
        label->setGeometry(m_videoRect);
    const QRect r = m_videoRect;
    const int hintHeight = m_hintLabel->sizeHint().height();
    m_hintLabel->setGeometry(r.x(), r.bottom() - hintHeight - r.height() / 10, r.width(), hintHeight);
    m_progressBar->setGeometry(int(r.x() + 0.25 * r.width() + 20), int(r.y() + 0.94 * r.height()),
                               int(0.7 * r.width()), int(0.04 * r.height()));

    // The overlay and the status indicator are placed at the video area's origin in
    // this window plus the rectangle below: exactly over the picture, whatever the
    // panel's side, width or state.
    emit UpdateOffset(m_videoArea->x(), m_videoArea->y());
    const int videoWidth = source.width() > 0 ? source.width() : 1024;
    const int videoHeight = source.height() > 0 ? source.height() : 768;
    emit PreviewFormResizeTrigger(r.x(), r.y(), qreal(r.width()) / videoWidth,
                                  qreal(r.height()) / videoHeight, videoWidth, videoHeight);
}

bool PreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_videoArea && event->type() == QEvent::Resize)
        layoutVideo();
    if (watched == m_videoArea && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        if (m_afterPaint) {
            // Queued: the painted frame reaches the screen before the step runs.
            const quint64 generation = m_stepGeneration;
            QTimer::singleShot(0, this, [this, generation] {
                if (generation == m_stepGeneration)
                    runAfterPaintStep();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMaximized() && !m_maximized)
        enterFullScreen();
    else if (!isMaximized() && m_maximized)
        leaveFullScreen();
}

// The screen's available geometry, which the window manager gives a maximized
// window, stands for the desktop's icon view.
void PreviewForm::enterFullScreen()
{
    m_maximized = true;
    m_panel->hide();
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    // The window manager gives a maximized window that geometry. Resizing here
    // would silently drop the maximized state and with it the way back.
    m_mainLayout->activate();
    emit PreviewFormSizeChanged(m_videoArea->width(), m_videoArea->height());
    emit SwitchToFullScreen(true);
    layoutVideo();
}

void PreviewForm::leaveFullScreen()
{
    m_maximized = false;
    m_mainLayout->setContentsMargins(OffsetMargin, OffsetMargin, OffsetMargin, OffsetMargin);
    m_panel->show();
    applyPanelState();
    m_mainLayout->activate();
    emit SwitchToFullScreen(false);
    layoutVideo();
}

void PreviewForm::ThumbCloseButtonClicked()
{
    m_thumbsCollapsed = true;
    applyPanelState();
    m_mainLayout->activate();
    emit PreviewFormSizeChanged(m_videoArea->width(), m_videoArea->height());
    layoutVideo();
}

void PreviewForm::ThumbOpenButtonClicked()
{
    m_thumbsCollapsed = false;
    applyPanelState();
    m_mainLayout->activate();
    emit PreviewFormSizeChanged(m_videoArea->width(), m_videoArea->height());
    layoutVideo();
}

void PreviewForm::DisplayForm()
{
    const int language = SettingsStore::record().Language;
    if (language == 15 || language == 17) {
        m_panel->setCaptionFont(QFont(QStringLiteral("Arial"), 12));
    }
    // Without a camera the picture area says how to get one, instead of staying black.
    if (!m_streamRunning && !m_startPending && m_capture
        && m_capture->Query_DeviceModel() == PLEXO_MODEL_NONE) {
        m_hintLabel->show();
        m_logoLabel->show();
    }
    show();
}

void PreviewForm::CameraFound()
{
    m_hintLabel->hide();
}

void PreviewForm::closeEvent(QCloseEvent *event)
{
    StopPreview();
    if (m_capture)
        finishRelease(); // the process ends: no settle time to wait for
    emit PreviewFormCloseTrigger();
    event->accept();
}

// A later step of the stream's sequence; a stop or a new start in between drops it.
// Without waits (tests) it runs at once.
void PreviewForm::after(int milliseconds, std::function<void()> step)
{
    const int scaled = int(milliseconds * m_waitScale);
    if (scaled <= 0) {
        step();
        return;
    }
    QTimer::singleShot(scaled, this, [this, generation = m_stepGeneration, step = std::move(step)] {
        if (generation == m_stepGeneration)
            step();
    });
}

// Runs the step once the window has painted, so that heavy work never delays the
// first picture; a window that is not painted (hidden, minimised) waits no longer
// than a short grace.
void PreviewForm::afterFirstPaint(std::function<void()> step)
{
    constexpr int PaintGraceMs = 250;
    if (m_waitScale <= 0) {
        step();
        return;
    }
    m_afterPaint = std::move(step);
    const quint64 generation = m_stepGeneration;
    if (m_painted || !isVisible()) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_stepGeneration)
                runAfterPaintStep();
        });
        return;
    }
    QTimer::singleShot(PaintGraceMs, this, [this, generation] {
        if (generation == m_stepGeneration)
            runAfterPaintStep();
    });
}

void PreviewForm::runAfterPaintStep()
{
    if (!m_afterPaint)
        return;
    auto step = std::move(m_afterPaint);
    m_afterPaint = nullptr;
    step();
}

void PreviewForm::SetRecordFormStatus(bool shown)
{
    m_recordFormShown = shown;
}

void PreviewForm::UpdateDeviceInformation(bool wireless)
{
    m_wireless = wireless;
}

void PreviewForm::UpdateTimeLapseStatus(bool active)
{
    m_timeLapseActive = active;
}

void PreviewForm::UpdateRecordStatus(bool active)
{
    m_recordingActive = active;
}

void PreviewForm::ListWidgetItemSelectionChanged()
{
}

void PreviewForm::UpdateList(QString)
{
}

void PreviewForm::GrabTimerTimer()
{
}

bool PreviewForm::isLogoShown() const
{
    return m_logoLabel->isVisibleTo(this);
}

bool PreviewForm::isNoCameraHintShown() const
{
    return m_hintLabel->isVisibleTo(this);
}

bool PreviewForm::isShowingPicture() const
{
    return !m_openedName.isEmpty() && m_stillLabel->isVisibleTo(this);
}
