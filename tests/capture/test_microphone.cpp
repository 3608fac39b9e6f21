// SPDX-License-Identifier: GPL-2.0-or-later
// The microphone volume exports on simulated sound devices and a bus whose mixer will not open.
#include "linux/alsa_mixer.h"
#include "microphone_line.h"
#include "sim_scenario.h"

#include "plexo.h"

using namespace kestrix::platform;

namespace {

// Builds scenario text for one device "cam" with the microphone "Desk Microphone", then appends
// each given string as an indented "mixer" line, so a test varies only the mixer layout; {"Mic
// volume 0 127"} adds the line "  mixer Mic volume 0 127".
std::string deviceWithMixer(const std::vector<std::string> &mixerLines)
{
    std::string text = "scenario mic\ndevice cam\n  name Cam\n  microphone Desk Microphone\n";
    for (const std::string &line : mixerLines)
        text += "  mixer " + line + "\n";
    return text;
}

// Reads an element's raw level straight from the simulated bus, past the exports; it stays -1 if
// the read fails, and the EXPECT then records the nonzero return.
long rawLevel(sim::SimBus *bus, const std::string &element, int channel = 0)
{
    long value = -1;
    EXPECT_EQ(bus->mixerVolume("cam", {element, 0, true, false, true, 1}, channel, &value), 0);
    return value;
}

// Each test ends in TearDown's UninitializeMicVolume, so a test that stops on a failed ASSERT
// still lets the mixer go before the bus.
class Microphone : public ::testing::Test
{
protected:
    // The mixer the exports hold belongs to the bus: let it go before the bus does.
    void TearDown() override { UninitializeMicVolume(); }
};

// Before InitializeMicVolume, and again after UninitializeMicVolume, Set and Get both return 1,
// and Get leaves its output untouched, so 1234 survives.
TEST_F(Microphone, CallsBeforeInitialisationFail)
{
    installScenario("webcam");
    int volume = 1234;
    EXPECT_EQ(SetMicVolume(1000), 1);
    EXPECT_EQ(GetMicVolume(&volume), 1);
    EXPECT_EQ(volume, 1234);
    ASSERT_EQ(InitializeMicVolume(0, "USB HD Webcam Microphone"), 0);
    EXPECT_EQ(UninitializeMicVolume(), 0);
    EXPECT_EQ(SetMicVolume(1000), 1);
    EXPECT_EQ(GetMicVolume(&volume), 1);
    // This initialisation fails after a good one was undone; the last check shows the failure
    // neither brings back the earlier state nor keeps a half-made one.
    EXPECT_EQ(InitializeMicVolume(0, "No Such Microphone"), 1);
    EXPECT_EQ(GetMicVolume(&volume), 1) << "a failed initialisation leaves nothing behind";
}

// The whole microphone name must match, in any case; a null name, the camera's own name and a name
// from another scenario all give 1.
TEST_F(Microphone, DeviceIsFoundByNameIgnoringCase)
{
    installScenario("webcam");
    EXPECT_EQ(InitializeMicVolume(0, "No Such Microphone"), 1);
    EXPECT_EQ(InitializeMicVolume(0, nullptr), 1);
    EXPECT_EQ(InitializeMicVolume(0, "USB HD Webcam"), 1) << "the camera is not the microphone";
    // Differs from the scenario's name only in letter case, and is accepted.
    EXPECT_EQ(InitializeMicVolume(0, "usb hd webcam MICROPHONE"), 0);
    // installScenario replaces the bus, and the heron scenario has no microphone by this name.
    installScenario("heron");
    EXPECT_EQ(InitializeMicVolume(0, "USB HD Webcam Microphone"), 1);
}

TEST_F(Microphone, SetThenGetRoundTrips)
{
    sim::SimBus *bus = installScenarioText(deviceWithMixer({"Mic volume 0 127 channels 2"}));
    ASSERT_EQ(InitializeMicVolume(0, "Desk Microphone"), 0);
    // Covers both ends of 0..65535 and the middle; the read must equal the set value exactly,
    // though a 0..127 control has far fewer steps than there are volumes.
    for (int volume : {0, 1, 30000, 32768, 65534, 65535}) {
        SCOPED_TRACE(volume);
        ASSERT_EQ(SetMicVolume(volume), 0);
        int read = -1;
        ASSERT_EQ(GetMicVolume(&read), 0);
        EXPECT_EQ(read, volume);
    }
    ASSERT_EQ(SetMicVolume(30000), 0);
    // 30000 * 127 / 65535 is about 58.14, so the raw level is 58 on both of the element's
    // channels.
    EXPECT_EQ(rawLevel(bus, "Mic", 0), 58); // 30000 of 65535 is 58 of 127
    EXPECT_EQ(rawLevel(bus, "Mic", 1), 58) << "every channel is set";
    // Another program moves the level: the new level is reported.
    ASSERT_EQ(bus->setMixerVolume("cam", {"Mic", 0, true, false, true, 2}, 0, 127), 0);
    int read = -1;
    ASSERT_EQ(GetMicVolume(&read), 0);
    EXPECT_EQ(read, 65535);
}

// -1 and 65536 fall outside 0..65535 and give 2, and the raw level keeps the 0 set just before; a
// null output pointer to Get gives 1.
TEST_F(Microphone, OutOfRangeVolumesAreRefused)
{
    sim::SimBus *bus = installScenarioText(deviceWithMixer({"Mic volume 0 127"}));
    ASSERT_EQ(InitializeMicVolume(0, "Desk Microphone"), 0);
    ASSERT_EQ(SetMicVolume(0), 0);
    EXPECT_EQ(SetMicVolume(-1), 2);
    EXPECT_EQ(SetMicVolume(65536), 2);
    EXPECT_EQ(rawLevel(bus, "Mic"), 0);
    EXPECT_EQ(GetMicVolume(nullptr), 1);
}

// The table shows how the element is chosen: a "Mic" or "Internal Mic" volume is moved itself;
// with only a Mic switch or an inactive Mic volume, a Capture volume is moved; a Capture volume
// with no Mic element, or only "Mic Boost", gives 3; no usable volume at all gives 4.
TEST_F(Microphone, MixerLayoutsGiveTheirResults)
{
    struct Case {
        std::vector<std::string> mixer;
        int result;
        const char *controlled; // the element SetMicVolume moves
    };
    const Case cases[] = {
        {{"Mic volume 0 127"}, 0, "Mic"},
        {{"Internal Mic volume 0 63"}, 0, "Internal Mic"},
        {{"Mic switch", "Capture volume 0 31 channels 2"}, 0, "Capture"},
        {{"Mic volume 0 16 inactive", "Capture volume 0 31"}, 0, "Capture"},
        {{"Capture volume 0 31"}, 3, nullptr},
        {{"Mic Boost volume 0 3", "Capture volume 0 31"}, 3, nullptr},
        {{"Mic switch"}, 4, nullptr},
        {{"Mic volume 0 16 inactive"}, 4, nullptr},
        {{"Mic switch", "Capture switch"}, 4, nullptr},
    };
    // Each case installs a fresh bus and ends with its own UninitializeMicVolume, because TearDown
    // runs only once, after the whole loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mixer.front());
        sim::SimBus *bus = installScenarioText(deviceWithMixer(c.mixer));
        ASSERT_EQ(InitializeMicVolume(0, "Desk Microphone"), c.result);
        // A case whose initialisation failed leaves nothing set up, so SetMicVolume gives 1 just
        // as before any initialisation.
        if (c.controlled) {
            ASSERT_EQ(SetMicVolume(0), 0);
            EXPECT_EQ(rawLevel(bus, c.controlled), 0);
        } else {
            EXPECT_EQ(SetMicVolume(0), 1);
        }
        UninitializeMicVolume();
    }
}

// Unplugging after a good initialisation makes Get and Set give 1, and a new initialisation gives
// 1 because the device is gone.
TEST_F(Microphone, AnUnpluggedMicrophoneCannotBeRead)
{
    sim::SimBus *bus = installScenario("webcam");
    ASSERT_EQ(InitializeMicVolume(0, "USB HD Webcam Microphone"), 0);
    ASSERT_EQ(bus->setPlugged("webcam", false), 0);
    int volume = -1;
    EXPECT_EQ(GetMicVolume(&volume), 1);
    EXPECT_EQ(SetMicVolume(100), 1);
    EXPECT_EQ(InitializeMicVolume(0, "USB HD Webcam Microphone"), 1);
}

// A bus with one sound device whose mixer will not open.
class ClosedMixerBus : public DeviceBus
{
public:
    // A bus that lists no sources, USB devices or disks, and exactly one mixer; its openMixer
    // always fails with the error given here.
    explicit ClosedMixerBus(int openError) : openError_(openError) {}
    const char *backendName() const override { return "closed"; }
    int listSources(SourceCategory, std::vector<SourceInfo> *s) override { s->clear(); return 0; }
    int listUsbDevices(std::vector<UsbDeviceInfo> *d) override { d->clear(); return 0; }
    int listDisks(std::vector<DiskInfo> *d) override { d->clear(); return 0; }
    // Maps the microphone name to the id "hw:7", which openMixer checks it receives.
    int listMixers(std::vector<MixerInfo> *mixers) override
    {
        *mixers = {{"Desk Microphone", "hw:7"}};
        return 0;
    }
    std::unique_ptr<Camera> openCamera(const SourceInfo &, int *) override { return nullptr; }
    std::unique_ptr<Disk> openDisk(const std::string &, int *) override { return nullptr; }
    std::unique_ptr<UsbDevice> openUsbDevice(uint16_t, uint16_t, int *) override { return nullptr; }
    std::unique_ptr<UsbDevice> openUsbDeviceFile(const std::string &, int *) override { return nullptr; }
    // Returns no mixer and reports openError_, so initialisation meets the open failure itself
    // rather than a missing device.
    std::unique_ptr<Mixer> openMixer(const std::string &id, int *error) override
    {
        EXPECT_EQ(id, "hw:7");
        *error = openError_;
        return nullptr;
    }

private:
    int openError_;
};

// setBus swaps the bus; -EACCES gives 2 and -ENOMEM gives 5, so the open error chooses the result,
// and afterwards Get gives 1 because nothing was kept.
TEST_F(Microphone, AMixerThatWillNotOpenIsReported)
{
    setBus(std::make_unique<ClosedMixerBus>(-EACCES));
    EXPECT_EQ(InitializeMicVolume(0, "Desk Microphone"), 2);
    setBus(std::make_unique<ClosedMixerBus>(-ENOMEM));
    EXPECT_EQ(InitializeMicVolume(0, "Desk Microphone"), 5);
    int volume = 0;
    EXPECT_EQ(GetMicVolume(&volume), 1);
}

// Sound cards that are ALSA control plug-ins kept in memory: the real mixer path.
class PluginCardBus : public ClosedMixerBus
{
public:
    // Keeps ClearMixerBus's listing of "Desk Microphone"; the 0 open error is never used, since
    // openMixer is replaced here.
    explicit PluginCardBus(std::string elements) : ClosedMixerBus(0), elements_(std::move(elements)) {}
    std::unique_ptr<Mixer> openMixer(const std::string &, int *error) override
    {
        // Defines a control type "kestrixfake" loaded from the plug-in library and a control
        // "fake" of that type; elements_ is pasted inside double quotes, so it must not hold a
        // quote itself.
        const std::string config = "ctl_type.kestrixfake { lib \"" ALSA_FAKE_CONTROL_PATH "\" }\n"
                                   "ctl.fake { type kestrixfake elements \"" + elements_ + "\" }\n";
        // "fake" names the control defined in the config string above.
        return AlsaMixer::open("fake", error, config);
    }

private:
    std::string elements_;
};

TEST_F(Microphone, AlsaCardsTakeTheLevel)
{
    struct Case {
        const char *elements;
        int result;
    };
    // A Mic capture volume, or a Capture volume beside a Mic element, gives 0; a Capture volume
    // with no Mic element gives 3; no usable capture volume, or an inactive Mic one, gives 4.
    const Case cases[] = {
        {"Mic Capture Volume=0,127,2;Mic Capture Switch=bool,2", 0},
        {"Mic Playback Volume=0,31,2;Capture Volume=0,63,2;Capture Switch=bool,2", 0},
        {"Capture Volume=0,63,2", 3},
        {"Mic Playback Volume=0,31,2;Capture Switch=bool,2", 4},
        {"Mic Capture Volume=0,127,2,inactive", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.elements);
        setBus(std::make_unique<PluginCardBus>(c.elements));
        // The lower-case name shows that case-blind matching also holds on the ALSA path.
        ASSERT_EQ(InitializeMicVolume(0, "desk microphone"), c.result);
        // A failed initialisation holds nothing, so the case needs no UninitializeMicVolume.
        if (c.result != 0)
            continue;
        for (int volume : {0, 30000, 65535}) {
            ASSERT_EQ(SetMicVolume(volume), 0);
            int read = -1;
            ASSERT_EQ(GetMicVolume(&read), 0);
            EXPECT_EQ(read, volume);
        }
        UninitializeMicVolume();
    }
}

// Each row is a range and a volume with its raw level: 32768 on 0..127 gives 32768 * 127 / 65535,
// about 63.5, hence 64; on -4096..4096 it is -4096 + 4096.06, hence 0; on 0..65535 the map is the
// identity.
TEST(MicrophoneScale, VolumesMapOntoTheControlRange)
{
    struct Case {
        long minimum, maximum;
        int volume;
        long raw;
    };
    const Case cases[] = {
        {0, 127, 0, 0},        {0, 127, 65535, 127},     {0, 127, 32768, 64},
        {-4096, 4096, 0, -4096}, {-4096, 4096, 65535, 4096}, {-4096, 4096, 32768, 0},
        {0, 65535, 1234, 1234},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(plexo::rawFromVolume(c.volume, c.minimum, c.maximum), c.raw);
        // The tolerance is half a raw step in volume units, plus one; for 0..127 that is 65535 /
        // 127 / 2 + 1, about 259.
        EXPECT_NEAR(plexo::volumeFromRaw(c.raw, c.minimum, c.maximum), c.volume,
                    65535.0 / (c.maximum - c.minimum) / 2 + 1);
    }
    // 500 lies above the top of 0..127 and reads as the full 65535.
    EXPECT_EQ(plexo::volumeFromRaw(500, 0, 127), 65535) << "above the range reads as full";
}

} // namespace
