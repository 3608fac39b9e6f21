// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a call that used to hang on a thread of its own and fails the test when it has not
// returned within a generous bound (a hang, not a speed measure).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

template <typename Call>
auto boundedCall(const char *what, Call call, std::chrono::seconds bound = std::chrono::seconds(30))
{
    using Result = decltype(call());
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    std::thread([promise, call] { promise->set_value(call()); }).detach();
    if (future.wait_for(bound) != std::future_status::ready) {
        ADD_FAILURE() << what << " did not return within " << bound.count() << " s";
        std::fflush(nullptr);
        std::_Exit(1); // the call is stuck for good, possibly holding the library's lock
    }
    return future.get();
}
