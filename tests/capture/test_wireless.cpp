// SPDX-License-Identifier: GPL-2.0-or-later
// WirelessDeviceList over the simulated receiver's device records; TestFilter's bounded wait.
#include "selection.h"
#include "sim_scenario.h"
#include "wireless.h"

#include "platform/log.h"
#include "plexo.h"

#include <algorithm>

using namespace kestrix::platform;

namespace {

// The library chooses its camera at load; each case loads a new bus, so choose again.
void useScenarioText(const std::string &text)
{
    // The library picks its camera when it loads, so every case that installs a new scenario has
    // to call selectTargetDevice again on the new bus.
    installScenarioText(text);
    plexo::selectTargetDevice(bus());
}

// Builds a scenario with one receiver whose device carries one "wireless" line per entry in links,
// in the given order; an empty list gives a receiver with no wireless links.
std::string receiverWith(const std::vector<std::string> &links)
{
    std::string text = "scenario receiver\ndevice receiver\n  name Ostrel Wireless Wren\n"
                       "  usb 1d4d:6100\n  format MJPG 30 640x480\n";
    for (const std::string &link : links)
        text += "  wireless " + link + "\n";
    return text;
}

class Wireless : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A settle time of zero keeps each listing from waiting before it reads the links.
        plexo::setWirelessSettleMilliseconds(0);
        // Every log line goes into lines, which each case clears before the call it checks;
        // TearDown removes the sink again.
        setLogSink([this](const std::string &line) { lines.push_back(line); });
    }
    void TearDown() override { setLogSink({}); }
    bool logged(const std::string &start) const
    {
        // rfind(start, 0) == 0 is a prefix test, so this is true when any captured line begins
        // with start.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string &l) { return l.rfind(start, 0) == 0; });
    }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(Wireless, ListedDocksAndTheirKind)
{
    struct Case {
        std::vector<std::string> links;
        int present, product6003;
        std::vector<std::string> records; // "pdev[i]" lines in order
    };
    const Case cases[] = {
        {{"1d4d:6003 Wren Wireless Dock"}, 1, 1, {"pdev[0]"}},
        {{"1d4d:6000 ostrel wireless document camera v2"}, 1, 0, {"pdev[0]"}},
        {{"1d4d:6003 Wren Wireless Dock", "1d4d:6000 Printer", "1d4d:6000 Laptop"}, 1, 1,
         {"pdev[2]", "pdev[1]", "pdev[0]"}},
        {{"1d4d:6000 Printer"}, 0, 0, {"pdev[0]"}},
    };
    for (const Case &c : cases) {
        useScenarioText(receiverWith(c.links));
        lines.clear();
        // Both outputs start at 9, so a call that leaves them untouched cannot pass for one that
        // writes 0 or 1.
        int present = 9, product = 9;
        EXPECT_EQ(WirelessDeviceList(&present, &product), 0);
        EXPECT_EQ(present, c.present) << c.links.front();
        EXPECT_EQ(product, c.product6003) << c.links.front();
        std::vector<std::string> records;
        // Only the first seven characters are kept, which matches the record markers for
        // single-digit indices only; the third case shows the records logged from the last link
        // down to the first.
        for (const std::string &line : lines)
            if (line.rfind("pdev[", 0) == 0)
                records.push_back(line.substr(0, 7));
        EXPECT_EQ(records, c.records);
        // "PID is 6003" is logged in exactly the cases where a 6003 link sets the product output
        // to 1.
        EXPECT_EQ(logged("PID is 6003"), c.product6003 == 1);
    }
}

TEST_F(Wireless, DeviceCountsOutOfRange)
{
    for (int count : {0, 16}) {
        // Zero links and sixteen links are refused the same way: the call still returns 0, both
        // outputs are 0 and that one log line is all that is written.
        useScenarioText(receiverWith(std::vector<std::string>(count, "1d4d:6003 Wren Wireless Dock")));
        lines.clear();
        int present = 9, product = 9;
        EXPECT_EQ(WirelessDeviceList(&present, &product), 0);
        EXPECT_EQ(present, 0);
        EXPECT_EQ(product, 0);
        EXPECT_EQ(lines, std::vector<std::string>{"Device number is zero !!!!!"});
    }
}

TEST_F(Wireless, WithoutAReceiver)
{
    installScenario("none");
    plexo::selectTargetDevice(bus());
    int present = 9, product = 9;
    // Without a receiver the call fails, but it still writes 0 to both outputs.
    EXPECT_NE(WirelessDeviceList(&present, &product), 0);
    EXPECT_EQ(present, 0);
    EXPECT_EQ(product, 0);
    EXPECT_TRUE(logged("DetectCaptureDevice fail!!!"));
    // A null present pointer returns PLEXO_E_POINTER rather than a detection failure.
    EXPECT_EQ(WirelessDeviceList(nullptr, &product), PLEXO_E_POINTER);
}

TEST_F(Wireless, TestFilterGivesUp)
{
    // Static, so the lambda can reach the count without a capture.
    static int probes;
    probes = 0;
    // The second argument, 10, bounds the probes: the second run below makes exactly ten calls and
    // then gives up.
    plexo::setReceiverProbe([](const char *address, int port) {
        EXPECT_STREQ(address, "239.8.8.9");
        EXPECT_EQ(port, 10028);
        // The third probe reports a stream, so the first run makes three calls and logs one
        // "CheckMediaType = 0 !!!" line for each of the two failed probes.
        return ++probes == 3 ? 1 : 0;
    }, 10);
    EXPECT_EQ(TestFilter(), 0);
    EXPECT_EQ(probes, 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CheckMediaType = 0 !!!"), 2);
    EXPECT_EQ(lines.back(), "After g_pReceiverSetting->GetMediaType !!!");

    // Starting at -100, ten calls reach only -90, so the count never equals 3 and no probe
    // succeeds.
    probes = -100; // never sees a stream
    EXPECT_EQ(TestFilter(), 0);
    EXPECT_EQ(probes, -90);
    // Clearing the probe keeps it from reaching later tests.
    plexo::setReceiverProbe(nullptr, 10);
}
