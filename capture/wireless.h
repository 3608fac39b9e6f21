// SPDX-License-Identifier: GPL-2.0-or-later
// Test hooks of the wireless family: the receiver's warm-up and the stream probe.
#pragma once

namespace plexo {

// WirelessDeviceList waits this long for the receiver before asking (1200 ms).
void setWirelessSettleMilliseconds(int milliseconds);

// TestFilter's check for a stream on the receiver's group: 1 seen, 0 not yet,
// negative on failure. The stock probe listens about a second per try.
using ReceiverProbe = int (*)(const char *address, int port);
void setReceiverProbe(ReceiverProbe probe, int tries);

} // namespace plexo
