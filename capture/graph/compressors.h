// SPDX-License-Identifier: GPL-2.0-or-later
// The compressors a recording can use: encoders the AVI multiplexer takes, by friendly name.
#pragma once

#include <string>
#include <vector>

typedef struct _GstElement GstElement;

namespace plexo {

enum class CompressorKind { Video, Audio };

struct Compressor {
    std::string friendlyName; // what users pick, e.g. "JPEG image encoder"
    std::string factory;      // the GStreamer element factory, e.g. "jpegenc"
    bool automatic = false;   // the camera's own MJPEG frames when it sends them, else factory
};

// The video entry recordings use for the stored default "Microsoft Video 1"
// and for any name no longer offered.
extern const char *const kAutomaticCompressorName;

// Installed encoders whose output the AVI multiplexer accepts and that can
// run here (each tried once on a few frames, the answer kept for the
// process), sorted by name, names unique; for video the automatic entry first.
std::vector<Compressor> compressors(CompressorKind kind);

// The entry for a name compared without case; for video, an unknown name
// (the stored default "Microsoft Video 1" among them) gives the automatic
// entry. False when there is none.
bool findCompressor(CompressorKind kind, const char *friendlyName, Compressor *found);

// A new encoder (floating reference) for a compressor, with the settings
// chosen for its factory; null when it cannot be made.
GstElement *makeCompressor(const Compressor &compressor, const char *name);

// A new encoder (floating reference) for a friendly name compared without
// case, with the settings chosen for it in its configuration dialog; null
// when no such compressor is installed.
GstElement *createCompressor(CompressorKind kind, const char *friendlyName, const char *name);

// Settings applied to every later compressor of that factory: property name
// and value as text.
void setCompressorSetting(const std::string &factory, const std::string &property,
                          const std::string &value);

} // namespace plexo
