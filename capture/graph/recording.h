// SPDX-License-Identifier: GPL-2.0-or-later
// The recording branch: Smart Tee capture output into an AVI file.
#pragma once

#include "plexo.h"

#include <string>

typedef struct _GstMessage GstMessage;

namespace plexo {

// Sends end-of-stream through the recording branch, waits (bounded) until
// the file is closed, then takes the branch out. Nothing without a branch.
void finaliseRecording();
void releaseAudioSource();
// 0x80070002 when the file being recorded was removed, 0x800703EE when
// another file took its name, else 0.
PlexoResult recordingFileProblem();
// True when a bus message comes from an element of the recording branch.
bool isRecordingMessage(GstMessage *message);

} // namespace plexo
