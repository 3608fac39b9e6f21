// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window: live view, start-up logo, frozen still or opened picture on
// the left, the media browser of the capture folder on the right.
#pragma once

#include "browser/previewdesktop.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class CaptureBackend;
class MediaPanel;
class RecordingController;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;
class ThumbThread;
class ViewWidget;

class PreviewForm : public QWidget
{
    Q_OBJECT

public:
    // The window does not own the capture backend; it owns desktop (may be null: the real desktop).
    explicit PreviewForm(CaptureBackend *capture, std::unique_ptr<PreviewDesktop> desktop = {},
                         QWidget *parent = nullptr);
    ~PreviewForm() override;

    // Tests shorten the fixed waits (1.0 = full length, 0 = none).
    void setWaitScale(double scale) { m_waitScale = scale; }

    // For tests and the start-up tables.
    ViewWidget *viewWidget() const { return m_view; }
    QListWidget *listWidget() const { return m_list; }
    ThumbThread *thumbThread() const;
    QWidget *videoArea() const { return m_videoArea; }
    QRect videoRect() const { return m_videoRect; }
    bool isStreamRunning() const { return m_streamRunning; }
    bool isFrozen() const { return m_frozen; }
    bool isShowingPicture() const;
    bool isLogoShown() const;
    bool isNoCameraHintShown() const;
    QImage stillImage() const { return m_stillImage; }
    QString storageDirectory() const { return m_storage.path(); }

signals:
    void PreviewFormCloseTrigger();
    void ShowRecordForm(bool show);
    void PreviewFormResizeTrigger(qreal x, qreal y, qreal scaleX, qreal scaleY, int videoWidth,
                                  int videoHeight);
    void PreviewFormSizeChanged(int width, int height);
    void GetSceneImage(QImage &image);
    void StoragePathChanged(QString path);
    void ClearAnnotation();
    void SwitchToPlayBackMode(bool playback);
    void StartGrabFrameFromHeronX();
    void StopGrabFrameFromHeronX();
    void ShowConfigForm();
    // The video area's origin in this window; with PreviewFormResizeTrigger's x and y it
    // places a floating window exactly over the picture.
    void UpdateOffset(int x, int y);
    void ShowStatusForm();
    void CloseStatusForm();
    void ClearSelection();
    void SwitchToFullScreen(bool fullScreen);
    void UpdateLogoStatus(bool logoShown);
    void QueryCurrentImage();
    void SendCurrentImage(QImage image);
    void SendFreezeImage(QImage image);
    void StopRecordVideo();
    void SendSelectedImageFileName(QString path);
    void UpdateThumbModeStatus(bool pictureShown);
    void SwitchToUnknownStatus();
    void FreezeButtonClicked();

public slots:
    void DisplayForm();
    void CameraFound();
    void StartPreview();
    void StopPreview();
    void StartRecord();
    void StopRecord();
    void Freeze();
    void UnFreeze();
    void LogoTimerTimer();
    void RecordTimerTimer();
    void FrameNumberTimerTimer();
    void ProgressBarTimerTimer();
    void GrabTimerTimer();
    void SetRecordFormStatus(bool shown);
    void StartGrabFrame();
    void StopGrabFrame();
    void ListWidgetItemClicked(QListWidgetItem *item);
    void ListWidgetItemSelectionChanged();
    void SwitchResolutionSlot(int simpleMode, int resolution);
    void ThumbCloseButtonClicked();
    void ThumbOpenButtonClicked();
    void SaveButtonClicked();
    void SaveAsButtonClicked();
    void DirectoryButtonClicked();
    void DeleteButtonClicked();
    void EmailButtonClicked();
    void UpdateDeviceInformation(bool wireless);
    void UpdateList(QString path);
    void UpdateTimeLapseStatus(bool active);
    void UpdateRecordStatus(bool active);
    void EnableThumbThread(bool enable);
    void UpdateProgressBar(int step);
    void StopPreviewBeforeSwitchResolution();
    void SceneMousePress();
    void SceneMouseRelease();
    void QueryFreezeImage();
    void HideThumbImage();
    void UpdateDirectoryPath();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // previewform.cpp: widgets and geometry
    void buildWidgets();
    void applyPanelState();
    void layoutVideo();
    void enterFullScreen();
    void leaveFullScreen();
    // The Parts' waits run on timers: the GUI thread never sleeps.
    void after(int milliseconds, std::function<void()> step);
    void cancelPendingSteps() { ++m_stepGeneration; }
    void afterFirstPaint(std::function<void()> step);
    void runAfterPaintStep();

    // previewform_stream.cpp: the camera stream
    bool buildPreview();
    void startStream();
    void leaveToLive();
    void returnToLive();
    void releasePreview(int waitMs, std::function<void()> then = {});
    void finishRelease();
    void failStreamStart();
    void stopLogoPhase();
    void startFrameCheck();
    void startLogoPhase();
    void endLogoPhase(bool byFrameCheck);
    void readNativeSize();
    QImage grabStill();

    // previewform_record.cpp
    void startWarmUp();
    void recordingStarted(int result, const QString &file);

    // previewform_media.cpp: the media browser
    void changeStorageDirectory(const QString &path);
    QString openedPicturePath() const;
    QImage annotatedPicture(const QString &path, bool *drawn);
    void reportSaveFailure(const QString &path);
    void refreshThumbnail(const QString &name, const QImage &picture);
    void openPicture(const QString &name, const QString &path);
    void showPicture(const QImage &picture);
    void leavePicture();

    CaptureBackend *m_capture;
    std::unique_ptr<PreviewDesktop> m_desktop;
    double m_waitScale = 1.0;

    QDir m_storage;
    int m_deviceModel = 0;
    bool m_streamRunning = false;
    int m_frameRateArgument = 100;
    bool m_frozen = false;
    bool m_recordingStarting = false;
    bool m_recordFormShown = false;
    bool m_timeLapseActive = false;
    bool m_recordingActive = false;
    bool m_wireless = false;
    bool m_maximized = false;
    bool m_thumbsCollapsed = false;
    int m_panelWidth = 190;
    QString m_openedName;        // file name of the picture opened from the list
    bool m_scenePressShown = false;
    QImage m_stillImage;
    QRect m_videoRect;
    int m_nativeWidth = 0;
    int m_nativeHeight = 0;
    int m_sizeCode = 0;
    QSize m_pictureSize;         // size of an opened picture; empty for live video
    int m_lastFrameCount = 0;
    bool m_startPending = false;     // StartPreview waits for the first paint
    bool m_releasePending = false;   // a stopped graph waits for its release
    quint64 m_stepGeneration = 0;    // bumped by every stop: later steps of the old stream drop
    std::function<void()> m_afterPaint;
    bool m_painted = false;

    QTimer m_logoTimer;
    QTimer m_frameNumberTimer;
    RecordingController *m_recording = nullptr;

    QHBoxLayout *m_mainLayout = nullptr;
    QWidget *m_videoArea = nullptr;
    ViewWidget *m_view = nullptr;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_recordLogoLabel = nullptr;
    QLabel *m_stillLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    MediaPanel *m_panel = nullptr;
    QListWidget *m_list = nullptr; // the panel's
};
