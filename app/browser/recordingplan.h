// SPDX-License-Identifier: GPL-2.0-or-later
// Per-model stream rules of the picture window: frame-rate arguments, the recording
// warm-up and the recording file name.
#pragma once

#include <QDateTime>
#include <QString>

// Models that show the start-up logo and talk to the camera's frame grabber.
bool isLogoModel(int model);
// Models whose logo phase ends early once frames arrive.
bool usesFrameCheck(int model);

// The frame-rate argument of a preview start; 100 keeps the camera's own rate.
int previewFrameRateArgument(int model, bool wireless, const QString &resolution, int frameRate);
// The same for the stream rebuilt to record.
int recordingFrameRateArgument(int model, bool wireless, const QString &resolution, int frameRate);

struct RecordingWarmUp {
    int timerMs = 0;  // until the held recording streams are opened
    int stepMs = 0;   // progress bar: milliseconds per percent
};

// The warm-up of models 3, 4 and 6; zero for the others, which record at once.
RecordingWarmUp recordingWarmUp(int model, bool wireless, const QString &resolution, int frameRate,
                                int resolutionCode);

// "<folder>/MM-dd-yyyy-hh-mm-ss.avi", or with "-2", "-3", ... before ".avi" when a file
// already has that name: two recordings in one second keep both files.
QString recordingFileName(const QString &folder, const QDateTime &when);

// True when the resolution text names an MJPG format (any case).
bool isMjpgResolution(const QString &resolution);
