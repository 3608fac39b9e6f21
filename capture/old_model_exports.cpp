// SPDX-License-Identifier: GPL-2.0-or-later
// OldModel exports: power through a vendor request on the device the name file names.
#include "old_model.h"

#include "platform/old_model_device.h"
#include "plexo.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace plexo {

namespace {
std::atomic<int> g_settleMilliseconds{8000};
} // namespace

void setOldModelSettleMilliseconds(int milliseconds)
{
    g_settleMilliseconds = milliseconds;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API int OldModel_SetPower(int power)
{
    auto request = kestrix::platform::oldModelSetPower(power);
    const int result = kestrix::platform::sendOldModelRequest(request);
    if (result != 0)
        return result;
    std::this_thread::sleep_for(std::chrono::milliseconds(g_settleMilliseconds.load()));
    return 0;
}

PLEXO_API int OldModel_QueryPower(int *power)
{
    if (!power)
        return 2;
    uint8_t answer[kestrix::platform::kOldModelAnswerSize] = {};
    auto request = kestrix::platform::oldModelQueryPower(answer);
    int transferred = 0;
    const int result = kestrix::platform::sendOldModelRequest(request, &transferred);
    if (result != 0)
        return result;
    if (transferred < 1)
        return 2;
    *power = int(int8_t(answer[0]));
    return 0;
}

} // extern "C"
