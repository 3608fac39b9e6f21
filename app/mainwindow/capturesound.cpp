// SPDX-License-Identifier: GPL-2.0-or-later
// The shutter sound of the capture key, played through the desktop's audio.
#include "mainwindow/capturesound.h"

#include "core/log.h"
#include "core/resources.h"

#include <QFileInfo>
#include <QUrl>

#include <gst/gst.h>

CaptureSound::CaptureSound(QObject *parent)
    : QObject(parent)
    , m_file(resourcePath(QStringLiteral("Capture.wav")))
{
    m_busTimer.setInterval(100);
    connect(&m_busTimer, &QTimer::timeout, this, &CaptureSound::watchBus);
}

CaptureSound::~CaptureSound()
{
    release();
}

void CaptureSound::play()
{
    ++m_playCount;
    release();
    if (!QFileInfo::exists(m_file))
        return;
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    m_pipeline = gst_element_factory_make("playbin", nullptr);
    if (!m_pipeline)
        return;
    const QByteArray uri = QUrl::fromLocalFile(m_file).toEncoded();
    g_object_set(m_pipeline, "uri", uri.constData(), nullptr);
    // No video path for a sound; a fake video sink keeps playbin from looking for one.
    if (GstElement *fakeVideo = gst_element_factory_make("fakesink", nullptr))
        g_object_set(m_pipeline, "video-sink", fakeVideo, nullptr);
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        release();
        return;
    }
    m_busTimer.start();
}

void CaptureSound::watchBus()
{
    if (!m_pipeline)
        return;
    GstBus *bus = gst_element_get_bus(m_pipeline);
    bool done = false;
    while (GstMessage *message = gst_bus_pop_filtered(
               bus, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
        // A machine without audio fails here: that is expected, not alarming.
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            logLine(QStringLiteral("CaptureSound -> no audio output, Capture.wav not played"));
        done = true;
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    if (done)
        release();
}

void CaptureSound::release()
{
    m_busTimer.stop();
    if (!m_pipeline)
        return;
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    gst_object_unref(m_pipeline);
    m_pipeline = nullptr;
}
