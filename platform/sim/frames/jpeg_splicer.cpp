// SPDX-License-Identifier: GPL-2.0-or-later
// Restart-interval JPEG encoding and splicing for the simulated MJPEG stream.
#include "jpeg_splicer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace kestrix::platform::sim {

namespace {
constexpr int kQuality = 85;
}

std::vector<uint8_t> JpegSplicer::encode(const uint8_t *pixels, int width, int height)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    cinfo.optimize_coding = FALSE; // the standard tables, identical for page and band
    cinfo.restart_in_rows = 1;
    cinfo.dct_method = JDCT_IFAST;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uint8_t *>(pixels) + size_t(cinfo.next_scanline) * width * 4;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> bytes(out, out + outSize);
    free(out);
    return bytes;
}

bool JpegSplicer::parse(std::vector<uint8_t> bytes, Parsed *parsed)
{
    // Walk the marker segments up to the start of scan.
    size_t i = 2;
    size_t scanStart = 0;
    while (i + 4 <= bytes.size()) {
        if (bytes[i] != 0xFF)
            return false;
        const uint8_t marker = bytes[i + 1];
        const size_t length = size_t(bytes[i + 2]) << 8 | bytes[i + 3];
        if (marker == 0xDA) {
            scanStart = i + 2 + length;
            break;
        }
        i += 2 + length;
    }
    if (scanStart == 0 || scanStart > bytes.size())
        return false;

    parsed->segments.clear();
    size_t begin = scanStart;
    for (size_t k = scanStart; k + 1 < bytes.size(); ++k) {
        if (bytes[k] != 0xFF)
            continue;
        const uint8_t next = bytes[k + 1];
        if (next == 0x00 || next == 0xFF)
            continue;
        if ((next >= 0xD0 && next <= 0xD7) || next == 0xD9) {
            parsed->segments.emplace_back(begin, k - begin);
            begin = k + 2;
            ++k;
            if (next == 0xD9)
                break;
        }
    }
    parsed->headerEnd = scanStart;
    parsed->bytes = std::move(bytes);
    return !parsed->segments.empty();
}

bool JpegSplicer::setPage(const uint8_t *pixels, int width, int height)
{
    m_width = width;
    m_band = Parsed{};
    return parse(encode(pixels, width, height), &m_page);
}

bool JpegSplicer::setBand(const uint8_t *pixels, int bandHeight)
{
    Parsed band;
    if (bandHeight % 16 != 0 || !parse(encode(pixels, m_width, bandHeight), &band)
        || band.segments.size() > m_page.segments.size())
        return false;
    m_band = std::move(band);
    return true;
}

size_t JpegSplicer::frameSize() const
{
    size_t size = m_page.headerEnd + 2 * m_page.segments.size(); // markers and EOI
    for (size_t row = 0; row < m_page.segments.size(); ++row)
        size += row < m_band.segments.size() ? m_band.segments[row].second
                                              : m_page.segments[row].second;
    return size;
}

void JpegSplicer::writeFrame(uint8_t *out) const
{
    std::memcpy(out, m_page.bytes.data(), m_page.headerEnd);
    out += m_page.headerEnd;
    const size_t rows = m_page.segments.size();
    for (size_t row = 0; row < rows; ++row) {
        const bool fromBand = row < m_band.segments.size();
        const Parsed &source = fromBand ? m_band : m_page;
        const auto [offset, length] = source.segments[row];
        std::memcpy(out, source.bytes.data() + offset, length);
        out += length;
        *out++ = 0xFF;
        *out++ = row + 1 < rows ? uint8_t(0xD0 + row % 8) : 0xD9;
    }
}

} // namespace kestrix::platform::sim
