// SPDX-License-Identifier: GPL-2.0-or-later
// The USB hardware-id scan: whole-string matching and the bounds of its lists.
#include "hardware_ids.h"
#include "attach_scenario.h"
#include "library.h"
#include "plexo.h"
#include "state.h"

#include <gtest/gtest.h>

TEST(HardwareIds, StringsMatchWholeAndIgnoringCase)
{
    const struct {
        const char *ids; // hwid lines of one device in video mode
        int typeResult;
        int type;
        int modelResult;
        int model;
    } cases[] = {
        // A revision suffix does not match; the same device's plain string does.
        {"hwid USB\\Vid_1D4D&Pid_6003&Rev_0100\n", 2, 0, 2, 0},
        {"hwid USB\\Vid_1D4D&Pid_6003&Rev_0100\nhwid USB\\Vid_1D4D&Pid_6003\n", 0, 2, 0, 6},
        {"hwid usb\\vid_1d4d&pid_6005\n", 0, 2, 0, 7},
        {"hwid USB\\Vid_1D4D&Pid_60031\n", 2, 0, 2, 0},
        {"hwid USB\\Vid_1D4D&Pid_600\n", 2, 0, 2, 0},
        // Known to the type table only: the model scan passes it over.
        {"hwid USB\\Vid_1D4D&Pid_6006\n", 0, 2, 2, 0},
        // The one revision form the type table lists.
        {"hwid USB\\Vid_04FC&Pid_0260&Rev_0000\n", 0, 2, 2, 0},
        {"hwid USB\\Vid_04FC&Pid_1000\n", 0, 1, 0, 2},
        {"hwid USB\\Vid_04FC&Pid_0503\n", 0, 2, 0, 1},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.ids);
        attachScenarioText(std::string("device d\nusb 1234:5678\n") + entry.ids);
        char type = 99, model = 99;
        EXPECT_EQ(EnumOstrelDeviceType(&type), entry.typeResult);
        EXPECT_EQ(type, entry.type);
        EXPECT_EQ(EnumOstrelDeviceModel(&model), entry.modelResult);
        EXPECT_EQ(model, entry.model);
    }
}

TEST(HardwareIds, FirstMatchingDeviceDecides)
{
    attachScenarioText("device a\nusb 1d4d:6015\ndevice b\nusb 1d4d:6001\n");
    char type = 0, model = 0;
    EXPECT_EQ(EnumOstrelDeviceType(&type), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(EnumOstrelDeviceModel(&model), 0);
    EXPECT_EQ(model, 7);
}

TEST(HardwareIds, ListsAreBounded)
{
    // More than 32 strings: the 33rd is never looked at.
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("id" + std::to_string(i));
    EXPECT_EQ(plexo::boundedHardwareIds(many).size(), 32u);

    // A string longer than 63 characters is dropped, the rest kept.
    const std::string longId = "USB\\Vid_1D4D&Pid_6003&" + std::string(60, 'X');
    EXPECT_EQ(plexo::boundedHardwareIds({longId, "USB\\Vid_1D4D&Pid_6003"}),
              (std::vector<std::string>{"USB\\Vid_1D4D&Pid_6003"}));
    EXPECT_EQ(plexo::boundedHardwareIds({std::string(63, 'a')}).size(), 1u);

    // 512 bytes in all: nine 60-character strings do not fit, eight do.
    const std::vector<std::string> wide(9, std::string(60, 'w'));
    EXPECT_EQ(plexo::boundedHardwareIds(wide).size(), 8u);

    // A known id beyond the bounds is not found.
    std::vector<std::string> ids(32, "x");
    ids.push_back("USB\\Vid_1D4D&Pid_6003");
    std::string text = "device d\nusb 1234:5678\n";
    for (const auto &id : ids)
        text += "hwid " + id + "\n";
    attachScenarioText(text);
    char type = 9;
    EXPECT_EQ(EnumOstrelDeviceType(&type), 2);
    EXPECT_EQ(type, 0);
}

TEST(Selection, AtMostEightCandidatesAndTheFirstWins)
{
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "device c" + std::to_string(i) + "\nname Camera " + std::to_string(i)
                + "\nusb 1d4d:6003\n";
    // A name longer than the 64-byte buffer is cut, never overrun.
    text = "device long\nname " + std::string(100, 'N') + "\nusb 1d4d:6005\n" + text;
    attachScenarioText(text);
    EXPECT_EQ(std::string(plexo::dev_target_name), std::string(63, 'N'));
    EXPECT_EQ(std::string(plexo::dev_target_path).substr(0, 21), "usb#vid_1d4d&pid_6005");
    int model = 0;
    Query_DeviceModel(&model);
    EXPECT_EQ(model, 7);
}
