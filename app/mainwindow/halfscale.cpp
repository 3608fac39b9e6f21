// SPDX-License-Identifier: GPL-2.0-or-later
// Halving a 32-bit picture by averaging each 2 x 2 block.
#include "mainwindow/halfscale.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Handles output pixels fromPixel up to pixels. Each output byte is the rounded mean of four
// source bytes, e.g. 10, 11, 12 and 13 give (46 + 2) >> 2 = 12.
void halveRowScalar(const uchar *top, const uchar *bottom, uchar *out, int fromPixel, int pixels)
{
    for (int x = fromPixel; x < pixels; ++x) {
        const uchar *a = top + 8 * x;
        const uchar *b = bottom + 8 * x;
        for (int byte = 0; byte < 4; ++byte)
            out[4 * x + byte] = uchar((a[byte] + a[byte + 4] + b[byte] + b[byte + 4] + 2) >> 2);
    }
}

// Four output pixels from eight of each row, summed in 16-bit lanes.
int halveRowFast(const uchar *top, const uchar *bottom, uchar *out, int pixels)
{
    // Returns how many output pixels were written. Without SSE2 this is 0, so the scalar loop does
    // the whole row.
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    auto pairs = [&](const uchar *a, const uchar *b) {
        const __m128i ra = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
        const __m128i rb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
        // Column sums of source pixels 0 1 and 2 3.
        const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(ra, zero), _mm_unpacklo_epi8(rb, zero));
        const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(ra, zero), _mm_unpackhi_epi8(rb, zero));
        // 0 + 1 and 2 + 3, rounded and divided by four.
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
        // Each lane holds at most (1020 + 2) >> 2 = 255, so the unsigned pack that follows never
        // saturates.
        return _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
    };
    // Each pass reads 32 bytes (eight source pixels) from each row and writes 16 bytes (four
    // output pixels). The loop stops before a group that would read past the row.
    for (; x + 4 <= pixels; x += 4) {
        const __m128i first = pairs(top + 8 * x, bottom + 8 * x);
        const __m128i second = pairs(top + 8 * x + 16, bottom + 8 * x + 16);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * x), _mm_packus_epi16(first, second));
    }
#else
    Q_UNUSED(top);
    Q_UNUSED(bottom);
    Q_UNUSED(out);
    Q_UNUSED(pixels);
#endif
    return x;
}
} // namespace

void halveImage(const uchar *source, int width, int height, qsizetype sourceStride, uchar *dest,
                qsizetype destStride)
{
    const int outWidth = width / 2;
    const int outHeight = height / 2;
    for (int y = 0; y < outHeight; ++y) {
        // Output row y averages source rows 2y and 2y + 1. Since outHeight is height / 2, an odd
        // last source row is never read.
        const uchar *top = source + 2 * y * sourceStride;
        const uchar *bottom = top + sourceStride;
        uchar *out = dest + y * destStride;
        // The fast path covers a multiple of four pixels and the scalar loop finishes the rest,
        // e.g. outWidth 10 gives 8 fast and 2 scalar.
        const int done = halveRowFast(top, bottom, out, outWidth);
        halveRowScalar(top, bottom, out, done, outWidth);
    }
}
