// SPDX-License-Identifier: GPL-2.0-or-later
// Per-device picture state of the simulated cameras.
#include "picture_state.h"

#include <atomic>
#include <map>
#include <mutex>

namespace kestrix::platform::sim {

namespace {
std::mutex g_mutex;
std::map<std::string, PictureState> g_states;
std::atomic<uint64_t> g_generation{0};
} // namespace

void setPictureState(const std::string &deviceId, const PictureState &state)
{
    // g_mutex guards g_states. g_generation is atomic, so pictureStateGeneration reads it without
    // taking the lock.
    std::lock_guard lock(g_mutex);
    g_states[deviceId] = state;
    // The counter is bumped after the store and while the lock is held, so a reader that sees the
    // new count finds the new state in the table.
    g_generation.fetch_add(1, std::memory_order_release);
}

PictureState pictureState(const std::string &deviceId)
{
    std::lock_guard lock(g_mutex);
    auto it = g_states.find(deviceId);
    // A device that was never set gets a default PictureState. The copy is made while the lock is
    // held.
    return it == g_states.end() ? PictureState{} : it->second;
}

uint64_t pictureStateGeneration()
{
    return g_generation.load(std::memory_order_acquire);
}

} // namespace kestrix::platform::sim
