// SPDX-License-Identifier: GPL-2.0-or-later
// UVC extension units: find the unit by GUID in the USB descriptors, then query it.
#pragma once

#include "platform/types.h"

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestrix::platform {

// The unit id of the video-control extension unit whose GUID matches, from a
// USB device's raw descriptors (the sysfs "descriptors" file); -ENOENT when
// no such unit exists, -EINVAL for a malformed descriptor chain.
int findExtensionUnit(const std::vector<uint8_t> &descriptors, const uint8_t guid[16]);

// Reads the raw descriptors of the USB device a video4linux node belongs to
// (<root>/class/video4linux/<node>/device/../descriptors).
int readUsbDescriptors(const std::string &sysfsRoot, const std::string &videoNode,
                       std::vector<uint8_t> *descriptors);

// The UVCIOC_CTRL_QUERY argument for one request on a known unit.
uvc_xu_control_query buildXuQuery(uint8_t unit, uint8_t selector, XuQuery query, uint8_t *data,
                                  uint16_t size);

// The ioctl the requests go through: the real one, or a stand-in in tests.
using IoctlFunction = int (*)(int fd, unsigned long request, void *argument);
int systemIoctl(int fd, unsigned long request, void *argument);

// One extension-unit request on an opened video node: finds the unit (unless
// request.unitId is set), checks the control's length with GET_LEN, then sends
// SET_CUR or GET_CUR through a buffer of the device's length. Returns 0 or a
// negative errno; ids wider than a selector (request.wideSelector) have no
// UVC form and give -EINVAL.
int extensionUnitQuery(int fd, const std::vector<uint8_t> &descriptors, XuRequest &request,
                       IoctlFunction ioctlFunction = systemIoctl);

} // namespace kestrix::platform
