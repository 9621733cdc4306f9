/*
 * Turns text into glyph sprites cut from one page texture. Each drawing or measuring call looks
 * its characters up in the glyph list, skips those without a record and moves a pen by each
 * glyph's advance. The calls taking a char pointer widen the text and hand it to their UTF-16
 * counterparts. Drawing needs both a loaded page and a glyph table, while measuring and layout use
 * the table alone. Rolling text also keeps a short history in the caller's state, which every call
 * may change.
 */
#include "engine/BitmapFont.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>

#include "engine/ResourceArchive.h"
#include "engine/Timer.h"
#include "platform/AnsiCodePage.h"

namespace {

std::u16string Widen(const char* text) {
    // The pointer must not be null; the assert checks this only in builds that keep asserts.
    assert(text != nullptr);
    return platform::AnsiToUtf16(text);
}

}  // namespace

HRESULT BitmapFont::Load(const std::string& pagePath, const std::string& tablePath) {
    HRESULT result = LoadTexture(page, pagePath, nullptr);
    // The table is read even when the page failed to load, and its own outcome does not reach the
    // result.
    if (!tablePath.empty()) LoadFontData(tablePath);
    return result;
}

void BitmapFont::LoadFontData(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadResource(path, bytes)) return;
    // Parsing into a local table lets the font's cell sizes and glyphs change together, and only
    // after success.
    GlyphTable table;
    if (!ParseGlyphTable(bytes.data(), bytes.size(), table)) return;
    cellWidth = table.cellWidth;
    cellHeight = table.cellHeight;
    cellsPerRow = table.cellsPerRow;
    glyphs = std::move(table.glyphs);
}

const Glyph* BitmapFont::Find(char16_t character) const {
    // A linear search in file order, so the first of several records for one character wins. The
    // pointer refers into the list and is good only until the list changes.
    for (const Glyph& glyph : glyphs)
        if (glyph.character == character) return &glyph;
    return nullptr;
}

int BitmapFont::FindGlyph(char16_t character) const {
    const Glyph* glyph = Find(character);
    return glyph ? glyph->cell : kNoGlyph;
}

double BitmapFont::GetTextWidth(double scale, std::u16string_view text) const {
    double width = 0.0;
    for (char16_t c : text)
        if (const Glyph* glyph = Find(c)) width += glyph->advance * scale;
    return width;
}

double BitmapFont::GetTextWidthA(double scale, const char* text) const { return GetTextWidth(scale, Widen(text)); }

Rect BitmapFont::CellRect(int cell) const {
    // A font without a table has no cells per row; every glyph list is empty then.
    if (cellsPerRow <= 0) return {};
    // In 64 bits, whatever the fields hold; a side beyond the int range stands at its end, outside
    // every page.
    const auto held = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
    // With 16 cells per row and cells of 32 x 32, cell 35 is in column 3 of row 2, which gives
    // left 96, top 64, right 128 and bottom 96.
    const int64_t left = int64_t{cell % cellsPerRow} * cellWidth;
    const int64_t top = int64_t{cell / cellsPerRow} * cellHeight;
    return Rect{held(left), held(top), held(left + cellWidth), held(top + cellHeight)};
}

void BitmapFont::DrawGlyph(const Glyph& glyph, double x, double y, double scale, bool bilinear, uint32_t colour,
                           const CornerOffsets* offsets) {
    const Rect source = CellRect(glyph.cell);
    if (source.right > page.width || source.bottom > page.height) return;
    const Float2 scales = {static_cast<float>(scale), static_cast<float>(scale)};
    DrawSprite(page, x, y, false, true, colour, nullptr, &source, &scales, nullptr, 0.0f, bilinear, offsets);
}

void BitmapFont::DrawText(std::u16string_view text, double x, double y, double scale, bool bilinear, bool centred,
                          uint32_t colour) {
    if (centred) x -= GetTextWidth(scale, text) * 0.5;
    double pen = 0.0;
    for (char16_t c : text) {
        const Glyph* glyph = Find(c);
        if (!glyph) continue;
        // The sprite is placed by its centre, half an advance past the pen. The pen stays unscaled
        // and is multiplied here: at scale 2, advances of 10 and 20 put the centres at x + 10 and
        // x + 40.
        DrawGlyph(*glyph, x + (pen + glyph->advance * 0.5) * scale, y, scale, bilinear, colour, nullptr);
        pen += glyph->advance;
    }
}

void BitmapFont::DrawTextA(const char* text, double x, double y, double scale, bool bilinear, bool centred,
                           uint32_t colour) {
    DrawText(Widen(text), x, y, scale, bilinear, centred, colour);
}

void BitmapFont::LayoutText(std::u16string_view text, int x, int y, double scale, bool centred,
                            std::vector<GlyphQuad>& quads) const {
    // The width is cut to a whole number before an integer halving, so 25.8 moves x left by 12,
    // where DrawText would move it by 12.9.
    if (centred) x -= static_cast<int>(GetTextWidth(scale, text)) / 2;
    double pen = 0.0;
    for (char16_t c : text) {
        const Glyph* glyph = Find(c);
        if (!glyph) continue;
        pen += glyph->advance * scale;
        quads.push_back({x + pen, static_cast<double>(y), CellRect(glyph->cell)});
    }
}

void BitmapFont::DrawRollingText(std::u16string_view text, double x, double y, RollingText& state, double scale,
                                 bool bilinear, bool centred, uint32_t colour) {
    if (centred) x -= GetTextWidth(scale, text) * 0.5;
    double pen = 0.0;
    for (size_t i = 0; i < text.size(); ++i) {
        // With fewer than two texts held there is nothing to roll between, so the glyph is drawn
        // plainly and the given text joins the history. A fresh state is thus filled by the first
        // two glyphs drawn.
        if (state.texts.size() < 2) {
            const Glyph* glyph = Find(text[i]);
            if (!glyph) continue;
            DrawGlyph(*glyph, x + (pen + glyph->advance * 0.5) * scale, y, scale, bilinear, colour, nullptr);
            pen += glyph->advance;
            state.texts.emplace_back(text);
            continue;
        }
        const std::u16string& newest = state.texts.back();
        const std::u16string& older = state.texts[state.texts.size() - 2];
        const Glyph* shown = i < newest.size() ? Find(newest[i]) : nullptr;
        // A character without a glyph takes no room, even if the older text had one at this index.
        if (!shown) continue;
        const Glyph* leaving = i < older.size() ? Find(older[i]) : nullptr;
        const double centre = x + (pen + shown->advance * 0.5) * scale;
        // Both pointers come from the same list through Find, so equal pointers mean the same
        // character, which stands still.
        if (leaving == shown) {
            DrawGlyph(*shown, centre, y, scale, bilinear, colour, nullptr);
        } else {
            // The new glyph grows up from the baseline while the old one shrinks toward the top.
            const float lowered = static_cast<float>(-(1.0 - state.progress) * cellHeight);
            const float raised = static_cast<float>(state.progress * cellHeight);
            const CornerOffsets growing = {0.0f, lowered, 0.0f, lowered, 0.0f, 0.0f, 0.0f, 0.0f};
            DrawGlyph(*shown, centre, y, scale, bilinear, colour, &growing);
            if (leaving) {
                const CornerOffsets shrinking = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, raised, 0.0f, raised};
                DrawGlyph(*leaving, centre, y, scale, bilinear, colour, &shrinking);
            }
        }
        pen += shown->advance;
    }
    if (state.texts.size() < 2) return;
    if (state.progress < 1.0) {
        // Stopping at exactly 1 gives the finished roll one more call, drawn at full progress,
        // before the oldest text is dropped.
        state.progress = std::min(1.0, state.progress + g_FrameTime * state.speed);
    } else {
        // If this leaves one text, the next call's first drawn glyph adds the current text as the
        // newest, and a new roll starts from there.
        state.texts.erase(state.texts.begin());
        state.progress = 0.0;
    }
}

void BitmapFont::DrawRollingTextA(const char* text, double x, double y, RollingText& state, double scale,
                                  bool bilinear, bool centred, uint32_t colour) {
    DrawRollingText(Widen(text), x, y, state, scale, bilinear, centred, colour);
}
