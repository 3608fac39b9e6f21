// SPDX-License-Identifier: GPL-2.0-or-later
// Quantised blocks read back through libjpeg; baseline Huffman coding of them.
#include "jpeg_blocks.h"

#include "jpeg_splicer.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace kestrix::platform::sim {

// Turns BGRx pictures into quantised 4:2:0 coefficient blocks, by encoding them with
// JpegSplicer::encode and reading the coefficients back through libjpeg, and Huffman-codes such
// blocks again into baseline scan data. EntropyCoder takes its tables from the page's JPEG header
// in setTables, so the bits it writes agree with the page. precode does all of a unit's coding
// except each component's first DC difference, which encodeInterval adds while chaining
// predictions from unit to unit within a restart interval. BitWriter packs bits most significant
// first and stuffs only for scan data. The assertion guards readMcus's memcpy of JCOEF blocks into
// int16_t units.
static_assert(sizeof(JCOEF) == sizeof(int16_t));

namespace {

// Zig-zag position to natural position.
constexpr uint8_t kNaturalOrder[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// The manager comes first, so cinfo->err can be cast back to reach the jump buffer.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default exit on error with a return to readMcus's setjmp.
void jumpOut(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorExit *>(cinfo->err)->jump, 1);
}

// The JPEG magnitude category: 5 gives 3 and 0 gives 0; zero is tested first because
// __builtin_clz(0) is undefined.
int bitLength(unsigned value)
{
    return value ? 32 - __builtin_clz(value) : 0;
}

// Bits into bytes, most significant first, into room the caller made;
// `stuffed` puts a zero byte after every 0xFF, as scan data needs.
class BitWriter
{
public:
    BitWriter(uint8_t *out, bool stuffed) : m_at(out), m_stuffed(stuffed) {}

    // count: up to 32
    void put(uint32_t bits, int count)
    {
        // The mask keeps only count bits of the value; after every call fewer than 8 bits stay
        // pending in the low end of m_bits. A count of 0 adds nothing.
        m_bits = m_bits << count | (uint64_t(bits) & ((uint64_t(1) << count) - 1));
        m_count += count;
        while (m_count >= 8) {
            m_count -= 8;
            emit(uint8_t(m_bits >> m_count));
        }
    }

    // As put(byte, 8) for each byte.
    void putBytes(const uint8_t *bytes, size_t count)
    {
        size_t i = 0;
        // Four at a time when none of the four needs stuffing: the frame's
        // whole band goes through here.
        for (; i + 4 <= count; i += 4) {
            uint32_t word;
            std::memcpy(&word, bytes + i, 4);
            // The four bytes this word would produce, shifted by the bits still pending before it.
            const uint32_t out = uint32_t((m_bits << 32 | __builtin_bswap32(word)) >> m_count);
            // ~out has a zero byte exactly where out has 0xFF, and the zero-byte test is nonzero
            // only then. Example: for 0x12FF3456, ~out is 0xED00CBA9.
            if (m_stuffed && ((~out - 0x01010101u) & out & 0x80808080u) != 0) { // a 0xFF
                // Byte by byte, so every 0xFF gets its stuffing zero.
                for (size_t k = i; k < i + 4; ++k) {
                    m_bits = m_bits << 8 | bytes[k];
                    emit(uint8_t(m_bits >> m_count));
                }
            } else {
                putWord(bytes + i);
            }
        }
        for (; i < count; ++i) {
            m_bits = m_bits << 8 | bytes[i];
            emit(uint8_t(m_bits >> m_count));
        }
    }

    // Bits waiting for a whole byte, 0 to 7.
    int pending() const { return m_count; }
    uint8_t *end() const { return m_at; }

    // A restart marker or the end follows: pad with one bits.
    void flush()
    {
        // Example: 3 pending bits are followed by 5 one bits.
        if (m_count > 0)
            put(0xFF, 8 - m_count);
    }

private:
    // Four bytes out without looking at them.
    void putWord(const uint8_t *bytes)
    {
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        m_bits = m_bits << 32 | __builtin_bswap32(word);
        // The next 32 output bits, swapped so the memcpy stores them most significant byte first.
        const uint32_t out = __builtin_bswap32(uint32_t(m_bits >> m_count));
        std::memcpy(m_at, &out, 4);
        m_at += 4;
    }

    void emit(uint8_t byte)
    {
        *m_at++ = byte;
        if (byte == 0xFF && m_stuffed)
            *m_at++ = 0x00;
    }

    uint8_t *m_at;
    bool m_stuffed;
    uint64_t m_bits = 0;
    int m_count = 0;
};

// Writes the category's code and then its bits. Example: diff 5 gives category 3 and bits 101;
// diff -3 gives category 2, and the low bits of -4 give 00.
void putDc(BitWriter &writer, const HuffmanTable &dc, int diff)
{
    const int size = bitLength(unsigned(diff < 0 ? -diff : diff));
    writer.put(dc.code[size], dc.size[size]);
    writer.put(unsigned(diff < 0 ? diff - 1 : diff), size);
}

// Codes run and size pairs in zig-zag order. Example: 20 zeros and then 3 give one run of 16 and
// symbol 0x42 with bits 11.
void putAc(BitWriter &writer, const HuffmanTable &ac, const int16_t *block)
{
    int run = 0;
    for (int k = 1; k < 64; ++k) {
        const int value = block[kNaturalOrder[k]];
        if (value == 0) {
            ++run;
            continue;
        }
        // Runs over 15 need the 16-zero symbol before the value.
        for (; run > 15; run -= 16)
            writer.put(ac.code[0xF0], ac.size[0xF0]);
        const int size = bitLength(unsigned(value < 0 ? -value : value));
        const int symbol = run << 4 | size;
        writer.put(ac.code[symbol], ac.size[symbol]);
        writer.put(unsigned(value < 0 ? value - 1 : value), size);
        run = 0;
    }
    // Trailing zeros become the end-of-block symbol.
    if (run > 0)
        writer.put(ac.code[0x00], ac.size[0x00]);
}

// Apart from the caller's vector, so nothing the error jump skips owns memory.
bool readMcus(const std::vector<uint8_t> &jpeg, int width, int height, std::vector<Mcu> *mcus)
{
    // Zeroed so jpeg_destroy_decompress after an early jump finds a defined object.
    jpeg_decompress_struct cinfo{};
    ErrorExit error{};
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOut;
    // Every libjpeg error lands here; the object is destroyed and no blocks are reported.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    jvirt_barray_ptr *arrays = jpeg_read_coefficients(&cinfo);
    // Only YCbCr with luma sampled 2x2 and both chroma 1x1 fits the Mcu layout.
    const bool layout = arrays && cinfo.num_components == 3
                        && cinfo.comp_info[0].h_samp_factor == 2
                        && cinfo.comp_info[0].v_samp_factor == 2
                        && cinfo.comp_info[1].h_samp_factor == 1
                        && cinfo.comp_info[2].h_samp_factor == 1;
    if (layout) {
        // Rounded up to whole 16x16 units: width 100 and height 40 give 7 columns and 3 rows.
        const int columns = (width + 15) / 16, rows = (height + 15) / 16;
        mcus->resize(size_t(columns) * rows);
        for (int row = 0; row < rows; ++row) {
            // Each unit row spans two luma block rows and one chroma block row.
            JBLOCKARRAY luma = cinfo.mem->access_virt_barray(j_common_ptr(&cinfo), arrays[0],
                                                             JDIMENSION(row * 2), 2, FALSE);
            JBLOCKARRAY cb = cinfo.mem->access_virt_barray(j_common_ptr(&cinfo), arrays[1],
                                                           JDIMENSION(row), 1, FALSE);
            JBLOCKARRAY cr = cinfo.mem->access_virt_barray(j_common_ptr(&cinfo), arrays[2],
                                                           JDIMENSION(row), 1, FALSE);
            for (int column = 0; column < columns; ++column) {
                int16_t *unit = (*mcus)[size_t(row) * columns + column].data();
                // Same order as Mcu: four luma blocks from top left to bottom right, then Cb and
                // Cr.
                const JCOEF *blocks[6] = {luma[0][column * 2], luma[0][column * 2 + 1],
                                          luma[1][column * 2], luma[1][column * 2 + 1],
                                          cb[0][column], cr[0][column]};
                for (const JCOEF *block : blocks) {
                    std::memcpy(unit, block, 64 * sizeof(JCOEF));
                    unit += 64;
                }
            }
        }
    }
    // Runs whether or not the layout fit, so the decompressor is always finished and destroyed.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return layout;
}

} // namespace

// Encoded with the splicer's settings, so the blocks match what the page's scan would hold.
std::vector<Mcu> quantisedMcus(const uint8_t *pixels, int width, int height)
{
    std::vector<Mcu> mcus;
    if (!readMcus(JpegSplicer::encode(pixels, width, height), width, height, &mcus))
        mcus.clear();
    return mcus;
}

bool EntropyCoder::setTables(const uint8_t *header, size_t size)
{
    std::array<bool, 2> haveDc{}, haveAc{};
    bool sampling = false, scan = false;
    // Starts past the two-byte start-of-image marker.
    for (size_t i = 2; i + 4 <= size;) {
        if (header[i] != 0xFF)
            return false;
        const uint8_t marker = header[i + 1];
        const size_t length = size_t(header[i + 2]) << 8 | header[i + 3];
        const uint8_t *p = header + i + 4, *end = header + i + 2 + length;
        // A segment running past the header ends parsing with false.
        if (length < 2 || i + 2 + length > size)
            return false;
        // One segment can hold several tables; each takes at least 17 bytes.
        if (marker == 0xC4) { // tables: class and index, 16 counts, the symbols
            while (p + 17 <= end) {
                const int tableClass = p[0] >> 4, index = p[0] & 0x0F;
                if (tableClass > 1 || index > 1)
                    return false;
                const uint8_t *counts = p + 1, *symbol = p + 17;
                HuffmanTable &table = tableClass ? m_ac[index] : m_dc[index];
                // Cleared first, so no code from an earlier table with the same class and index
                // remains.
                table = HuffmanTable{};
                unsigned code = 0;
                // Canonical codes: one more for each symbol, one bit longer for each length.
                // Example: counts 0, 1, 5 give 00 for the first symbol and 010 to 110 for the next
                // five.
                for (int bits = 1; bits <= 16; ++bits, code <<= 1) {
                    for (int n = 0; n < counts[bits - 1]; ++n, ++code, ++symbol) {
                        if (symbol >= end)
                            return false;
                        table.code[*symbol] = uint16_t(code);
                        table.size[*symbol] = uint8_t(bits);
                    }
                }
                (tableClass ? haveAc : haveDc)[index] = true;
                p = symbol;
            }
        } else if (marker == 0xC0) { // baseline frame: 3 components, 4:2:0
            // After the length: precision, height, width, then the component count and three bytes
            // per component, whose second byte is the sampling factors.
            sampling = length == 17 && p[5] == 3 && p[7] == 0x22 && p[10] == 0x11 && p[13] == 0x11;
        } else if (marker == 0xDA) {
            // Three components with two bytes each; the table byte holds DC in its high half and
            // AC in its low half.
            if (length != 12 || p[0] != 3)
                return false;
            for (int c = 0; c < 3; ++c) {
                m_dcOf[c] = p[2 + c * 2] >> 4;
                m_acOf[c] = p[2 + c * 2] & 0x0F;
                if (m_dcOf[c] > 1 || m_acOf[c] > 1 || !haveDc[m_dcOf[c]] || !haveAc[m_acOf[c]])
                    return false;
            }
            scan = true;
            // Tables after the scan header are not read, so only tables declared before it count.
            break;
        }
        i += 2 + length;
    }
    return sampling && scan;
}

// Luma covers blocks 0 to 3 and chroma only block 4 or 5, each coded as far as it can be without
// the unit before.
CodedUnit EntropyCoder::precode(const Mcu &unit) const
{
    CodedUnit coded;
    const auto block = [&](int b) { return unit.data() + b * 64; };
    for (int component = 0; component < 3; ++component) {
        const HuffmanTable &dc = m_dc[m_dcOf[component]], &ac = m_ac[m_acOf[component]];
        const int first = component == 0 ? 0 : component + 3, last = component == 0 ? 3 : first;
        // Every coefficient of four blocks at its longest code and size.
        uint8_t bytes[4 * 64 * 4];
        BitWriter writer(bytes, false);
        // The first block's DC is left out; encodeInterval writes it against the previous unit.
        putAc(writer, ac, block(first));
        for (int b = first + 1; b <= last; ++b) {
            // Luma blocks after the first are predicted from the block before them in the same
            // unit.
            putDc(writer, dc, block(b)[0] - block(b - 1)[0]);
            putAc(writer, ac, block(b));
        }
        const int partial = writer.pending();
        // The exact bit count, kept apart from the padded bytes.
        coded.restBits[component] = uint16_t((writer.end() - bytes) * 8 + partial);
        if (partial > 0)
            writer.put(0, 8 - partial); // the last byte's low bits are never read
        coded.rest[component].assign(bytes, writer.end());
        coded.firstDc[component] = block(first)[0];
        coded.lastDc[component] = block(last)[0];
        // Doubling covers every byte becoming 0xFF plus its stuffing zero; the 4 bytes hold the
        // first DC code, at most 16 plus 11 bits.
        coded.bound += 2 * (coded.rest[component].size() + 4); // with the first DC
    }
    return coded;
}

size_t EntropyCoder::intervalBound(const CodedUnit *const *units, size_t count)
{
    // The flush adds at most one padding byte.
    size_t bytes = 2; // the padding
    for (size_t u = 0; u < count; ++u)
        bytes += units[u]->bound;
    return bytes;
}

size_t EntropyCoder::encodeInterval(const CodedUnit *const *units, size_t count,
                                    uint8_t *out) const
{
    BitWriter writer(out, true);
    // Each restart interval starts its DC predictions from zero.
    int previousDc[3] = {0, 0, 0};
    for (size_t u = 0; u < count; ++u) {
        const CodedUnit &unit = *units[u];
        for (int component = 0; component < 3; ++component) {
            putDc(writer, m_dc[m_dcOf[component]], unit.firstDc[component] - previousDc[component]);
            // The next unit predicts from this unit's last block of the component.
            previousDc[component] = unit.lastDc[component];
            const uint8_t *rest = unit.rest[component].data();
            const int bits = unit.restBits[component];
            // Example: 19 bits give 2 whole bytes, then the top 3 bits of the third byte.
            writer.putBytes(rest, size_t(bits / 8));
            if (bits % 8 > 0)
                writer.put(rest[bits / 8] >> (8 - bits % 8), bits % 8);
        }
    }
    // Pads with one bits to a whole byte before the marker that follows.
    writer.flush();
    return size_t(writer.end() - out);
}

} // namespace kestrix::platform::sim
