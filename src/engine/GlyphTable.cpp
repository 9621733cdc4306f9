/*
 * Converts glyph tables between file bytes and the GlyphTable struct. Parsing checks the header
 * before it touches the result, then reads as many whole records as are present. Encoding writes
 * the same fields in the same order, so a change to the layout must be made on both sides.
 */
#include "engine/GlyphTable.h"

#include <algorithm>
#include <cstdint>

#include "platform/Image.h"

namespace {

// Reading byte by byte works at any alignment and on hosts of either byte order.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void PutU16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

bool ParseGlyphTable(const uint8_t* bytes, size_t size, GlyphTable& table) {
    if (size < kGlyphTableHeaderSize || ReadU32(bytes) != kGlyphTableMagic) return false;
    const int cellWidth = ReadU16(bytes + 6), cellHeight = ReadU16(bytes + 8), cellsPerRow = ReadU16(bytes + 10);
    // No page is larger than the largest picture that loads: a row of cells wider than that, or a
    // cell taller, lies on none.
    if (cellsPerRow == 0 || int64_t{cellsPerRow} * cellWidth > platform::kMaxImageSide ||
        cellHeight > platform::kMaxImageSide)
        return false;
    // The header check above keeps this subtraction from wrapping. A 31-byte table claiming 5
    // glyphs has 15 bytes left after its header, so 2 records are read and 3 stray bytes ignored.
    size_t count = std::min<size_t>(ReadU16(bytes + 4), (size - kGlyphTableHeaderSize) / kGlyphRecordSize);
    table.cellWidth = cellWidth;
    table.cellHeight = cellHeight;
    table.cellsPerRow = cellsPerRow;
    table.glyphs.clear();
    table.glyphs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* record = bytes + kGlyphTableHeaderSize + i * kGlyphRecordSize;
        table.glyphs.push_back({ReadU16(record), static_cast<char16_t>(ReadU16(record + 2)), ReadU16(record + 4)});
    }
    return true;
}

std::vector<uint8_t> EncodeGlyphTable(const GlyphTable& table) {
    std::vector<uint8_t> out;
    out.reserve(kGlyphTableHeaderSize + table.glyphs.size() * kGlyphRecordSize);
    // Two halves, low one first, form the four little-endian bytes that ReadU32 reads back.
    PutU16(out, kGlyphTableMagic & 0xFFFF);
    PutU16(out, kGlyphTableMagic >> 16);
    PutU16(out, static_cast<unsigned>(table.glyphs.size()));
    PutU16(out, static_cast<unsigned>(table.cellWidth));
    PutU16(out, static_cast<unsigned>(table.cellHeight));
    PutU16(out, static_cast<unsigned>(table.cellsPerRow));
    // These two unused fields fill the header to its 16 bytes, where the records must begin.
    PutU16(out, 0);
    PutU16(out, 0);
    for (const Glyph& glyph : table.glyphs) {
        PutU16(out, glyph.cell);
        PutU16(out, glyph.character);
        PutU16(out, glyph.advance);
    }
    return out;
}
