// SPDX-License-Identifier: GPL-2.0-or-later
// Restart-interval JPEG encoding and splicing for the simulated MJPEG stream.
#include "jpeg_splicer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace kestrix::platform::sim {

namespace {
// Encodes pictures through libjpeg with one restart interval per MCU row, splits the scan data
// into those rows, and splices frames from a stored page and a band coded per frame. setPage
// encodes the page and takes the coder's tables from it; setBandUnits codes the band rows;
// writeHead and tail then give the header plus band rows and the page rows after the band, each
// row closed by a restart marker or the end marker. setPage must come before the band calls. The
// single quality keeps page and band on the same quantisation.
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
    // One restart interval per MCU row, so every 16-pixel row of scan data can be swapped on its
    // own.
    cinfo.restart_in_rows = 1;
    cinfo.dct_method = JDCT_IFAST;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are read top-down, 4 bytes per pixel.
        JSAMPROW row = const_cast<uint8_t *>(pixels) + size_t(cinfo.next_scanline) * width * 4;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_mem_dest allocated the output with malloc, so it is copied and then freed.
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
            // The entropy-coded data starts right after the scan header.
            scanStart = i + 2 + length;
            break;
        }
        i += 2 + length;
    }
    if (scanStart == 0 || scanStart > bytes.size())
        return false;

    parsed->segments.clear();
    size_t begin = scanStart;
    // Splits at restart and end markers; each segment is an offset and a length without the
    // marker.
    for (size_t k = scanStart; k + 1 < bytes.size(); ++k) {
        if (bytes[k] != 0xFF)
            continue;
        const uint8_t next = bytes[k + 1];
        // A stuffed zero and a fill byte belong to the data and do not split it.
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
    // Everything before the scan data, the header that every frame reuses.
    parsed->headerEnd = scanStart;
    parsed->bytes = std::move(bytes);
    return !parsed->segments.empty();
}

bool JpegSplicer::setPage(const uint8_t *pixels, int width, int height)
{
    m_width = width;
    m_band = Parsed{};
    // The band and the cached tail belong to the old page and are dropped with it.
    m_tail.reset();
    return parse(encode(pixels, width, height), &m_page)
           && m_coder.setTables(m_page.bytes.data(), m_page.headerEnd);
}

bool JpegSplicer::setBand(const uint8_t *pixels, int bandHeight)
{
    // The band must be whole 16-pixel unit rows.
    if (bandHeight % 16 != 0)
        return false;
    std::vector<CodedUnit> units;
    for (const Mcu &unit : quantisedMcus(pixels, m_width, bandHeight))
        units.push_back(m_coder.precode(unit));
    // The pointers stay valid because units does not change after this loop.
    std::vector<const CodedUnit *> pointers;
    for (const CodedUnit &unit : units)
        pointers.push_back(&unit);
    return !units.empty() && setBandUnits(pointers.data(), pointers.size());
}

bool JpegSplicer::setBandUnits(const CodedUnit *const *units, size_t count)
{
    const size_t perRow = size_t(m_width + 15) / 16;
    // Units must fill whole rows and may not outnumber the page's rows.
    if (m_width <= 0 || count % perRow != 0 || count / perRow > m_page.segments.size())
        return false;
    // The buffer only grows, so a running stream stops allocating.
    size_t bound = 0;
    // The worst case over all rows, so every encodeInterval has room.
    for (size_t row = 0; row < count / perRow; ++row)
        bound += EntropyCoder::intervalBound(units + row * perRow, perRow);
    if (m_band.bytes.size() < bound)
        m_band.bytes.resize(bound);
    m_band.segments.clear();
    size_t used = 0;
    for (size_t row = 0; row < count / perRow; ++row) {
        const size_t length =
            m_coder.encodeInterval(units + row * perRow, perRow, m_band.bytes.data() + used);
        // Each row becomes one segment and replaces the page row with the same index.
        m_band.segments.emplace_back(used, length);
        used += length;
    }
    return true;
}

namespace {
// Restart markers count 0 to 7 again and again: with 5 rows, rows 0 to 3 get 0xD0 to 0xD3 and row
// 4 gets 0xD9.
uint8_t endOfRow(size_t row, size_t rows)
{
    return row + 1 < rows ? uint8_t(0xD0 + row % 8) : 0xD9; // restart marker, or the end
}
} // namespace

// Two extra bytes per band row for its marker.
size_t JpegSplicer::headSize() const
{
    size_t size = m_page.headerEnd;
    for (const auto &segment : m_band.segments)
        size += segment.second + 2;
    return size;
}

void JpegSplicer::writeHead(uint8_t *out) const
{
    std::memcpy(out, m_page.bytes.data(), m_page.headerEnd);
    out += m_page.headerEnd;
    for (size_t row = 0; row < m_band.segments.size(); ++row) {
        const auto [offset, length] = m_band.segments[row];
        std::memcpy(out, m_band.bytes.data() + offset, length);
        out += length;
        *out++ = 0xFF;
        *out++ = endOfRow(row, m_page.segments.size());
    }
}

// Rebuilt only when the band's row count changes; a new vector is made, so frames holding the old
// pointer keep their bytes.
std::shared_ptr<const std::vector<uint8_t>> JpegSplicer::tail()
{
    const size_t from = m_band.segments.size(), rows = m_page.segments.size();
    if (m_tail && m_tailFrom == from)
        return m_tail;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    for (size_t row = from; row < rows; ++row) {
        const auto [offset, length] = m_page.segments[row];
        bytes->insert(bytes->end(), m_page.bytes.begin() + offset,
                      m_page.bytes.begin() + offset + length);
        bytes->push_back(0xFF);
        bytes->push_back(endOfRow(row, rows));
    }
    m_tail = std::move(bytes);
    m_tailFrom = from;
    return m_tail;
}

// Header, band rows and tail together, as one frame in one buffer.
size_t JpegSplicer::frameSize()
{
    return headSize() + tail()->size();
}

void JpegSplicer::writeFrame(uint8_t *out)
{
    writeHead(out);
    const auto rest = tail();
    std::memcpy(out + headSize(), rest->data(), rest->size());
}

} // namespace kestrix::platform::sim
