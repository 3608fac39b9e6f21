// SPDX-License-Identifier: GPL-2.0-or-later
// Gives the library a simulated bus built from scenario text, re-running its load-time selection.
#pragma once

#include "library.h"
#include "sim/sim_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline void attachScenarioText(const std::string &text)
{
    kestrix::platform::sim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(kestrix::platform::sim::parseScenario(text, &scenario, &error)) << error;
    plexo::attachPlatform(std::make_unique<kestrix::platform::sim::SimBus>(scenario));
}
