// SPDX-License-Identifier: GPL-2.0-or-later
// The capture key's shutter sound, synthesised.
#include "shutter.h"

#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

namespace {

constexpr int sampleRate = 44100;

template <typename T> void put(QByteArray &out, T value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// One mechanical click: a burst of band-limited noise over a short low thump.
void addClick(std::vector<double> &samples, double at, double loudness, uint32_t &seed)
{
    const int start = int(at * sampleRate);
    const int length = int(0.045 * sampleRate);
    double smoothed = 0;
    for (int i = 0; i < length && start + i < int(samples.size()); ++i) {
        const double t = double(i) / sampleRate;
        seed = seed * 1664525u + 1013904223u;  // fixed seed: the same file every run
        const double noise = (double(seed >> 8) / double(1u << 24)) * 2.0 - 1.0;
        smoothed += 0.45 * (noise - smoothed);  // soften the hiss
        const double crack = smoothed * std::exp(-t * 260.0);
        const double thump = std::sin(2 * M_PI * 180.0 * t) * std::exp(-t * 90.0) * 0.55;
        samples[start + i] += loudness * (crack + thump);
    }
}

} // namespace

QByteArray shutterSound()
{
    std::vector<double> samples(int(0.22 * sampleRate), 0.0);
    uint32_t seed = 20261212u;
    addClick(samples, 0.0, 0.9, seed);    // the shutter opens
    addClick(samples, 0.085, 0.7, seed);  // and closes

    QByteArray pcm;
    pcm.reserve(int(samples.size()) * 2);
    for (double s : samples) {
        const double clipped = std::fmax(-1.0, std::fmin(1.0, s));
        put<int16_t>(pcm, int16_t(std::lround(clipped * 30000)));
    }

    QByteArray wav;
    wav.append("RIFF", 4);
    put<uint32_t>(wav, uint32_t(36 + pcm.size()));
    wav.append("WAVEfmt ", 8);
    put<uint32_t>(wav, 16);
    put<uint16_t>(wav, 1);  // PCM
    put<uint16_t>(wav, 1);  // mono
    put<uint32_t>(wav, sampleRate);
    put<uint32_t>(wav, sampleRate * 2);
    put<uint16_t>(wav, 2);
    put<uint16_t>(wav, 16);
    wav.append("data", 4);
    put<uint32_t>(wav, uint32_t(pcm.size()));
    wav.append(pcm);
    return wav;
}

} // namespace art
