// SPDX-License-Identifier: GPL-2.0-or-later
// Linux extension-unit requests of the register dialects: what reaches UVCIOC_CTRL_QUERY.
#include "linux/v4l2_camera.h"

#include <gtest/gtest.h>
#include <linux/uvcvideo.h>

#include <cstring>

using namespace kestrix::platform;

namespace {

// Records every query the fake sees. The data bytes are copied at call time because the query only
// points at the caller's buffer.
std::vector<uvc_xu_control_query> g_queries;
std::vector<std::vector<uint8_t>> g_data;

int fakeIoctl(int, unsigned long request, void *argument)
{
    // Any other request fails with ENOTTY, so only the extension-unit query is answered.
    if (request != UVCIOC_CTRL_QUERY) {
        errno = ENOTTY;
        return -1;
    }
    auto *q = static_cast<uvc_xu_control_query *>(argument);
    g_queries.push_back(*q);
    g_data.emplace_back(q->data, q->data + q->size);
    return 0;
}

const uint8_t kGenericGuid[16] = {0x70, 0x33, 0xF0, 0x28, 0x11, 0x63, 0x2E, 0x4A,
                                  0xBA, 0x2C, 0x68, 0x90, 0xEB, 0x33, 0x40, 0x16};

std::unique_ptr<V4l2Camera> camera()
{
    auto device = std::make_unique<V4l2Device>(fakeIoctl);
    EXPECT_EQ(device->open("/dev/null"), 0);
    ExtensionUnit unit;
    // The unit declared on the camera. A request naming the same GUID is expected to reach unit id
    // 4.
    unit.unitId = 4;
    std::memcpy(unit.guid, kGenericGuid, 16);
    return std::make_unique<V4l2Camera>(SourceInfo{"cam", "usb#vid_1d4d&pid_6000", "/dev/null"},
                                         std::move(device), std::vector<ExtensionUnit>{unit});
}

} // namespace

TEST(UvcExtensionUnit, GenericWriteReachesTheUnitByteForByte)
{
    // The globals outlive each test, so they are cleared before the camera is made.
    g_queries.clear();
    g_data.clear();
    auto cam = camera();
    uint8_t data[4] = {0x00, 0x09, 0x04, 0x00}; // WriteToASIC(0x900, 4)
    XuRequest request;
    std::memcpy(request.guid, kGenericGuid, 16);
    request.selector = 1;
    request.query = XuQuery::SetCur;
    request.data = data;
    request.size = 4;
    ASSERT_EQ(cam->extensionUnit(request), 0);
    ASSERT_EQ(g_queries.size(), 1u);
    EXPECT_EQ(g_queries[0].unit, 4);
    EXPECT_EQ(g_queries[0].selector, 1);
    EXPECT_EQ(g_queries[0].query, 0x01); // SET_CUR
    EXPECT_EQ(g_queries[0].size, 4);
    // The payload reaches the driver unchanged and in the same byte order.
    EXPECT_EQ(g_data[0], (std::vector<uint8_t>{0x00, 0x09, 0x04, 0x00}));
}


