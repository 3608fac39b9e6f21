// SPDX-License-Identifier: GPL-2.0-or-later
// Objects of ours that GStreamer carries from thread to thread, made visible to ThreadSanitizer.
#pragma once

// GStreamer orders a probe's data, an element's fields or a buffer's memory
// between its threads with GLib locks and atomic reference counts, which
// ThreadSanitizer cannot see in the uninstrumented libraries. Code of ours that
// GStreamer calls on such an object marks the hand-over, so that ThreadSanitizer
// orders the uses as GStreamer does; uses outside a hand-over still race.
// Without ThreadSanitizer these compile to nothing.

#if defined(__SANITIZE_THREAD__)
#define PLEXO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PLEXO_THREAD_SANITIZER 1
#endif
#endif

#ifdef PLEXO_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace kestrix::platform {

// What this thread did to `object` so far is seen by the next thread that takes it over.
inline void handOver([[maybe_unused]] const void *object)
{
#ifdef PLEXO_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(object));
#endif
}

// This thread sees what was done to `object` before each earlier hand-over.
inline void takeOver([[maybe_unused]] const void *object)
{
#ifdef PLEXO_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(object));
#endif
}

// One call of ours on a GStreamer thread: takes `object` over, hands it on at the end.
class HandedOverUse
{
public:
    explicit HandedOverUse(const void *object) : m_object(object) { takeOver(object); }
    ~HandedOverUse() { handOver(m_object); }
    HandedOverUse(const HandedOverUse &) = delete;
    HandedOverUse &operator=(const HandedOverUse &) = delete;

private:
    const void *m_object;
};

} // namespace kestrix::platform
