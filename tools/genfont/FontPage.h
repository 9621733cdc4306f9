// Lays a font's characters out in a grid of equal cells and paints the glyph pages: one glyph
// table for the grid and one page per look (the faces of one font share the grid).
//
// Each glyph sits in its cell so that the cell's centre is the middle of its advance (the game
// centres the cell there) and the middle of the capital letters is the cell's middle row (the game
// draws a line centred on its y); the baseline is the same row of every cell. Advances are even and
// cells are even-sized, so text drawn at whole pixels puts every glyph on whole pixels.
//
// The cells are as small as that allows: they reach as far from the centre as the farthest ink,
// outline or shadow of any glyph, and one clear pixel more. The page is the grid of cells and no
// more, with as many cells to a row as give the smallest texture (the game makes a square of the
// next power of two of the page's larger side), and of those the smallest page.
#pragma once

#include <cstdint>
#include <vector>

#include "GlyphRaster.h"
#include "engine/GlyphTable.h"

// Geometry shared by every page of a font.
struct FontStyle {
    int outlineRadius = 0;     // pixels around the ink; 0: no outline
    int shadowOffset = 0;      // pixels right and down; 0: no shadow
    double shadowAlpha = 0.0;  // 0..1
    int advance = 0;           // every glyph's advance (even); 0: each glyph its own
};

// The colours of one page. Colours are 0xRRGGBB.
struct PageLook {
    uint32_t fillTop = 0xFFFFFF;     // at the capital letters' top
    uint32_t fillBottom = 0xFFFFFF;  // at the baseline
    uint32_t outline = 0x000000;
    double opacity = 1.0;
};

struct FontPages {
    GlyphTable table;
    int width = 0;
    int height = 0;
    std::vector<std::vector<uint32_t>> pages;  // one per look: width x height ARGB words, top row first
};

// A glyph the tool draws itself in place of the face's.
struct DrawnGlyph {
    char32_t character;
    GlyphBitmap bitmap;
};

// Cells are numbered in the order of `characters` and then of `drawn`; the capital height is that
// of the face's 'H'. Throws std::runtime_error when a character has no glyph or the grid needs more
// than 1000 cells or a page side over 4096 pixels.
FontPages PaintFont(const GlyphRaster& raster, const std::vector<char32_t>& characters, const FontStyle& style,
                    const std::vector<PageLook>& looks, const std::vector<DrawnGlyph>& drawn = {});
