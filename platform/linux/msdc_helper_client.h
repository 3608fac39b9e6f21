// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the privileged helper for the camera's vendor disk commands the kernel refuses us.
#pragma once

#include "platform/types.h"

#include <string>

namespace kestrix::platform {

// True for the four vendor commands the helper performs (0xFC-0xFF, 10-byte CDB).
bool isCameraVendorCommand(const ScsiRequest &request);

// The helper: PLEXO_MSDC_HELPER when set, else kestrix-msdc-helper in the
// libexec folder beside this library's, else in the build tree's bin folder.
std::string msdcHelperPath();

// Sends one vendor command through the helper and waits for it; the power
// answer is copied into request.data. 0, -ENOENT without a helper, -EACCES when
// the helper may not do it either, -EIO when the command failed.
int runMsdcHelper(const std::string &node, ScsiRequest &request);

} // namespace kestrix::platform
