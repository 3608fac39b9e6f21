// SPDX-License-Identifier: GPL-2.0-or-later
// Heron registers 1-15 with the freeze and capture keys, and the Plover dock that shares them.
#include "families.h"

#include <cerrno>
#include <cstring>

namespace kestrix::platform::sim {

namespace {
constexpr char kFirmwareText[] = "HR1.05A";
constexpr uint8_t kPloverFocusSelector = 3; // the dock's property 0x40000
constexpr int kRecordSize = 272;
constexpr uint32_t kProductIdValue = 0x03600000; // how the receiver spells product 6003
} // namespace

HeronFirmware::HeronFirmware(const DeviceConfig &config, RegisterDialect dialect)
    : RegisterFirmware(config, dialect)
{
}

uint16_t HeronFirmware::readRegister(int address)
{
    using O = CameraFunctions::Orientation;
    // Addresses 1-7 give the seven characters of kFirmwareText, without its NUL.
    if (address >= 1 && address <= 7)
        return uint8_t(kFirmwareText[address - 1]);
    switch (address) {
    case 8:
        // The codes 0-3 follow the same order as byValue in writeRegister, so a written
        // orientation reads back unchanged.
        switch (cam_.orientation) {
        case O::Upright: return 0;
        case O::Mirrored: return 1;
        case O::Flipped: return 2;
        case O::Rotated: return 3;
        }
        return 0;
    case 9: return cam_.lamp ? 2 : 0;
    case 10: return cam_.freezeKey ? 1 : 0;
    case 11: return cam_.captureKey ? 1 : 0;
    // 50 Hz reads 1 and 60 Hz reads 2, the same two values a write accepts.
    case 13: return cam_.fiftyHz ? 1 : 2;
    case 15: return cam_.textMode ? 1 : 0;
    default: return 0;
    }
}

void HeronFirmware::writeRegister(int address, int value)
{
    using O = CameraFunctions::Orientation;
    switch (address) {
    case 8: {
        static const O byValue[] = {O::Upright, O::Mirrored, O::Flipped, O::Rotated};
        if (value >= 0 && value <= 3)
            cam_.orientation = byValue[value];
        break;
    }
    case 9: cam_.lamp = value != 0; break;
    // onKey sets a key flag and only a host write of 0 clears it, so a press stays visible until
    // the host acknowledges it.
    case 10: if (value == 0) cam_.freezeKey = false; break;
    case 11: if (value == 0) cam_.captureKey = false; break;
    // The trigger registers count only the value 1; other values do nothing.
    case 12: if (value == 1) ++cam_.autoTunes; break;
    case 13:
        // Values other than 1 and 2 leave the mains frequency as it was.
        if (value == 1 || value == 2)
            cam_.fiftyHz = value == 1;
        break;
    case 14: if (value == 1) ++cam_.autoFocuses; break;
    case 15: cam_.textMode = value != 0; break;
    default: break;
    }
}

// Returns true for the two keys handled here and leaves every other key to the base class.
bool HeronFirmware::onKey(const std::string &key)
{
    if (key == "freeze")
        cam_.freezeKey = true;
    else if (key == "capture")
        cam_.captureKey = true;
    else
        return Firmware::onKey(key);
    return true;
}

PloverReceiverFirmware::PloverReceiverFirmware(const DeviceConfig &config)
    : HeronFirmware(config, RegisterDialect::Plover)
    , links_(config.wireless)
{
}

int PloverReceiverFirmware::onOtherRequest(XuRequest &request)
{
    // The focus property takes only a SetCur of at least 4 bytes, and byte 2 switches continuous
    // focus; anything else is -EINVAL and never reaches the wireless list.
    if (std::memcmp(request.guid, kGenericSet.data(), 16) == 0
        && request.selector == kPloverFocusSelector) {
        if (request.query != XuQuery::SetCur || !request.data || request.size < 4)
            return -EINVAL;
        cam_.continuousFocus = request.data[2] != 0;
        return 0;
    }
    // Reached only for requests the Plover register dialect did not claim.
    return answerWirelessList(links_, request);
}

// Answers only GetCur with a buffer on kGenericSet. Selector 48 gives the link count as a 4-byte
// native-endian value, and selector 64 gives one record per link; everything else is -ENOENT.
int answerWirelessList(const std::vector<WirelessLink> &links, XuRequest &request)
{
    if (std::memcmp(request.guid, kGenericSet.data(), 16) != 0
        || request.query != XuQuery::GetCur || !request.data)
        return -ENOENT;
    if (request.selector == 48) {
        if (request.size < 4)
            return -EINVAL;
        const uint32_t n = uint32_t(links.size());
        std::memcpy(request.data, &n, 4);
        return 0;
    }
    if (request.selector != 64)
        return -ENOENT;
    // The record count comes from the buffer size. With 3 links and 600 bytes there are 2 records
    // at offsets 0 and 272, and the last 56 bytes stay zero; asking for more records than links is
    // -EINVAL.
    const size_t records = request.size / kRecordSize;
    if (records == 0 || records > links.size())
        return -EINVAL;
    std::memset(request.data, 0, request.size);
    for (size_t i = 0; i < records; ++i) {
        uint8_t *r = request.data + i * kRecordSize;
        const uint32_t ip = 0x0A000002 + uint32_t(i); // 10.0.0.2 onwards, as the dock hands out
        const uint32_t status = 1;
        const uint32_t vid = links[i].vendorId;
        // Product 0x6003 is reported as kProductIdValue, and every other product id is passed
        // through as it is.
        const uint32_t pid = links[i].productId == 0x6003 ? kProductIdValue : links[i].productId;
        std::memcpy(r, &ip, 4);
        std::memcpy(r + 4, &status, 4);
        // Each text field is 128 bytes and was zeroed above, so copying at most 127 bytes keeps it
        // NUL-terminated; longer names are cut short.
        std::strncpy(reinterpret_cast<char *>(r + 8), links[i].name.c_str(), 127);
        std::strncpy(reinterpret_cast<char *>(r + 136), "wren-dock", 127);
        std::memcpy(r + 264, &vid, 4);
        std::memcpy(r + 268, &pid, 4);
    }
    return 0;
}

} // namespace kestrix::platform::sim
