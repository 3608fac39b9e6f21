// SPDX-License-Identifier: GPL-2.0-or-later
// The recording branch's elements and what its streaming threads report about it.
#pragma once

#include <gst/gst.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace plexo {

// Buffers before their gate time are dropped: the stream-start controls.
// A gate that follows another also drops what comes before the first buffer
// the other let through, so the sound starts with the picture: the AVI file
// has no start offsets, and sound recorded earlier would play ahead of it.
struct RecordingGate {
    std::atomic<GstClockTime> startAt{0};
    std::atomic<GstClockTime> firstPassed{GST_CLOCK_TIME_NONE};
    const RecordingGate *follows = nullptr;
};

// Tee[0] → queue → [decoder → converter → encoder] → multiplexer → file writer,
// and audio source → queue → converter → resampler → [encoder] → multiplexer.
struct RecordingBranch {
    GstElement *queue = nullptr;
    GstElement *codec = nullptr;
    GstElement *mux = nullptr;
    GstElement *sink = nullptr;
    GstElement *convert = nullptr;
    GstElement *decoder = nullptr;
    GstElement *audioSource = nullptr;
    GstElement *audioQueue = nullptr;
    GstElement *audioConvert = nullptr;
    GstElement *audioResample = nullptr;
    GstElement *audioCodec = nullptr;
    RecordingGate videoGate, audioGate;
    std::string path;
    ino_t inode = 0;
};

// Set on streaming threads, read by the exports: it outlives a branch, as
// errors its elements post after it left the graph are still the recording's.
struct RecordingWatch {
    // End of the file, or an error in the branch; waited for by finaliseRecording.
    std::mutex closeMutex;
    std::condition_variable closed;
    bool eosReached = false;   // under closeMutex
    bool branchFailed = false; // under closeMutex
    // Read by the gates: a failed branch swallows what the Smart Tee still
    // sends it, so its error never reaches the camera's thread and the preview goes on.
    std::atomic<bool> branchBroken{false};
    // Set when the branch's first frame reaches the multiplexer.
    std::atomic<bool> branchFlowing{false};
    // The event poll has reported this recording's failure (under the graph lock).
    bool failureReported = false;

    // The elements of the current recording, or of the last one until the
    // next start, each with a reference of its own.
    std::mutex elementsMutex;
    std::vector<GstObject *> elements;

    // The queue's own chain functions, behind the branch's firewall; set
    // before the queue is linked.
    GstPadChainFunction queueChain = nullptr;
    GstPadChainListFunction queueChainList = nullptr;
};

} // namespace plexo
