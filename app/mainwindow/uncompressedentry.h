// SPDX-License-Identifier: GPL-2.0-or-later
// The options dialog's entry for recording without compression, named by what it writes.
#pragma once

#include <QString>

// A stream format as the library names it ("YUY2,1920x1080"): without compression a
// recording stores the camera's frames as they come, raw pixels or the camera's MJPEG.
struct RecordingWithoutCompression {
    QString fourcc = QStringLiteral("YUY2"); // the common raw format of these cameras
    int width = 1920;
    int height = 1080;
    double fps = 0; // the running stream's; 0 when unknown

    // Bytes one minute takes; 0 for MJPEG, whose frames the camera compresses, and for an
    // unknown rate.
    qint64 bytesPerMinute() const;
};

// The format from the library's text (the stated default when it is empty or not
// understood) at the stream's frame rate (0 when unknown).
RecordingWithoutCompression recordingWithoutCompression(const QString &resolutionText, double fps);

// "Uncompressed (about 7.5 GB per minute at 1920x1080, 30 fps)"; without a known rate
// "Uncompressed (1920x1080)"; for an MJPEG stream "No compression: the camera's MJPEG
// frames as sent (1920x1080)".
QString uncompressedEntryText(const RecordingWithoutCompression &recording);
