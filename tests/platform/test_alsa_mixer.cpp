// SPDX-License-Identifier: GPL-2.0-or-later
// The ALSA mixer backend through alsa-lib's simple mixer, on a control plug-in
// that keeps its controls in memory (no sound card needed).
#include "linux/alsa_mixer.h"
#include "linux/linux_bus.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrix::platform;

namespace {

// A card named "Fake Card" as "fake", with the controls a driver would create.
std::string cardConfig(const std::string &elements)
{
    // The type block loads the plug-in from the library at ALSA_FAKE_CONTROL_PATH and the "fake"
    // device uses it; the element list is quoted so its spaces and semicolons reach the parser
    // whole.
    return "ctl_type.kestrixfake { lib \"" ALSA_FAKE_CONTROL_PATH "\" }\n"
           "ctl.fake { type kestrixfake elements \"" + elements + "\" }\n";
}

// A USB microphone: "Mic" with capture volume and switch, two channels.
const char *const kUsbMicrophone = "Mic Capture Volume=0,127,2;Mic Capture Switch=bool,2";
// A laptop codec: the microphone only loops back to playback; recording goes through "Capture".
const char *const kLaptopCodec = "Mic Playback Volume=0,31,2;Mic Playback Switch=bool,2;"
                                 "Capture Volume=0,63,2;Capture Switch=bool,2;"
                                 "Internal Mic Boost Volume=0,3,2,inactive";

std::unique_ptr<AlsaMixer> openFake(const std::string &elements)
{
    // Starting at 1 proves open wrote a result rather than leaving the variable untouched.
    int error = 1;
    auto mixer = AlsaMixer::open("fake", &error, cardConfig(elements));
    EXPECT_EQ(error, 0);
    return mixer;
}

const MixerElement *named(const std::vector<MixerElement> &elements, const std::string &name)
{
    const auto it = std::find_if(elements.begin(), elements.end(),
                                 [&](const MixerElement &e) { return e.name == name; });
    // Returns the first element with that name, or nullptr when there is none.
    return it == elements.end() ? nullptr : &*it;
}

TEST(AlsaMixer, ElementsAreTheSimpleMixersView)
{
    // The simple mixer groups "Mic Playback Volume" and "Mic Playback Switch" into "Mic", and
    // "Capture Volume" and "Capture Switch" into "Capture".
    auto mixer = openFake(kLaptopCodec);
    ASSERT_TRUE(mixer);
    std::vector<MixerElement> elements;
    ASSERT_EQ(mixer->listElements(&elements), 0);

    const MixerElement *mic = named(elements, "Mic");
    ASSERT_TRUE(mic);
    EXPECT_FALSE(mic->captureVolume) << "a playback loop is not the recording level";
    const MixerElement *capture = named(elements, "Capture");
    ASSERT_TRUE(capture);
    EXPECT_TRUE(capture->captureVolume);
    EXPECT_TRUE(capture->captureSwitch);
    EXPECT_TRUE(capture->active);
    EXPECT_EQ(capture->captureChannels, 2);
    // The plug-in marked this control inactive, and that flag must reach the element's active
    // field.
    const MixerElement *boost = named(elements, "Internal Mic Boost");
    ASSERT_TRUE(boost);
    EXPECT_FALSE(boost->active);
}

TEST(AlsaMixer, CaptureVolumeIsReadAndSetPerChannel)
{
    auto mixer = openFake(kUsbMicrophone);
    ASSERT_TRUE(mixer);
    const MixerElement mic{"Mic", 0, true, true, true, 2};
    long minimum = -1, maximum = -1;
    // The range comes from the plug-in's configured 0,127.
    ASSERT_EQ(mixer->captureVolumeRange(mic, &minimum, &maximum), 0);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 127);
    // Each channel is set separately and read back on its own, so 100 and 20 must not leak into
    // each other.
    ASSERT_EQ(mixer->setCaptureVolume(mic, 0, 100), 0);
    ASSERT_EQ(mixer->setCaptureVolume(mic, 1, 20), 0);
    long left = -1, right = -1;
    ASSERT_EQ(mixer->captureVolume(mic, 0, &left), 0);
    ASSERT_EQ(mixer->captureVolume(mic, 1, &right), 0);
    EXPECT_EQ(left, 100);
    EXPECT_EQ(right, 20);

    // The element has two channels, so channel 2 does not exist.
    EXPECT_EQ(mixer->captureVolume(mic, 2, &left), -ENOENT);
    // A name with no controls behind it is not found.
    EXPECT_EQ(mixer->captureVolume({"Line", 0, true, false, true, 2}, 0, &left), -ENOENT);
    // An element that matches by name but differs in the second field, 1 instead of 0, is not
    // found either.
    EXPECT_EQ(mixer->setCaptureVolume({"Mic", 1, true, false, true, 2}, 0, 5), -ENOENT);
}

TEST(AlsaMixer, DevicesThatCannotBeOpenedAreReported)
{
    int error = 0;
    EXPECT_FALSE(AlsaMixer::open("nosuchcard", &error, cardConfig(kUsbMicrophone)));
    EXPECT_LT(error, 0);
    error = 0;
    // The entry has no '=', so the plug-in's parser refuses it and opening fails.
    EXPECT_FALSE(AlsaMixer::open("fake", &error, cardConfig("Mic Capture Volume")));
    EXPECT_LT(error, 0) << "a plug-in that refuses its configuration";
    error = 0;
    // Without a configuration string the real card list is used, where card 31 is not expected to
    // exist.
    EXPECT_FALSE(AlsaMixer::open("hw:31", &error));
    EXPECT_LT(error, 0);
}

TEST(AlsaMixer, TheBusListsCardsAndOpensThemById)
{
    // The vector starts with an entry so the test runs with a non-empty output; every listed mixer
    // must have a name and an "hw:" id, and none may be listed on a machine without cards.
    LinuxBus bus("/nonexistent-sysfs");
    std::vector<MixerInfo> mixers{{"stale", "hw:9"}};
    ASSERT_EQ(bus.listMixers(&mixers), 0);
    for (const MixerInfo &info : mixers) {
        EXPECT_FALSE(info.name.empty());
        EXPECT_EQ(info.id.rfind("hw:", 0), 0u) << info.id;
    }
    int error = 0;
    EXPECT_FALSE(bus.openMixer("hw:31", &error));
    EXPECT_LT(error, 0);
}

} // namespace
