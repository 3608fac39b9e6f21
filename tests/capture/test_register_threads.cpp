// SPDX-License-Identifier: GPL-2.0-or-later
// Two threads hammering register reads and writes: every read must answer its own address.
#include "graph_camera.h"
#include "recording_camera.h"

#include "plexo.h"
#include "sim/firmware/families.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace kestrix::platform;

TEST(RegisterThreads, ReadPairsNeverInterleave)
{
    sim::DeviceConfig config;
    config.vendorId = 0x1D4D;
    config.productId = 0x6003;
    sim::HeronFirmware firmware(config, sim::RegisterDialect::Heron);
    // Like a USB round trip, each request gives the other thread a chance to run.
    class Forwarding : public RecordingCamera
    {
    public:
        using RecordingCamera::RecordingCamera;
        int extensionUnit(XuRequest &request) override
        {
            const int result = target->extensionUnit(request);
            std::this_thread::yield();
            return result;
        }
        sim::Firmware *target = nullptr;
    };
    auto camera = std::make_shared<Forwarding>();
    camera->target = &firmware;
    plexo::setGraphCamera(camera);

    constexpr int kRounds = 3000;
    std::atomic<int> wrong{0};
    std::atomic<int> failed{0};
    // Each thread reads a firmware-text register whose answer never changes and
    // writes a register of its own between reads.
    auto worker = [&](int readAddress, char expected, int writeAddress) {
        for (int i = 0; i < kRounds; ++i) {
            char c = 0;
            if (ReadFromASIC_Heron(readAddress, &c) != 0)
                ++failed;
            else if (c != expected)
                ++wrong;
            if (WriteToASIC_Heron(writeAddress, i & 1) != 0)
                ++failed;
        }
    };
    std::thread a(worker, 1, 'H', 15);
    std::thread b(worker, 2, 'R', 9);
    a.join();
    b.join();
    plexo::setGraphCamera(nullptr);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(failed.load(), 0);
}
