// SPDX-License-Identifier: GPL-2.0-or-later
// Frame store: order, at-most-once hand-over, growth, and whole frames under concurrency.
#include "graph/frame_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using plexo::FrameStore;

namespace {
std::vector<uint8_t> frameOf(uint8_t value, size_t size)
{
    return std::vector<uint8_t>(size, value);
}
} // namespace

TEST(FrameStore, PollerGetsEachFrameOnceAndTheNewestWins)
{
    FrameStore store;
    std::vector<uint8_t> out(16, 0);
    EXPECT_EQ(store.takeNewest(out.data()), 0u);
    EXPECT_EQ(store.copyNewest(out.data()), 0u);

    auto first = frameOf(1, 16);
    store.store(0.1, first.data(), first.size());
    EXPECT_EQ(store.takeNewest(out.data()), 16u);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(store.takeNewest(out.data()), 0u) << "a frame is handed out once";

    auto second = frameOf(2, 16), third = frameOf(3, 16);
    store.store(0.2, second.data(), second.size());
    store.store(0.3, third.data(), third.size());
    EXPECT_EQ(store.takeNewest(out.data()), 16u);
    EXPECT_EQ(out[0], 3) << "two frames without a read: the second is returned";

    // The still copy always gets the newest frame, taken or not.
    std::vector<uint8_t> still(16, 0);
    double when = 0;
    EXPECT_EQ(store.copyNewest(still.data(), &when), 16u);
    EXPECT_EQ(still[0], 3);
    EXPECT_DOUBLE_EQ(when, 0.3);
}

TEST(FrameStore, FlipsRowsAndGrowsWithLargerFrames)
{
    FrameStore store;
    const uint8_t rows[] = {1, 1, 2, 2, 3, 3}; // three rows of two bytes, top-down
    store.storeFlipped(0, rows, 2, 2, 3);
    std::vector<uint8_t> out(6);
    ASSERT_EQ(store.takeNewest(out.data()), 6u);
    EXPECT_EQ(out, (std::vector<uint8_t>{3, 3, 2, 2, 1, 1}));

    auto big = frameOf(9, 64);
    store.store(0, big.data(), big.size());
    std::vector<uint8_t> bigOut(64);
    EXPECT_EQ(store.takeNewest(bigOut.data()), 64u);
    EXPECT_EQ(bigOut, big);

    store.clear();
    EXPECT_EQ(store.copyNewest(bigOut.data()), 0u) << "cleared store has no frame";
}

TEST(FrameStore, SharedFramesAreHeldUntilReplacedAndReadBottomUp)
{
    FrameStore store;
    // Rows of 2 bytes with a padded stride of 3.
    auto rows = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 1, 0, 2, 2, 0});
    std::weak_ptr<std::vector<uint8_t>> watch = rows;
    store.storeShared(0, rows, rows->data(), 2, 3, 2);
    rows.reset();
    EXPECT_FALSE(watch.expired()) << "the store keeps the frame it did not copy";

    std::vector<uint8_t> out(4);
    ASSERT_EQ(store.takeNewest(out.data()), 4u);
    EXPECT_EQ(out, (std::vector<uint8_t>{2, 2, 1, 1}));

    // Once newer frames took every slot it held, the shared frame is let go.
    auto plain = frameOf(5, 4);
    for (int i = 0; i < 4; ++i)
        store.store(i, plain.data(), plain.size());
    EXPECT_TRUE(watch.expired());
}

// A writer fills every byte of a frame with its number; readers must never
// see a frame mixing two numbers, and the poller never sees one twice.
TEST(FrameStore, ReadersSeeWholeFramesWhileTheWriterRuns)
{
    FrameStore store;
    constexpr size_t kSize = 64 * 1024;
    constexpr int kFrames = 250; // below 251, so no two frames share a number
    std::atomic<bool> done{false};
    std::atomic<int> torn{0}, repeated{0}, polled{0};

    std::thread poller([&] {
        std::vector<uint8_t> out(kSize);
        int last = -1;
        while (!done.load()) {
            if (store.takeNewest(out.data())) {
                for (uint8_t b : out)
                    if (b != out[0]) {
                        ++torn;
                        break;
                    }
                if (out[0] == last)
                    ++repeated;
                last = out[0];
                ++polled;
            }
        }
    });
    std::thread still([&] {
        std::vector<uint8_t> out(kSize);
        while (!done.load()) {
            if (store.copyNewest(out.data()))
                for (uint8_t b : out)
                    if (b != out[0]) {
                        ++torn;
                        break;
                    }
        }
    });
    std::vector<uint8_t> frame(kSize);
    for (int i = 0; i < kFrames; ++i) {
        std::fill(frame.begin(), frame.end(), uint8_t(i % 251));
        store.store(i, frame.data(), frame.size());
        std::this_thread::yield();
    }
    while (polled.load() == 0) // the last frame waits for the poller however late it runs
        std::this_thread::yield();
    done = true;
    poller.join();
    still.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(repeated.load(), 0);
    EXPECT_GT(polled.load(), 0);
    EXPECT_EQ(store.frameCount(), size_t(kFrames)) << "the writer never had to drop a frame";
}
