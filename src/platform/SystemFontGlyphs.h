// The glyphs of the system font: a bold bitmap face for ASCII 32 to 126, each in a 7 x 12 cell
// (the text's pen moves on by one cell per character).
#pragma once

namespace platform {

constexpr int kGlyphWidth = 7;
constexpr int kGlyphHeight = 12;
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 95;

// True when pixel (x, y) of the character's cell is ink; false for characters without a glyph.
bool GlyphInk(char c, int x, int y);

}  // namespace platform
