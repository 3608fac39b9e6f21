// SPDX-License-Identifier: GPL-2.0-or-later
// The mass-storage and old-model requests: SCSI commands and the vendor control request.
#pragma once

#include "platform/old_model_device.h"
#include "platform/types.h"

#include <array>
#include <cstddef>

namespace plexo {

enum class StorageCommand { Inquiry, SwitchToCamera, PowerOn, PowerOff, QueryPower };

constexpr size_t kInquirySize = 36;
constexpr unsigned kStorageTimeoutMs = 2000;

// The request for a command; data must hold 36 bytes for the inquiry and 4
// for the power query, and is ignored by the others.
kestrix::platform::ScsiRequest storageRequest(StorageCommand command, uint8_t *data);

// The inquiry vendor test: "Ostrel" or "Vevuzi" (6 characters) or "SigmaTel"
// (8), from byte 8 on, case-insensitive.
bool isCameraDiskVendor(const uint8_t *inquiry, size_t size);

// The old model's vendor requests live with its device in the platform.
using kestrix::platform::kOldModelAnswerSize;
using kestrix::platform::oldModelQueryPower;
using kestrix::platform::oldModelSetPower;

} // namespace plexo
