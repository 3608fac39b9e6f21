// SPDX-License-Identifier: GPL-2.0-or-later
// Linux extension-unit requests: unit lookup in raw descriptors and the UVCIOC_CTRL_QUERY calls.
#include "linux/uvc_extension_unit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace kestrix::platform;

namespace {

// Three 16-byte identifiers used only as keys: the generic one sits inside video control, the
// Heron one only in the vendor interface, and the Egret one nowhere.
const uint8_t kGenericGuid[16] = {0x70, 0x33, 0xF0, 0x28, 0x11, 0x63, 0x2E, 0x4A,
                                  0xBA, 0x2C, 0x68, 0x90, 0xEB, 0x33, 0x40, 0x16};
const uint8_t kHeronGuid[16] = {0x5B, 0xEF, 0x79, 0xF6, 0xDF, 0x54, 0xFC, 0x4B,
                                0xB8, 0xCB, 0xCA, 0x7E, 0x89, 0xA5, 0x23, 0x3F};
const uint8_t kEgretGuid[16] = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                                0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};

// Builds one 26-byte extension-unit descriptor from four header bytes, the sixteen GUID bytes and
// six trailing bytes; the leading 26 matches the vector's final size, so a parser can step over
// the whole unit.
std::vector<uint8_t> extensionUnit(uint8_t unit, const uint8_t *guid)
{
    std::vector<uint8_t> d = {26, 0x24, 0x06, unit};
    d.insert(d.end(), guid, guid + 16);
    d.insert(d.end(), {8 /*controls*/, 1 /*pins*/, 2 /*source*/, 1 /*bControlSize*/, 0xFF, 0});
    return d;
}

// A camera's descriptors: device, configuration, the video-control interface
// with its header, an extension unit with the generic set (unit 4), then a
// vendor interface whose look-alike unit carries the Heron set and must be ignored.
std::vector<uint8_t> cameraDescriptors()
{
    std::vector<uint8_t> d = {18, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0x4D, 0x1D,
                              0x00, 0x60, 0x02, 0x01, 0x01, 0x02, 0x00, 0x01};
    d.insert(d.end(), {9, 0x02, 0x00, 0x01, 0x02, 0x01, 0x00, 0x80, 0xFA});
    d.insert(d.end(), {9, 0x04, 0x00, 0x00, 0x01, 0x0E, 0x01, 0x00, 0x00}); // video control
    d.insert(d.end(), {13, 0x24, 0x01, 0x00, 0x01, 0x4D, 0x00, 0x80, 0x8D, 0x5B, 0x00, 0x01, 0x01});
    // The generic unit starts at offset 49, after blocks of 18, 9, 9 and 13 bytes, and ends at
    // offset 75.
    auto xu = extensionUnit(4, kGenericGuid);
    d.insert(d.end(), xu.begin(), xu.end());
    d.insert(d.end(), {9, 0x04, 0x02, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}); // vendor interface
    xu = extensionUnit(6, kHeronGuid);
    d.insert(d.end(), xu.begin(), xu.end());
    return d;
}

// One recorded ioctl: the request code, the query fields, and a copy of the data as it was when
// the call arrived.
struct Call {
    unsigned long request;
    uint8_t unit, selector, query;
    uint16_t size;
    std::vector<uint8_t> data;
};
// Shared by fakeIoctl and the tests; each test that counts calls clears g_calls first, while
// g_length and g_answer set what GET_LEN and GET_CUR report.
std::vector<Call> g_calls;
std::vector<uint8_t> g_answer;
uint16_t g_length = 4;

// Stands in for ioctl and records every call before it answers. For GET_LEN it writes g_length as
// two little-endian bytes; for GET_CUR it copies at most size bytes of g_answer. Every call
// succeeds.
int fakeIoctl(int, unsigned long request, void *argument)
{
    auto *q = static_cast<uvc_xu_control_query *>(argument);
    g_calls.push_back({request, q->unit, q->selector, q->query, q->size,
                       std::vector<uint8_t>(q->data, q->data + q->size)});
    if (q->query == UVC_GET_LEN) {
        q->data[0] = uint8_t(g_length);
        q->data[1] = uint8_t(g_length >> 8);
    } else if (q->query == UVC_GET_CUR) {
        std::memcpy(q->data, g_answer.data(), std::min<size_t>(q->size, g_answer.size()));
    }
    return 0;
}

} // namespace

TEST(UvcExtensionUnit, FindsTheUnitByGuidInsideVideoControlOnly)
{
    const auto descriptors = cameraDescriptors();
    // The generic GUID is found as unit 4, the number stored in its descriptor.
    EXPECT_EQ(findExtensionUnit(descriptors, kGenericGuid), 4);
    EXPECT_EQ(findExtensionUnit(descriptors, kHeronGuid), -ENOENT); // outside video control
    EXPECT_EQ(findExtensionUnit(descriptors, kEgretGuid), -ENOENT);
    auto broken = descriptors;
    // Index 18 is the first byte after the 18-entry first block, so the parser meets a length of
    // zero there.
    broken[18] = 0; // a zero-length descriptor would loop forever
    EXPECT_EQ(findExtensionUnit(broken, kGenericGuid), -EINVAL);
    // Cut inside the generic unit: the unit runs past the end.
    EXPECT_EQ(findExtensionUnit(std::vector<uint8_t>(descriptors.begin(), descriptors.begin() + 60),
                                kGenericGuid), -EINVAL);
}

TEST(UvcExtensionUnit, SetAndGetQueriesByteForByte)
{
    const auto descriptors = cameraDescriptors();
    g_calls.clear();
    g_length = 4;
    XuRequest set;
    std::memcpy(set.guid, kGenericGuid, 16);
    set.selector = 1;
    set.query = XuQuery::SetCur;
    uint8_t data[4] = {0x00, 0x09, 0x04, 0x00};
    set.data = data;
    set.size = 4;
    // The 3 is the descriptor passed through to fakeIoctl, which ignores it.
    ASSERT_EQ(extensionUnitQuery(3, descriptors, set, fakeIoctl), 0);
    // Each request costs two calls: a two-byte GET_LEN on the same unit and selector, then the
    // request itself.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].request, UVCIOC_CTRL_QUERY);
    EXPECT_EQ(g_calls[0].unit, 4);
    EXPECT_EQ(g_calls[0].selector, 1);
    EXPECT_EQ(g_calls[0].query, 0x85); // GET_LEN
    EXPECT_EQ(g_calls[0].size, 2);
    EXPECT_EQ(g_calls[1].unit, 4);
    EXPECT_EQ(g_calls[1].query, 0x01); // SET_CUR
    // The set is sent with the length GET_LEN reported, 4, and carries the caller's bytes
    // unchanged.
    EXPECT_EQ(g_calls[1].size, 4);
    EXPECT_EQ(g_calls[1].data, (std::vector<uint8_t>{0x00, 0x09, 0x04, 0x00}));

    // A control longer than the request: the answer is cut to the caller's buffer.
    g_calls.clear();
    g_length = 8;
    g_answer = {1, 2, 3, 4, 5, 6, 7, 8};
    // A copy of the set request, so data and size still describe the caller's 4-byte buffer.
    XuRequest get = set;
    get.query = XuQuery::GetCur;
    ASSERT_EQ(extensionUnitQuery(3, descriptors, get, fakeIoctl), 0);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].query, 0x81);
    // The GET_CUR call uses the control's length from GET_LEN, 8, but only the first 4 answer
    // bytes land in the caller's buffer.
    EXPECT_EQ(g_calls[1].size, 8);
    EXPECT_EQ(std::vector<uint8_t>(data, data + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(UvcExtensionUnit, RequestsWithoutAUvcFormAreRefused)
{
    const auto descriptors = cameraDescriptors();
    g_calls.clear();
    uint8_t data[4] = {};
    XuRequest wide;
    std::memcpy(wide.guid, kGenericGuid, 16);
    // 0x200 does not fit the one-byte selector of a UVC query, so this request is refused with
    // -EINVAL.
    wide.wideSelector = 0x200;
    wide.data = data;
    wide.size = 4;
    EXPECT_EQ(extensionUnitQuery(3, descriptors, wide, fakeIoctl), -EINVAL);
    XuRequest missing;
    std::memcpy(missing.guid, kEgretGuid, 16);
    missing.selector = 14;
    missing.data = data;
    missing.size = 4;
    // The Egret GUID has no unit in these descriptors, so this request gives -ENOENT.
    EXPECT_EQ(extensionUnitQuery(3, descriptors, missing, fakeIoctl), -ENOENT);
    // Both refusals happen before any ioctl is made.
    EXPECT_TRUE(g_calls.empty());
}

TEST(UvcExtensionUnit, ReadsDescriptorsOfTheVideoNodesUsbDevice)
{
    namespace fs = std::filesystem;
    // The pid in the folder name keeps parallel runs apart, and remove_all first clears a tree
    // left by an earlier run.
    const fs::path root = fs::temp_directory_path() / ("camctl-sysfs-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path usb = root / "devices/pci0000:00/usb1/1-1";
    fs::create_directories(usb / "1-1:1.0/video4linux/video0");
    fs::create_directories(root / "class/video4linux");
    // The class entry links to the video node's folder, whose device link points at interface
    // 1-1:1.0; the descriptors file sits in that interface's parent folder, 1-1.
    fs::create_directory_symlink(usb / "1-1:1.0/video4linux/video0", root / "class/video4linux/video0");
    fs::create_directory_symlink(usb / "1-1:1.0", usb / "1-1:1.0/video4linux/video0/device");
    const auto expected = cameraDescriptors();
    std::ofstream(usb / "descriptors", std::ios::binary)
        .write(reinterpret_cast<const char *>(expected.data()), std::streamsize(expected.size()));
    std::vector<uint8_t> read;
    // The file's bytes come back unchanged from the node found under root.
    EXPECT_EQ(readUsbDescriptors(root.string(), "/dev/video0", &read), 0);
    EXPECT_EQ(read, expected);
    // A node with no class entry gives -ENOENT.
    EXPECT_EQ(readUsbDescriptors(root.string(), "/dev/video1", &read), -ENOENT);
    fs::remove_all(root);
}
