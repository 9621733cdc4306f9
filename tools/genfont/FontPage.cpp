/*
 * Renders each face character through the raster, appends the ready-made glyphs, and sizes one
 * cell grid from all of them before any pixel is painted. Each glyph becomes a coverage mask of
 * one cell, which is grown into an outline mask, and both are coloured once per look. The glyph's
 * index ties everything together: it is the cell number in the table and gives the cell's place on
 * every page.
 */
#include "FontPage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Below this cell number every glyph lies: the game answers 1000 for "no glyph".
constexpr size_t kMaxCells = 1000;
constexpr int kMaxPageSide = 4096;

// A coverage mask of one cell, 0..1.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Mask(int w, int h) : width(w), height(h), values(static_cast<size_t>(w) * h, 0.0f) {}
    float At(int x, int y) const {
        // Reads outside the mask count as no ink, so the outline and shadow can sample past the
        // cell's edges.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return values[static_cast<size_t>(y) * width + x];
    }
    // Unlike At this checks no bounds, so writers must stay inside the cell; the grid's size sees
    // to that for the ink.
    float& operator()(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
};

// The ink grown by `radius` pixels with a soft edge one pixel wide.
Mask Dilate(const Mask& ink, int radius) {
    Mask out(ink.width, ink.height);
    // Without a radius the mask stays empty, so the outline layer later has alpha 0 and covers
    // nothing.
    if (radius <= 0) return out;
    const int reach = radius + 1;
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // With radius 2, a tap 2 pixels away weighs 1, one at (2, 2) about 0.17, and one 3
            // pixels away 0. The outline thus ends exactly `radius` pixels beyond the ink along
            // the axes, which is the margin PlanGrid reserves.
            float weight = std::clamp(static_cast<float>(radius + 1) - std::sqrt(static_cast<float>(dx * dx + dy * dy)),
                                      0.0f, 1.0f);
            if (weight > 0.0f) taps.push_back({dx, dy, weight});
        }
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            float best = 0.0f;
            // The largest tap wins rather than the sum, so coverage stays within 0..1 where
            // several ink pixels reach the same spot.
            for (const Tap& tap : taps) best = std::max(best, ink.At(x + tap.dx, y + tap.dy) * tap.weight);
            out(x, y) = best;
        }
    return out;
}

float Channel(uint32_t rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; }

uint32_t ToByte(float value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Where the cells lie: even sizes that hold every glyph with its outline, shadow and one clear
// pixel, and the baseline row.
struct Grid {
    int cellWidth = 0;
    int cellHeight = 0;
    int baseline = 0;
    int capHeight = 0;
};

// Rounds up to even, 13 to 14, so that half an advance is a whole number of pixels.
int EvenAdvance(int advance) { return (advance + 1) / 2 * 2; }
int EvenAdvance(const GlyphBitmap& glyph) { return EvenAdvance(glyph.advance); }

Grid PlanGrid(const std::vector<GlyphBitmap>& glyphs, int capHeight, const FontStyle& style) {
    // The outline reaches its radius beyond the ink on every side, the shadow its offset beyond
    // that to the right and downwards.
    const int outline = std::max(style.outlineRadius, 0);
    const int shadow = std::max(style.shadowOffset, 0);
    const int capHalf = capHeight / 2;
    int halfWidth = 0, halfHeight = 0;
    for (const GlyphBitmap& glyph : glyphs) {
        // Glyphs without ink, such as a space, need no room, so their advance must not widen the
        // cells.
        if (glyph.width == 0 || glyph.height == 0) continue;
        const int half = EvenAdvance(glyph) / 2;
        // With advance 13 (half 7), left 1, width 11, outline 2 and shadow 1, both sides reach 8
        // pixels, which makes the cell 18 wide.
        halfWidth = std::max({halfWidth, half - glyph.left + outline, glyph.left + glyph.width - half + outline + shadow});
        halfHeight =
            std::max({halfHeight, glyph.top - capHalf + outline, glyph.height - glyph.top + capHalf + outline + shadow});
    }
    Grid grid;
    grid.cellWidth = 2 * (halfWidth + 1);
    grid.cellHeight = 2 * (halfHeight + 1);
    grid.baseline = grid.cellHeight / 2 + capHalf;
    // The fill gradient divides by this height, so it must not be 0.
    grid.capHeight = std::max(capHeight, 1);
    return grid;
}

int TextureSide(int width, int height) {
    int side = 2;
    while (side < width || side < height) side *= 2;
    return side;
}

// The cells to a row that give the smallest texture, and of those the smallest page (the fewest
// cells to a row when two are equal).
int PickCellsPerRow(size_t cells, const Grid& grid) {
    // Stays 0 when no arrangement fits the page limit, which PaintFont turns into an exception.
    int best = 0;
    int64_t bestSide = 0, bestArea = 0;
    for (int perRow = 1; perRow <= kMaxPageSide / grid.cellWidth; ++perRow) {
        const int rows = static_cast<int>((cells + perRow - 1) / perRow);
        const int width = perRow * grid.cellWidth, height = rows * grid.cellHeight;
        // Too few cells to a row make the page too tall; a longer row may still fit, so the search
        // goes on.
        if (height > kMaxPageSide) continue;
        const int64_t side = TextureSide(width, height), area = int64_t{width} * height;
        // For 11 cells of 18 x 28, rows of 3, 4 and 6 all give side 128 and area 6048; the strict
        // comparison keeps the first, 3.
        if (best == 0 || side < bestSide || (side == bestSide && area < bestArea)) {
            best = perRow;
            bestSide = side;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

FontPages PaintFont(const GlyphRaster& raster, const std::vector<char32_t>& faceCharacters, const FontStyle& style,
                    const std::vector<PageLook>& looks, const std::vector<DrawnGlyph>& drawn) {
    std::vector<char32_t> characters = faceCharacters;
    std::vector<GlyphBitmap> glyphs;
    glyphs.reserve(characters.size() + drawn.size());
    for (char32_t c : characters) glyphs.push_back(raster.Render(c));
    for (const DrawnGlyph& glyph : drawn) {
        characters.push_back(glyph.character);
        glyphs.push_back(glyph.bitmap);
    }
    if (characters.size() > kMaxCells) throw std::runtime_error("too many characters for one page");
    // 'H' is rendered for its height even when it is not among the characters, as with a
    // digits-only font, so the face must have it.
    const Grid grid = PlanGrid(glyphs, raster.Render(U'H').top, style);

    FontPages font;
    const int cellsPerRow = PickCellsPerRow(characters.size(), grid);
    if (cellsPerRow == 0) throw std::runtime_error("the glyphs do not fit on one page");
    font.width = cellsPerRow * grid.cellWidth;
    font.height = static_cast<int>((characters.size() + cellsPerRow - 1) / cellsPerRow) * grid.cellHeight;
    font.table.cellWidth = grid.cellWidth;
    font.table.cellHeight = grid.cellHeight;
    font.table.cellsPerRow = cellsPerRow;
    // Zero words are fully transparent; unused cells of the last row and unpainted pixels stay
    // that way.
    font.pages.assign(looks.size(), std::vector<uint32_t>(static_cast<size_t>(font.width) * font.height, 0));

    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphBitmap& glyph = glyphs[i];
        const int advance = EvenAdvance(glyph);
        const int tableAdvance = style.advance > 0 ? EvenAdvance(style.advance) : advance;
        font.table.glyphs.push_back(
            {static_cast<uint16_t>(i), static_cast<char16_t>(characters[i]), static_cast<uint16_t>(tableAdvance)});

        // The glyph keeps its own advance's middle on the cell's middle, which is where the game
        // centres the cell, also when the table gives every glyph one advance.
        Mask fill(grid.cellWidth, grid.cellHeight);
        // In the 18-wide cell of the example in PlanGrid the ink starts at column 9 - 7 + 1 = 3
        // and its outline at 1, leaving column 0 clear. The rounding must match PlanGrid's, or ink
        // could land outside the mask.
        const int inkX = grid.cellWidth / 2 - advance / 2 + glyph.left;
        const int inkY = grid.baseline - glyph.top;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                fill(inkX + x, inkY + y) = glyph.coverage[static_cast<size_t>(y) * glyph.width + x] / 255.0f;
        // The outline also covers the ink itself, so the fill's soft edge blends into the outline
        // colour.
        const Mask outline = Dilate(fill, style.outlineRadius);

        const int originX = static_cast<int>(i % cellsPerRow) * grid.cellWidth;
        const int originY = static_cast<int>(i / cellsPerRow) * grid.cellHeight;
        for (size_t look = 0; look < looks.size(); ++look) {
            const PageLook& colours = looks[look];
            for (int y = 0; y < grid.cellHeight; ++y) {
                // Runs from 0 at the capitals' top to 1 at the baseline; accents above take the
                // top colour and descenders the bottom one.
                const float t = std::clamp(static_cast<float>(y - (grid.baseline - grid.capHeight)) / grid.capHeight,
                                           0.0f, 1.0f);
                float fillRgb[3];
                for (int c = 0; c < 3; ++c) {
                    const int shift = 16 - 8 * c;
                    fillRgb[c] = Channel(colours.fillTop, shift) * (1.0f - t) + Channel(colours.fillBottom, shift) * t;
                }
                for (int x = 0; x < grid.cellWidth; ++x) {
                    const int sx = x - style.shadowOffset, sy = y - style.shadowOffset;
                    // The fill is included because the outline mask is empty at radius 0, and the
                    // glyph should still cast a shadow.
                    const float shadow = style.shadowOffset > 0
                                             ? std::max(fill.At(sx, sy), outline.At(sx, sy)) *
                                                   static_cast<float>(style.shadowAlpha)
                                             : 0.0f;
                    // Shadow, outline and fill, each laid over the ones before (premultiplied).
                    const struct {
                        float alpha;
                        float rgb[3];
                    } layers[3] = {
                        {shadow, {0.0f, 0.0f, 0.0f}},
                        {outline.At(x, y),
                         {Channel(colours.outline, 16), Channel(colours.outline, 8), Channel(colours.outline, 0)}},
                        {fill.At(x, y), {fillRgb[0], fillRgb[1], fillRgb[2]}},
                    };
                    float alpha = 0.0f, rgb[3] = {0.0f, 0.0f, 0.0f};
                    for (const auto& layer : layers) {
                        // With shadow 0.5 under outline 0.5 and no fill, alpha becomes 0.75 and
                        // the colour sum half the outline colour.
                        for (int c = 0; c < 3; ++c) rgb[c] = layer.rgb[c] * layer.alpha + rgb[c] * (1.0f - layer.alpha);
                        alpha = layer.alpha + alpha * (1.0f - layer.alpha);
                    }
                    // Opacity scales only the stored alpha; the colours are divided by the
                    // unscaled one below, so a faded look keeps its hues.
                    const uint32_t a = ToByte(alpha * static_cast<float>(colours.opacity));
                    // This also keeps the division below from meeting an alpha of 0.
                    if (a == 0) continue;
                    uint32_t argb = a << 24;
                    for (int c = 0; c < 3; ++c) argb |= ToByte(rgb[c] / alpha) << (16 - 8 * c);
                    font.pages[look][static_cast<size_t>(originY + y) * font.width + originX + x] = argb;
                }
            }
        }
    }
    return font;
}
