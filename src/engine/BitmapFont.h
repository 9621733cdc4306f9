// Bitmap fonts: a page texture holding the glyphs in a grid of equal cells, and a glyph table
// (".ufpt") saying which cell shows which UTF-16 character and how far the pen moves after it.
// Every text the game and its menus show goes through one; each glyph is one sprite.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GlyphTable.h"
#include "engine/SpriteRenderer.h"

// The answer of BitmapFont::FindGlyph for a character without a glyph.
constexpr int kNoGlyph = 1000;

// One placed glyph of BitmapFont::LayoutText: its position and its rectangle on the page.
struct GlyphQuad {
    double x = 0.0;
    double y = 0.0;
    Rect source;
};

// The caller's state of one rolling text, kept between frames. The caller sets the speed.
struct RollingText {
    double speed = 0.0;     // progress per time unit
    double progress = 0.0;  // 0 to 1
    std::vector<std::u16string> texts;  // earlier texts, oldest first
};

class BitmapFont : public SpriteRenderer {
public:
    // Loads the page, then the glyph table when its path is not empty. The page's result.
    HRESULT Load(const std::string& pagePath, const std::string& tablePath);
    // Reads a glyph table from the archives, else from the disk (see ParseGlyphTable). A table that
    // cannot be read, whose magic is wrong or whose page has no cells per row leaves the font as it
    // was; nothing is reported.
    void LoadFontData(const std::string& path);

    // The cell of the first record of the character, or kNoGlyph.
    int FindGlyph(char16_t character) const;

    // The sum of advance x scale over the characters that have a glyph.
    double GetTextWidth(double scale, std::u16string_view text) const;
    double GetTextWidthA(double scale, const char* text) const;

    // Draws the text on one line whose vertical centre is y, from x (centred: about x).
    void DrawText(std::u16string_view text, double x, double y, double scale, bool bilinear, bool centred,
                  uint32_t colour);
    void DrawTextA(const char* text, double x, double y, double scale, bool bilinear, bool centred,
                   uint32_t colour);

    // Appends one placement per character that has a glyph; each stands at the right end of its
    // own advance.
    void LayoutText(std::u16string_view text, int x, int y, double scale, bool centred,
                    std::vector<GlyphQuad>& quads) const;

    // Draws the text with changed characters rolling in like an odometer's wheels, and advances
    // the state. While the state rolls, the characters shown are those of its newest earlier text.
    void DrawRollingText(std::u16string_view text, double x, double y, RollingText& state, double scale,
                         bool bilinear, bool centred, uint32_t colour);
    void DrawRollingTextA(const char* text, double x, double y, RollingText& state, double scale, bool bilinear,
                          bool centred, uint32_t colour);

    // The source rectangle of a cell on the page.
    Rect CellRect(int cell) const;

    Texture page;  // released by the font's owner
    int cellWidth = 0;
    int cellHeight = 0;
    int cellsPerRow = 0;
    std::vector<Glyph> glyphs;  // in file order

private:
    // The first record of the character, or null.
    const Glyph* Find(char16_t character) const;
    // One glyph centred on (x, y), its corners displaced by `offsets` when given. A cell that
    // leaves the page draws nothing.
    void DrawGlyph(const Glyph& glyph, double x, double y, double scale, bool bilinear, uint32_t colour,
                   const CornerOffsets* offsets);
};
