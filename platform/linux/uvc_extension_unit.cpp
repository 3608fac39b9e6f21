// SPDX-License-Identifier: GPL-2.0-or-later
// Extension-unit discovery in USB descriptors and UVCIOC_CTRL_QUERY requests.
#include "linux/uvc_extension_unit.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kestrix::platform {

namespace {
constexpr uint8_t kInterfaceDescriptor = 0x04;
constexpr uint8_t kClassSpecificInterface = 0x24;
constexpr uint8_t kVideoClass = 0x0E;
constexpr uint8_t kVideoControlSubclass = 0x01;
constexpr uint8_t kExtensionUnitSubtype = 0x06; // UVC_VC_EXTENSION_UNIT
constexpr size_t kExtensionUnitMinimum = 24;    // up to bNrInPins with bNumControls
} // namespace

// Uses the same walk as parseExtensionUnits, but it returns the unit id of the first matching
// GUID. A length byte under 2, or one overrunning the vector, gives -EINVAL instead of ending
// quietly.
int findExtensionUnit(const std::vector<uint8_t> &descriptors, const uint8_t guid[16])
{
    bool inVideoControl = false;
    size_t at = 0;
    while (at + 2 <= descriptors.size()) {
        const uint8_t length = descriptors[at];
        if (length < 2 || at + length > descriptors.size())
            return -EINVAL;
        const uint8_t *d = &descriptors[at];
        if (d[1] == kInterfaceDescriptor && length >= 9)
            inVideoControl = d[5] == kVideoClass && d[6] == kVideoControlSubclass;
        else if (inVideoControl && d[1] == kClassSpecificInterface && length >= kExtensionUnitMinimum
                 && d[2] == kExtensionUnitSubtype && std::memcmp(d + 4, guid, 16) == 0)
            return d[3];
        at += length;
    }
    return -ENOENT;
}

int readUsbDescriptors(const std::string &sysfsRoot, const std::string &videoNode,
                       std::vector<uint8_t> *descriptors)
{
    // Only the last path component is used, so "/dev/video0" and "video0" name the same sysfs
    // entry.
    std::string name = videoNode;
    if (auto slash = name.rfind('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    // The descriptors file is taken from the parent of the node's device directory. The result is
    // 0, -ENOENT when the file cannot be opened, or -EIO on a read error.
    const std::string path = sysfsRoot + "/class/video4linux/" + name + "/device/../descriptors";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -ENOENT;
    descriptors->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eofbit and failbit as a matter of course; only badbit marks a real
    // read error.
    return in.bad() ? -EIO : 0;
}

uvc_xu_control_query buildXuQuery(uint8_t unit, uint8_t selector, XuQuery query, uint8_t *data,
                                  uint16_t size)
{
    uvc_xu_control_query q;
    // Zeroing first leaves every field not set below at zero.
    std::memset(&q, 0, sizeof q);
    q.unit = unit;
    q.selector = selector;
    q.query = uint8_t(query);
    q.size = size;
    q.data = data;
    return q;
}

// Retries the call while a signal interrupts it. A failure becomes a negative errno, and success
// returns the ioctl's own result.
int systemIoctl(int fd, unsigned long request, void *argument)
{
    int r;
    do {
        r = ::ioctl(fd, request, argument);
    } while (r < 0 && errno == EINTR);
    return r < 0 ? -errno : r;
}

int extensionUnitQuery(int fd, const std::vector<uint8_t> &descriptors, XuRequest &request,
                       IoctlFunction ioctlFunction)
{
    // These inputs are rejected before any ioctl is made.
    if (request.wideSelector != 0 || !request.data || request.size == 0)
        return -EINVAL;
    int unit = request.unitId;
    // A unitId of 0 means the unit is looked up by its GUID in the descriptors.
    if (unit == 0) {
        unit = findExtensionUnit(descriptors, request.guid);
        if (unit < 0)
            return unit;
    }
    // The driver insists that the size matches the control's own length.
    uint8_t lengthBytes[2] = {};
    uvc_xu_control_query q = buildXuQuery(uint8_t(unit), request.selector, XuQuery::GetLen,
                                          lengthBytes, sizeof lengthBytes);
    if (int r = ioctlFunction(fd, UVCIOC_CTRL_QUERY, &q); r < 0)
        return r;
    // GET_LEN answers with a little-endian 16-bit length, so the bytes 0x04, 0x00 give 4.
    const uint16_t length = uint16_t(lengthBytes[0] | (lengthBytes[1] << 8));
    if (length == 0)
        return -EINVAL;
    std::vector<uint8_t> buffer(length, 0);
    // The caller's bytes are copied into a buffer of the device's length, cut short or zero-padded
    // to fit. For example, size 2 against a length of 4 sends the two bytes followed by two zeros.
    std::memcpy(buffer.data(), request.data, std::min<size_t>(length, request.size));
    q = buildXuQuery(uint8_t(unit), request.selector, request.query, buffer.data(), length);
    if (int r = ioctlFunction(fd, UVCIOC_CTRL_QUERY, &q); r < 0)
        return r;
    // For every query except SET_CUR the answer is copied back, cut to request.size. Any part of
    // request.data beyond the device's length is left zeroed.
    if (request.query != XuQuery::SetCur) {
        std::memset(request.data, 0, request.size);
        std::memcpy(request.data, buffer.data(), std::min<size_t>(length, request.size));
    }
    return 0;
}

} // namespace kestrix::platform
