// SPDX-License-Identifier: GPL-2.0-or-later
// The live camera picture: decodes the frames of its grab thread and paints them
// letterboxed to the camera's aspect or stretched over the whole widget.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class CaptureBackend;
class GrabThread;

class ViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewWidget(CaptureBackend *capture, QWidget *parent = nullptr);
    ~ViewWidget() override;

    // Called by the owner after the capture graph runs, and before it stops.
    void startGrab();
    void stopGrab();
    bool isGrabbing() const { return m_grab != nullptr; }

    // The frame shown last, the right way up and at the native size, owned by
    // the caller. Where the view shows smaller frames, the library's newest
    // whole frame.
    QImage currentImage() const;
    // The frame shown last as painted, without a copy, for per-frame measurements.
    const QImage &shownFrame() const { return m_shown; }
    bool shownBottomUp() const { return m_shownInPlace; }
    // While frozen, hidden or minimised the view takes no frames, so the
    // library decodes none.
    void setFrozen(bool frozen);
    bool isTakingFrames() const;
    bool isFullScreenMode() const { return m_fullScreen; }
    QRect targetRect() const { return m_target; }
    int nativeWidth() const { return m_nativeWidth; }
    int nativeHeight() const { return m_nativeHeight; }
    int sizeCode() const { return m_sizeCode; }

signals:
    void SendCurrentImage(QImage image);

public slots:
    void GrabTimerTimer();
    void UpdateFormSize(int width, int height);
    void SwitchToFullScreen(bool fullScreen);
    void ReceiveBuffer(unsigned char *data, long length);
    void QueryCurrentImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTargetRect();
    bool decodeBitmap(const unsigned char *data, long length);
    void tellDisplayArea();
    void keepOwnCopy();
    QImage wholeFrame() const;
    void updatePolling();

    CaptureBackend *m_capture;
    GrabThread *m_grab = nullptr;
    // While grabbing, the frame shown is read in place from the grab thread's
    // buffer (rows bottom-up); an upright copy is made only when asked for.
    QImage m_shown;
    bool m_shownInPlace = false;
    mutable QImage m_upright;
    // The frame shown scaled to the video area by the grab thread, upright.
    const QImage *m_fitted = nullptr;
    QRect m_target{0, 0, 800, 600};
    bool m_fullScreen = false;
    bool m_skip = true;
    bool m_stopped = true;
    bool m_frozen = false;
    bool m_hidden = false; // hidden, or its window minimised
    int m_nativeWidth = 0;
    int m_nativeHeight = 0;
    int m_sizeCode = 0;
};
