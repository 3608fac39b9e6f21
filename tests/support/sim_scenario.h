// SPDX-License-Identifier: GPL-2.0-or-later
// Installs a simulated bus for one test: a shipped scenario by name, or scenario text.
#pragma once

#include "platform/platform.h"
#include "platform/sim.h"
#include "sim/sim_bus.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Sets PLEXO_SIM_SOCKET to "none", then loads the named scenario. Ownership of the bus passes to
// the platform; the caller gets only an unowned pointer.
inline kestrix::platform::sim::SimBus *installScenario(const std::string &name)
{
    setenv("PLEXO_SIM_SOCKET", "none", 1);
    auto bus = kestrix::platform::sim::SimBus::load(name, nullptr);
    auto *raw = bus.get();
    kestrix::platform::setBus(std::move(bus));
    return raw;
}

// On a parse error it adds a non-fatal test failure with the parser's message and returns null,
// leaving the installed bus as it was.
inline kestrix::platform::sim::SimBus *installScenarioText(const std::string &text)
{
    kestrix::platform::sim::Scenario scenario;
    std::string error;
    if (!kestrix::platform::sim::parseScenario(text, &scenario, &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto bus = std::make_unique<kestrix::platform::sim::SimBus>(std::move(scenario));
    auto *raw = bus.get();
    kestrix::platform::setBus(std::move(bus));
    return raw;
}
