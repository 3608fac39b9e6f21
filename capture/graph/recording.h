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
// PLEXO_E_FILE_NOT_FOUND when the file being recorded was removed, PLEXO_E_FILE_INVALID when
// another file took its name, else 0.
PlexoResult recordingFileProblem();
// True when the branch stopped taking frames (its encoder or writer failed,
// with or without an error message of its own).
bool recordingBranchBroken();
// The event poll reports a recording's failure once; what its other elements
// post about it afterwards only echoes it. Cleared by the next start.
void noteRecordingFailureReported();
bool recordingFailureReported();
// Called as each error is posted (any thread): a failed branch is then
// neither waited for nor fed any more.
void noteRecordingError(GstMessage *message);
// True when a bus message comes from an element of the recording branch.
bool isRecordingMessage(GstMessage *message);

} // namespace plexo
