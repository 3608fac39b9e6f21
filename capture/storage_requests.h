// SPDX-License-Identifier: GPL-2.0-or-later
// The mass-storage and old-model requests: SCSI commands and the vendor control request.
#pragma once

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

// The old model's vendor requests: power set (request 1, the power in the
// value field) and power query (request 0xFE, up to 64 bytes back).
constexpr size_t kOldModelAnswerSize = 64;
kestrix::platform::UsbControlRequest oldModelSetPower(int power);
kestrix::platform::UsbControlRequest oldModelQueryPower(uint8_t *answer);

} // namespace plexo
