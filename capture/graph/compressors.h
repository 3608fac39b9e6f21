// SPDX-License-Identifier: GPL-2.0-or-later
// The compressors a recording can use: encoders the AVI multiplexer takes, by friendly name.
#pragma once

#include <string>
#include <vector>

typedef struct _GstElement GstElement;

namespace plexo {

enum class CompressorKind { Video, Audio };

struct Compressor {
    std::string friendlyName; // what users pick, e.g. "MJPEG Compressor"
    std::string factory;      // the GStreamer element factory, e.g. "jpegenc"
};

// Installed encoders whose output the AVI multiplexer accepts, sorted by name.
std::vector<Compressor> compressors(CompressorKind kind);

// A new encoder (floating reference) for a friendly name compared without
// case, with the settings chosen for it in its configuration dialog; null
// when no such compressor is installed.
GstElement *createCompressor(CompressorKind kind, const char *friendlyName, const char *name);

// Settings applied to every later compressor of that factory: property name
// and value as text.
void setCompressorSetting(const std::string &factory, const std::string &property,
                          const std::string &value);

} // namespace plexo
