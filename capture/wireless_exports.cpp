// SPDX-License-Identifier: GPL-2.0-or-later
// WirelessDeviceList and TestFilter: the wireless receiver's device records and its stream check.
#include "register_protocol.h"
#include "selection.h"
#include "wireless.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "plexo.h"
#include "result.h"

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <strings.h>
#include <thread>
#include <vector>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;
using kestrix::platform::XuQuery;
using kestrix::platform::XuRequest;

namespace plexo {

namespace {

// Selectors 48 and 64 of the generic set hold the device count and the records. As read below, a
// 272-byte record holds the ip at 0, status at 4, name at 8 (128 bytes), host at 136 (128 bytes),
// VID at 264 and PID at 268.
constexpr uint8_t kDeviceCount = 48;
constexpr uint8_t kDeviceRecords = 64;
constexpr size_t kRecordSize = 272;
constexpr int kMaxDevices = 15;
// Compared with the PID field read little-endian from offset 268.
constexpr uint32_t kPid6003 = 0x03600000;
const char *const kAcceptedNames[] = {"Ostrel Wireless Document Camera", "Wren Wireless Dock"};

// The defaults are 1200 ms of settling and 10 probe tries; the setters below replace them.
std::atomic<int> g_settleMilliseconds{1200};
std::atomic<int> g_testFilterTries{10};
ReceiverProbe g_receiverProbe = nullptr;

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The request names the generic set and the selector id. size is cut to 16 bits, and the platform
// status is mapped through resultFromErrno, so 0 becomes S_OK.
PlexoResult getProperty(kestrix::platform::Camera &camera, uint8_t id, uint8_t *data, size_t size,
                        XuQuery query = XuQuery::GetCur)
{
    XuRequest r;
    std::memcpy(r.guid, kGenericPropertySet.data(), sizeof r.guid);
    r.selector = id;
    r.query = query;
    r.data = data;
    r.size = uint16_t(size);
    return resultFromErrno(camera.extensionUnit(r));
}

// This is a case-insensitive prefix match, so a longer name that begins with an accepted name also
// passes.
bool accepted(const char *name)
{
    for (const char *prefix : kAcceptedNames)
        if (strncasecmp(name, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

// The stock probe: listens on the receiver's multicast group for a second and
// reports whether any packet arrived. Only TestFilter calls it.
int multicastProbe(const char *address, int port)
{
    // If any element cannot be made, each one that was made is sunk and then unreferenced, and -1
    // is returned.
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *source = gst_element_factory_make("udpsrc", nullptr);
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    if (!pipeline || !source || !sink) {
        for (GstElement *e : {pipeline, source, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return -1;
    }
    g_object_set(source, "address", address, "port", port, "auto-multicast", TRUE, nullptr);
    g_object_set(sink, "signal-handoffs", TRUE, "sync", FALSE, "async", FALSE, nullptr);
    // The flag is static because the capture-less callback can only reach static state; it is
    // reset on every call.
    static std::atomic<bool> seen;
    seen = false;
    g_signal_connect(sink, "handoff", G_CALLBACK(+[](GstElement *, GstBuffer *, GstPad *, gpointer) {
                         seen = true;
                     }),
                     nullptr);
    // Once added to the bin, the elements are owned by the pipeline, so unreferencing the pipeline
    // later releases them all.
    gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
    gst_element_link(source, sink);
    int result = -1;
    // If the pipeline cannot start playing, the result stays -1; otherwise the flag is read after
    // one second of listening.
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        result = seen ? 1 : 0;
    }
    // The pipeline is stopped before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return result;
}

} // namespace

void setWirelessSettleMilliseconds(int milliseconds)
{
    g_settleMilliseconds = milliseconds;
}

void setReceiverProbe(ReceiverProbe probe, int tries)
{
    g_receiverProbe = probe;
    g_testFilterTries = tries;
}

} // namespace plexo

using namespace plexo;

extern "C" {

// Both outputs are zeroed before any device work, so every later return leaves them at 0 unless a
// matching record is found.
PLEXO_API PlexoResult WirelessDeviceList(int *present, int *product6003)
{
    if (!present || !product6003)
        return PLEXO_E_POINTER;
    *present = 0;
    *product6003 = 0;
    PlexoResult hr = 0;
    auto camera = findCaptureDevice(kestrix::platform::bus(), &hr);
    if (!camera) {
        logAt(logcat::Wireless, LogLevel::Error, "DetectCaptureDevice fail!!!");
        // A search that returned S_OK but found no camera is reported as FAIL.
        return hr ? hr : PLEXO_E_FAIL;
    }
    // The receiver is given the settle time before it is queried.
    std::this_thread::sleep_for(std::chrono::milliseconds(g_settleMilliseconds.load()));

    uint8_t count[4] = {};
    hr = getProperty(*camera, kDeviceCount, count, sizeof count);
    if (hr) {
        logAt(logcat::Wireless, LogLevel::Error, "Query Wireless Device number fail!!!");
        return hr;
    }
    // The count is read as a signed little-endian 32-bit value; anything outside 1-15 returns 0
    // with both outputs left at 0.
    int n = int32_t(le32(count));
    if (n <= 0 || n > kMaxDevices) {
        logAt(logcat::Wireless, LogLevel::Error, "Device number is zero !!!!!");
        return 0;
    }
    // uvcvideo refuses a request whose size is not the control's length, so
    // the list is read once at that length and examined from its last record.
    size_t length = size_t(n) * kRecordSize;
    // If the length query succeeds, its little-endian 16-bit answer replaces the computed length;
    // otherwise n*272 is used, for example 544 for n=2.
    uint8_t lengthBytes[2] = {};
    if (getProperty(*camera, kDeviceRecords, lengthBytes, sizeof lengthBytes, XuQuery::GetLen) == 0)
        length = size_t(lengthBytes[0]) | (size_t(lengthBytes[1]) << 8);
    // The buffer holds at least n records even when the control's length is shorter, so indexing
    // the last record stays in bounds; only length bytes are requested.
    std::vector<uint8_t> records(std::max(length, size_t(n) * kRecordSize), 0);
    hr = getProperty(*camera, kDeviceRecords, records.data(), length);
    // A failed read is only logged: the zeroed records are still scanned and the error is returned
    // at the end.
    if (hr)
        logAt(logcat::Wireless, LogLevel::Error, "Get device information fail !!!!!!!!!!!!!!");
    // Records are scanned from last to first, and the first one with an accepted name sets the
    // outputs and ends the scan.
    for (; n >= 1; --n) {
        const uint8_t *last = &records[size_t(n - 1) * kRecordSize];
        // Each field is 128 bytes, so the extra byte guarantees termination.
        char name[129] = {}, host[129] = {};
        std::memcpy(name, last + 8, 128);
        std::memcpy(host, last + 136, 128);
        const uint32_t pid = le32(last + 268);
        logAt(logcat::Wireless, LogLevel::Debug,
              "pdev[%d] :status = %d,ip = %d\n ,name = %s , host_name = %s\n , VID = %d, PID= %d",
              n - 1, int32_t(le32(last + 4)), int32_t(le32(last)), name, host,
              int32_t(le32(last + 264)), int32_t(pid));
        if (accepted(name)) {
            if (pid == kPid6003) {
                logAt(logcat::Wireless, LogLevel::Debug, "PID is 6003");
                *product6003 = 1;
            }
            *present = 1;
            break;
        }
    }
    return hr;
}

// Uses the injected probe if one is set, otherwise multicastProbe. It stops at the first positive
// answer and returns 0 whatever the probes report; with tries of 0 or less it probes nothing.
PLEXO_API PlexoResult TestFilter(void)
{
    const ReceiverProbe probe = g_receiverProbe ? g_receiverProbe : multicastProbe;
    logAt(logcat::Wireless, LogLevel::Debug,
          "After g_pReceiverSetting->SetSourceIP(0xEF080809)!!!");
    logAt(logcat::Wireless, LogLevel::Debug, "After g_pReceiverSetting->SetSourcePort(10028)!!!");
    logAt(logcat::Wireless, LogLevel::Debug, "Before g_pReceiverSetting->GetMediaType !!!");
    // Bounded: a receiver that never sees a stream must not hold the caller forever.
    for (int i = 0; i < g_testFilterTries.load(); ++i) {
        const int seen = probe("239.8.8.9", 10028);
        // A failing probe is logged, but the next try still runs.
        if (seen < 0)
            logAt(logcat::Wireless, LogLevel::Error, "g_pReceiverSetting->GetMediaType Fail!!!");
        logAt(logcat::Wireless, LogLevel::Debug,
              seen > 0 ? "CheckMediaType = 1 !!!" : "CheckMediaType = 0 !!!");
        if (seen > 0)
            break;
    }
    logAt(logcat::Wireless, LogLevel::Debug, "After g_pReceiverSetting->GetMediaType !!!");
    return 0;
}

} // extern "C"
