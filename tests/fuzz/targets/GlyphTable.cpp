// The glyph table reader with the font's drawing and layout: a unit count n, n UTF-16 units of a
// text (little-endian), then the table, which stands as "Data\Font.ufpt" for a font whose page is
// a 512 x 256 picture. The text is measured, laid out, drawn and rolled.
//
// Oracles: a table that does not read leaves the font as it was; encoding what was read and
// reading it again gives the same table, and the encoded records are the file's own; every cell
// rectangle is a whole cell; and nothing drawn samples outside the page.
#include <cmath>
#include <string>

#include "FuzzHarness.h"
#include "engine/BitmapFont.h"
#include "engine/GlyphTable.h"

namespace {

constexpr const char* kPath = "Data\\Font.ufpt";
constexpr int kPageWidth = 512, kPageHeight = 256, kPageSide = 512;

BitmapFont g_Font;

bool SameTable(const GlyphTable& a, const GlyphTable& b) {
    if (a.cellWidth != b.cellWidth || a.cellHeight != b.cellHeight || a.cellsPerRow != b.cellsPerRow ||
        a.glyphs.size() != b.glyphs.size())
        return false;
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        const Glyph &x = a.glyphs[i], &y = b.glyphs[i];
        if (x.cell != y.cell || x.character != y.character || x.advance != y.advance) return false;
    }
    return true;
}

void CheckEncoding(const std::vector<uint8_t>& file, const GlyphTable& table) {
    const std::vector<uint8_t> encoded = EncodeGlyphTable(table);
    GlyphTable again;
    QM_FUZZ_CHECK(ParseGlyphTable(encoded.data(), encoded.size(), again) && SameTable(table, again),
                  "encoding after reading gives the table back");
    QM_FUZZ_CHECK(std::equal(encoded.begin(), encoded.begin() + 4, file.begin()) &&
                      std::equal(encoded.begin() + 6, encoded.begin() + 12, file.begin() + 6) &&
                      std::equal(encoded.begin() + kGlyphTableHeaderSize, encoded.end(),
                                 file.begin() + kGlyphTableHeaderSize),
                  "the encoded header and records are the file's");
}

void CheckDrawing(const std::u16string& text) {
    const float uLimit = g_Font.page.uExtent, vLimit = g_Font.page.vExtent;
    for (const fuzz::DrawnQuad& quad : fuzz::DrawnQuads())
        for (int i = 0; i < 4; ++i)
            QM_FUZZ_CHECK(quad.u[i] >= 0.0f && quad.u[i] <= uLimit && quad.v[i] >= 0.0f && quad.v[i] <= vLimit,
                          "a glyph samples inside the page");
    std::vector<GlyphQuad> quads;
    g_Font.LayoutText(text, 10, 20, 1.5, true, quads);
    for (const GlyphQuad& quad : quads) {
        QM_FUZZ_CHECK(quad.source.right - quad.source.left == g_Font.cellWidth &&
                          quad.source.bottom - quad.source.top == g_Font.cellHeight && quad.source.left >= 0 &&
                          quad.source.top >= 0,
                      "a laid-out glyph's rectangle is a whole cell");
        QM_FUZZ_CHECK(std::isfinite(quad.x), "a glyph's place is a number");
    }
}

}  // namespace

void fuzz::SetUp() {
    StartNullDevice();
    g_Font.page.texture = TextureHandle::Adopt(
        pd3dDevice->CreateTexture(kPageSide, kPageSide, platform::PixelFormat::A8R8G8B8));
    g_Font.page.width = kPageWidth;
    g_Font.page.height = kPageHeight;
    g_Font.page.uExtent = static_cast<float>(kPageWidth) / kPageSide;
    g_Font.page.vExtent = static_cast<float>(kPageHeight) / kPageSide;
    g_Font.page.rect = Rect{0, 0, kPageWidth, kPageHeight};
}

void fuzz::Run(Input& input) {
    std::u16string text;
    for (int n = input.U8(); n > 0; --n) text += static_cast<char16_t>(input.U16());
    const std::vector<uint8_t> file = input.Rest();
    fuzz::WriteFile(kPath, file);

    g_Font.cellWidth = 7;
    g_Font.cellHeight = 5;
    g_Font.cellsPerRow = 3;
    g_Font.glyphs = {{2, u'x', 4}};
    GlyphTable table;
    const bool reads = ParseGlyphTable(file.data(), file.size(), table);
    g_Font.LoadFontData(kPath);
    if (!reads) {
        QM_FUZZ_CHECK(g_Font.cellWidth == 7 && g_Font.cellHeight == 5 && g_Font.cellsPerRow == 3 &&
                          g_Font.glyphs.size() == 1,
                      "a table that does not read leaves the font as it was");
        return;
    }
    QM_FUZZ_CHECK(g_Font.cellWidth == table.cellWidth && g_Font.cellHeight == table.cellHeight &&
                      g_Font.cellsPerRow == table.cellsPerRow && g_Font.glyphs.size() == table.glyphs.size(),
                  "the font holds the table");
    CheckEncoding(file, table);

    QM_FUZZ_CHECK(std::isfinite(g_Font.GetTextWidth(0.75, text)), "a text's width is a number");
    g_Font.BeginScene();
    g_Font.DrawText(text, 400, 300, 1.0, true, true, 0xFFFFFFFF);
    RollingText rolling;
    rolling.speed = 0.5;
    g_Font.DrawRollingText(u"0", 100, 100, rolling, 2.0, false, false, 0xFFFFFFFF);
    g_Font.DrawRollingText(text, 100, 100, rolling, 2.0, false, false, 0xFFFFFFFF);
    CheckDrawing(text);
    g_Font.EndScene();
}
