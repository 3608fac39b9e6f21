// SPDX-License-Identifier: GPL-2.0-or-later
// The live camera picture: decodes the frames of its grab thread and paints them
// letterboxed to the camera's aspect or stretched over the whole widget.
#include "mainwindow/viewwidget.h"

#include "mainwindow/capturebackend.h"
#include "mainwindow/grabthread.h"
#include "mainwindow/letterbox.h"

#include <QPainter>
#include <QScopeGuard>
#include <QtEndian>

ViewWidget::ViewWidget(CaptureBackend *capture, QWidget *parent)
    : QWidget(parent), m_capture(capture)
{
    setObjectName(QStringLiteral("ViewWidget"));
    setWindowTitle(tr("ViewWidget"));
    setCursor(Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Every pixel is painted by paintEvent: no background fill before each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(800, 600);
}

ViewWidget::~ViewWidget()
{
    stopGrab();
}

void ViewWidget::startGrab()
{
    stopGrab();
    const NativeVideoSize size = nativeVideoSize(m_capture);
    m_nativeWidth = size.width;
    m_nativeHeight = size.height;
    m_sizeCode = size.code;
    if (!m_fullScreen)
        updateTargetRect(); // the area the first frames are asked for
    m_stopped = false;
    m_skip = true;
    m_grab = new GrabThread(m_capture, size.width, size.height, this);
    connect(m_grab, &GrabThread::UpdateBuffer, this, &ViewWidget::ReceiveBuffer,
            Qt::QueuedConnection);
    updatePolling();
    tellDisplayArea();
    m_grab->start(QThread::InheritPriority);
}

void ViewWidget::setFrozen(bool frozen)
{
    m_frozen = frozen;
    updatePolling();
}

bool ViewWidget::isTakingFrames() const
{
    return m_grab && !m_grab->isPaused();
}

void ViewWidget::updatePolling()
{
    if (m_grab)
        m_grab->setPaused(m_frozen || m_hidden);
}

// A minimised window sends its children hide and show events too.
void ViewWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_hidden = false;
    updatePolling();
}

void ViewWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_hidden = true;
    updatePolling();
}

void ViewWidget::stopGrab()
{
    m_stopped = true;
    m_skip = true;
    if (!m_grab)
        return;
    keepOwnCopy(); // the grab thread's buffers go with it
    m_grab->requestStop();
    m_grab->wait();
    delete m_grab;
    m_grab = nullptr;
}

void ViewWidget::ReceiveBuffer(unsigned char *data, long length)
{
    // A delivery from a thread already stopped may point at freed memory: only
    // the frame the current thread has in flight is ever read.
    GrabThread *grab = m_grab;
    if (!grab || !grab->isInFlight(data))
        return;
    const auto release = qScopeGuard([grab, data] { grab->releaseFrame(data); });

    if (!m_stopped && m_skip) {
        m_skip = false; // the first frame after a start is never shown
        return;
    }
    if (m_skip)
        return;
    if (!decodeBitmap(data, length))
        return;
    grab->displayFrame(data);
    if (!m_fullScreen)
        updateTargetRect();
    m_fitted = grab->fittedOf(data);
    tellDisplayArea();
    update();
}

void ViewWidget::tellDisplayArea()
{
    if (m_grab)
        m_grab->setDisplayArea(m_fullScreen ? size() : m_target.size());
}

bool ViewWidget::decodeBitmap(const unsigned char *data, long length)
{
    constexpr int header = GrabThread::BitmapHeaderSize;
    if (length < header || data[0] != 'B' || data[1] != 'M')
        return false;
    const qint32 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 height = qFromLittleEndian<qint32>(data + 22);
    const quint16 bits = qFromLittleEndian<quint16>(data + 28);
    if (bits != 32 || width <= 0 || height == 0
        || qint64(width) * qAbs(qint64(height)) * 4 + header > length)
        return false;
    if (height < 0)
        return false; // the grab thread always frames bottom-up rows
    // No copy: the buffer stays ours until the next frame is shown.
    m_shown = QImage(data + header, width, height, width * 4, QImage::Format_RGB32);
    m_shownInPlace = true;
    m_upright = QImage();
    return true;
}

QImage ViewWidget::currentImage() const
{
    if (!m_shownInPlace)
        return m_shown;
    if (m_upright.isNull() && !m_shown.isNull())
        m_upright = wholeFrame();
    return m_upright;
}

QImage ViewWidget::wholeFrame() const
{
    const QSize native(m_nativeWidth, m_nativeHeight);
    if (m_shown.size() == native || native.isEmpty())
        return m_shown.mirrored(false, true);
    // The library's newest frame, while its stream still runs at the size shown.
    const NativeVideoSize stream = nativeVideoSize(m_capture);
    QImage frame(native, QImage::Format_RGB32);
    if (m_capture && QSize(stream.width, stream.height) == native && !frame.isNull()
        && frame.bytesPerLine() == qsizetype(native.width()) * 4) {
        frame.fill(Qt::black);
        if (m_capture->CaptureStillImageToFile(frame.bits()) >= 0)
            return frame.mirrored(false, true); // rows bottom-up, as the library writes them
    }
    return m_shown.mirrored(false, true).scaled(native, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
}

void ViewWidget::keepOwnCopy()
{
    if (!m_shownInPlace)
        return;
    m_shown = currentImage();
    m_shownInPlace = false;
    m_upright = QImage();
    m_fitted = nullptr; // it goes with the grab thread
}

void ViewWidget::updateTargetRect()
{
    m_target = letterboxRect(size(), aspectOfCode(m_sizeCode));
}

void ViewWidget::GrabTimerTimer()
{
    repaint();
}

void ViewWidget::UpdateFormSize(int width, int height)
{
    resize(width, height);
    updateTargetRect();
    tellDisplayArea();
}

void ViewWidget::SwitchToFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    tellDisplayArea();
    update();
}

void ViewWidget::QueryCurrentImage()
{
    emit SendCurrentImage(currentImage());
}

void ViewWidget::paintEvent(QPaintEvent *)
{
    if (m_skip && !m_frozen)
        return; // keep what the screen shows until the first frame
    QPainter painter(this);
    QRect target = m_target;
    if (m_fullScreen) {
        target = rect();
    } else {
        // Bars around the letterbox: nothing else paints them (no system background).
        const QRegion bars = QRegion(rect()) - QRegion(m_target);
        for (const QRect &bar : bars)
            painter.fillRect(bar, Qt::black);
    }
    if (m_fitted && m_fitted->size() == target.size()) {
        painter.drawImage(target.topLeft(), *m_fitted);
        return;
    }
    // The area changed since the frame came, or the frame is smaller: bilinear
    // sampling while drawing costs per painted pixel, not per source pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_shownInPlace) {
        // Bottom-up rows drawn upside down: the flip costs nothing extra.
        painter.translate(target.x(), target.y() + target.height());
        painter.scale(1, -1);
        target.moveTo(0, 0);
    }
    painter.drawImage(target, m_shown, m_shown.rect());
}
