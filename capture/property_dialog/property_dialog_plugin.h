// SPDX-License-Identifier: GPL-2.0-or-later
// The entry point of the property-dialog plug-in, loaded by PlexoDLL only in a program with widgets.
#pragma once

#include <cstdint>

namespace kestrix::platform {
class Camera;
}

// Shows a modal dialog of the camera's controls, applied as they change.
// 0 after the dialog closed; -1 when the process has no QApplication.
extern "C" int plexoPropertyDialogRun(kestrix::platform::Camera *camera, const char *cameraName,
                                      uintptr_t ownerWindow);
#define PLEXO_PROPERTY_DIALOG_ENTRY "plexoPropertyDialogRun"
#define PLEXO_PROPERTY_DIALOG_FILE "libplexo_property_dialog.so"
