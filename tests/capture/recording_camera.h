// SPDX-License-Identifier: GPL-2.0-or-later
// A camera for tests: records every extension-unit request and lets a firmware model answer.
#pragma once

#include "platform/camera.h"
#include "sim/firmware/firmware.h"

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

// A test Camera that records every extension-unit request, with its guid, selector, query and
// bytes as sent. It answers a request from a queue of canned answers first, then from an optional
// firmware model, else with failWith. Controls are answered from the public ranges and values
// maps, and an id with no range gives -ENOTTY. Formats are always empty and no source element is
// made. A mutex guards the maps and lists while the overrides run.
struct RecordedRequest {
    std::array<uint8_t, 16> guid;
    uint8_t selector;
    kestrix::platform::XuQuery query;
    std::vector<uint8_t> data; // as sent
};

class RecordingCamera : public kestrix::platform::Camera
{
public:
    explicit RecordingCamera(kestrix::platform::sim::Firmware *firmware = nullptr)
        : firmware_(firmware)
    {
    }

    const kestrix::platform::SourceInfo &info() const override { return info_; }
    std::vector<kestrix::platform::VideoFormat> formats() const override { return {}; }

    int queryControl(kestrix::platform::ControlId id, kestrix::platform::ControlRange *range) override
    {
        std::lock_guard lock(mutex_);
        auto it = ranges.find(id);
        if (it == ranges.end())
            return -ENOTTY;
        *range = it->second;
        return 0;
    }
    int getControl(kestrix::platform::ControlId id, kestrix::platform::ControlValue *value) override
    {
        std::lock_guard lock(mutex_);
        if (!ranges.count(id))
            return -ENOTTY;
        *value = values[id];
        return 0;
    }
    int setControl(kestrix::platform::ControlId id, const kestrix::platform::ControlValue &value) override
    {
        std::lock_guard lock(mutex_);
        if (!ranges.count(id))
            return -ENOTTY;
        values[id] = value;
        return 0;
    }

    int extensionUnit(kestrix::platform::XuRequest &request) override
    {
        {
            std::lock_guard lock(mutex_);
            RecordedRequest r;
            std::memcpy(r.guid.data(), request.guid, 16);
            r.selector = request.selector;
            r.query = request.query;
            r.data.assign(request.data, request.data + request.size);
            requests.push_back(r);
            // Canned answers go only to queries other than SetCur, first in, first out. At most
            // request.size bytes are copied, so a shorter answer leaves the rest of the buffer as
            // it was. A SetCur is recorded and then passed on.
            if (request.query != kestrix::platform::XuQuery::SetCur && !answers.empty()) {
                auto answer = answers.front();
                answers.erase(answers.begin());
                std::memcpy(request.data, answer.data(), std::min<size_t>(answer.size(), request.size));
                return 0;
            }
        }
        // This runs outside the lock, with the request already recorded. With no firmware the call
        // returns failWith, which defaults to 0, the success value these overrides use.
        return firmware_ ? firmware_->extensionUnit(request) : failWith;
    }

    GstElement *createSourceElement(const kestrix::platform::VideoFormat &) override { return nullptr; }

    // Without a firmware: each get takes the next canned answer, else failWith.
    std::vector<std::vector<uint8_t>> answers;
    int failWith = 0;
    std::vector<RecordedRequest> requests;
    std::map<kestrix::platform::ControlId, kestrix::platform::ControlRange> ranges;
    std::map<kestrix::platform::ControlId, kestrix::platform::ControlValue> values;

private:
    std::mutex mutex_;
    kestrix::platform::SourceInfo info_;
    kestrix::platform::sim::Firmware *firmware_;
};
