// SPDX-License-Identifier: GPL-2.0-or-later
// Small camera JPEG frames of two colours for the frame tap's tests.
#pragma once

#include <turbojpeg.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

constexpr int kWidth = 64, kHeight = 32;

struct Colour {
    uint8_t b, g, r;
};

// A frame whose top half is `top` and bottom half `bottom`, as camera JPEG.
inline std::vector<uint8_t> jpegOf(Colour top, Colour bottom)
{
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Colour c = y < kHeight / 2 ? top : bottom;
            uint8_t *p = &pixels[(size_t(y) * kWidth + x) * 4];
            p[0] = c.b, p[1] = c.g, p[2] = c.r, p[3] = 255;
        }
    tjhandle encoder = tjInitCompress();
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, pixels.data(), kWidth, kWidth * 4, kHeight, TJPF_BGRX, &jpeg, &size,
                TJSAMP_422, 95, 0);
    std::vector<uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

inline bool near(const uint8_t *pixel, Colour c)
{
    return std::abs(pixel[0] - c.b) < 12 && std::abs(pixel[1] - c.g) < 12
           && std::abs(pixel[2] - c.r) < 12;
}

inline constexpr Colour kRed{0, 0, 255}, kBlue{255, 0, 0}, kGreen{0, 255, 0};

