// SPDX-License-Identifier: GPL-2.0-or-later
// The simulator's sound mixers: scenario "mixer" lines and the mixer a device opens.
#include "sim/sim_bus.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace kestrix::platform;
using namespace kestrix::platform::sim;

namespace {

// As in the bus tests, EXPECT is used rather than ASSERT because the helper returns a value, so a
// bad scenario still yields a bus.
std::unique_ptr<SimBus> busFor(const std::string &text)
{
    Scenario scenario;
    std::string error;
    EXPECT_TRUE(parseScenario(text, &scenario, &error)) << error;
    return std::make_unique<SimBus>(scenario);
}

TEST(SimMixer, MixerLinesDescribeElements)
{
    Scenario scenario;
    std::string error;
    // A mixer line is a name, which may contain spaces, followed by optional words: volume with a
    // minimum and maximum, channels with a count, switch, and inactive. A line without volume gets
    // no capture volume.
    ASSERT_TRUE(parseScenario("device a\n  microphone A Mic\n"
                              "  mixer Internal Mic volume -10 20 channels 2 switch\n"
                              "  mixer Mic switch inactive\n"
                              "  mixer Mic volume 0 7\n"
                              "device b\n  microphone B Mic\n",
                              &scenario, &error))
        << error;
    const auto &a = scenario.devices[0].mixer;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].element.name, "Internal Mic");
    EXPECT_TRUE(a[0].element.captureVolume);
    EXPECT_TRUE(a[0].element.captureSwitch);
    EXPECT_EQ(a[0].element.captureChannels, 2);
    EXPECT_EQ(a[0].minimum, -10);
    EXPECT_EQ(a[0].maximum, 20);
    EXPECT_FALSE(a[1].element.captureVolume);
    EXPECT_FALSE(a[1].element.active);
    // A repeated name is told apart by index: the first "Mic" line is index 0 and the next is
    // index 1.
    EXPECT_EQ(a[2].element.index, 1) << "the second \"Mic\"";
    const auto &b = scenario.devices[1].mixer;
    ASSERT_EQ(b.size(), 1u) << "a microphone without mixer lines gets a default one";
    EXPECT_EQ(b[0].element.name, "Mic");
    EXPECT_EQ(b[0].maximum, 127);

    // These are rejected in order: no name, minimum above maximum, missing maximum, zero channels,
    // and an unknown trailing word. The same scenario and error are reused for each.
    for (const char *bad : {"mixer volume 0 7", "mixer Mic volume 7 0", "mixer Mic volume 0",
                            "mixer Mic channels 0", "mixer Mic volume 0 7 loud"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseScenario(std::string("device a\n  ") + bad + "\n", &scenario, &error));
        EXPECT_NE(error.find("mixer wants"), std::string::npos) << error;
    }
}

TEST(SimMixer, VolumesPersistAcrossOpensAndStayInRange)
{
    auto bus = busFor("device cam\n  microphone Desk Mic\n  mixer Mic volume 0 31 channels 2\n");
    std::vector<MixerInfo> mixers;
    ASSERT_EQ(bus->listMixers(&mixers), 0);
    ASSERT_EQ(mixers.size(), 1u);
    int error = 1;
    auto mixer = bus->openMixer(mixers[0].id, &error);
    ASSERT_TRUE(mixer);
    std::vector<MixerElement> elements;
    ASSERT_EQ(mixer->listElements(&elements), 0);
    ASSERT_EQ(elements.size(), 1u);
    const MixerElement mic = elements[0];
    // With two channels only 0 and 1 exist, so channel 2 gives -ENOENT. Writing 99 is accepted but
    // stored clamped.
    ASSERT_EQ(mixer->setCaptureVolume(mic, 1, 12), 0);
    ASSERT_EQ(mixer->setCaptureVolume(mic, 0, 99), 0);
    EXPECT_EQ(mixer->setCaptureVolume(mic, 2, 5), -ENOENT);

    // A second open of the same mixer sees the values written through the first, and the first
    // stays usable until the device goes.
    auto again = bus->openMixer(mixers[0].id, &error);
    ASSERT_TRUE(again);
    long value = -1;
    ASSERT_EQ(again->captureVolume(mic, 0, &value), 0);
    EXPECT_EQ(value, 31) << "clamped to the range";
    ASSERT_EQ(again->captureVolume(mic, 1, &value), 0);
    EXPECT_EQ(value, 12);
    // An element name the mixer does not have gives -ENOENT.
    EXPECT_EQ(again->captureVolume({"Line", 0, true, false, true, 1}, 0, &value), -ENOENT);

    // Unplugging makes open mixers answer -ENODEV, and new opens fail the same way.
    ASSERT_EQ(bus->setPlugged("cam", false), 0);
    EXPECT_EQ(mixer->captureVolume(mic, 0, &value), -ENODEV);
    EXPECT_FALSE(bus->openMixer(mixers[0].id, &error));
    EXPECT_EQ(error, -ENODEV);
}

} // namespace
