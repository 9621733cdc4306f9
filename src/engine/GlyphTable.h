// The glyph table of a bitmap font (a ".ufpt" file): which cell of the font's page shows which
// UTF-16 character, and how far the pen moves after it.
//
// Layout, little-endian, packed: u32 magic 0x463E, u16 glyph count G, u16 cell width, u16 cell
// height, u16 cells per row of the page, two unused u16; then G records of 6 bytes: u16 cell index
// (cells numbered row by row from the page's top-left corner), u16 character, u16 advance in pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t kGlyphTableMagic = 0x463E;
constexpr size_t kGlyphTableHeaderSize = 16;
constexpr size_t kGlyphRecordSize = 6;

struct Glyph {
    uint16_t cell = 0;
    char16_t character = 0;
    uint16_t advance = 0;
};

struct GlyphTable {
    int cellWidth = 0;
    int cellHeight = 0;
    int cellsPerRow = 0;
    std::vector<Glyph> glyphs;  // in file order
};

// Reads a table from its bytes. A table that ends before its G records gives the records that are
// whole. False, with `table` untouched, when the bytes are shorter than the header, the magic is
// wrong, or its cells can lie on no page: 0 cells per row, or a row of cells wider or a cell
// taller than the largest picture that loads (platform::kMaxImageSide).
bool ParseGlyphTable(const uint8_t* bytes, size_t size, GlyphTable& table);

// The file bytes of a table (its glyph count is the number of records, at most 65535).
std::vector<uint8_t> EncodeGlyphTable(const GlyphTable& table);
