/*
 * Builds small pictures and a font page in memory, writes them to the working folder as files,
 * loads them back through the renderer and draws them in one fixed sequence of calls. Load has to
 * succeed before Draw or TextureName is of use, since both rely on the device textures it leaves
 * in the members. Draw sets the shared brightness, the blend mode and the animation frame itself
 * as it goes, so one call does not depend on the last. Release gives the textures back and belongs
 * before the device is cleaned up.
 */
#include "ReferenceScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GlyphTable.h"
#include "engine/GraphicsDevice.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Calls texel(x, y) row by row from the top, so texel (x, y) lands at index y * width + x.
template <typename Texel>
std::vector<uint32_t> Picture(int width, int height, Texel texel) {
    std::vector<uint32_t> argb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb.push_back(texel(x, y));
    return argb;
}

// The parts are not masked, so each must stay within 0 to 255 or it spills into its neighbour; the
// largest used here is 39 * 6 = 234.
uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// Columns 0-9 opaque orange, 10-19 half-transparent light blue, 20-31 transparent black: drawn in
// the glow blend, a transparent texel that got past the alpha test would blacken the target.
uint32_t CutoutTexel(int x, int) {
    if (x < 10) return 0xFFE08020u;
    if (x < 20) return 0x8040C0FFu;
    return 0;
}

// The glyphs of the font page, '#' opaque, '+' half transparent, in cells 0 to 4; cell 3 (the
// space) stays empty.
constexpr int kCellWidth = 8, kCellHeight = 10, kCellsPerRow = 4;
constexpr const char* kGlyphArt[][kCellHeight] = {
    {"..####..", ".#+..+#.", "#+....+#", "#......#", "#......#", "#...+..#", "#+...#+#", ".#+..+#.", "..####+#",
     "........"},
    {"........", "........", "........", "###.##..", "#..#..#.", "#..#..#.", "#..#..#.", "#..#..#.", "#..#..#.",
     "........"},
    {"...#....", "...#....", "...#....", "...#....", "...#....", "...+....", "........", "...#....", "........",
     "........"},
    {},
    {"........", "........", ".####...", "#+..+#..", "#....#..", "#+..+#..", ".#####..", ".....#..", "#+..+#..",
     ".####..."},
};

std::vector<uint32_t> FontPage() {
    // Two rows of four cells make a page of 32 x 20 texels, transparent until inked.
    std::vector<uint32_t> page(static_cast<size_t>(kCellsPerRow * kCellWidth) * 2 * kCellHeight, 0);
    for (int cell = 0; cell < 5; ++cell) {
        // The empty initialiser leaves null row pointers in cell 3, which the loop below would
        // read through.
        if (cell == 3) continue;
        // Cell 4 wraps to the second row: left is 4 % 4 * 8 = 0 and top is 4 / 4 * 10 = 10.
        const int left = cell % kCellsPerRow * kCellWidth, top = cell / kCellsPerRow * kCellHeight;
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x) {
                const char ink = kGlyphArt[cell][y][x];
                uint32_t& texel = page[static_cast<size_t>(top + y) * kCellsPerRow * kCellWidth + left + x];
                texel = ink == '#' ? kWhite : ink == '+' ? 0x80FFFFFFu : 0;
            }
    }
    return page;
}

GlyphTable FontTable() {
    GlyphTable table;
    table.cellWidth = kCellWidth;
    table.cellHeight = kCellHeight;
    table.cellsPerRow = kCellsPerRow;
    // Each entry gives the cell, the character and its width, which may be less than the 8 texels
    // of the cell.
    table.glyphs = {{0, u'Q', 8}, {1, u'm', 8}, {2, u'!', 4}, {3, u' ', 4}, {4, u'g', 6}};
    return table;
}

}  // namespace

bool ReferenceScene::Load() {
    const auto patternTexel = [](int x, int y) { return Rgb(x * 6, y * 6, 0x80); };
    const auto oddTexel = [](int x, int y) { return Rgb(x * 7, 0x40, y * 12); };
    const auto sheetTexel = [](int x, int y) { return Rgb(x * 15, y * 6, 0xC0); };
    const std::vector<uint8_t> table = EncodeGlyphTable(FontTable());
    // The files must exist before the loads below read them by name. The 40 x 40 and 33 x 20 sizes
    // are not powers of two, so their pictures fill only part of a texture: 40 / 64 = 0.625 is the
    // right edge in the quad list.
    if (!platform::WritePng("pattern.png", Picture(40, 40, patternTexel), 40, 40) ||
        !platform::WritePng("odd.png", Picture(33, 20, oddTexel), 33, 20) ||
        !platform::WritePng("white.png", std::vector<uint32_t>(32 * 32, kWhite), 32, 32) ||
        !platform::WritePng("cutout.png", Picture(32, 32, CutoutTexel), 32, 32) ||
        !platform::WritePng("sheet.png", Picture(16, 40, sheetTexel), 16, 40) ||
        !platform::WritePng("font.png", FontPage(), kCellsPerRow * kCellWidth, 2 * kCellHeight) ||
        !platform::ReplaceFile("font.ufpt", table))
        return false;
    // The sheet holds two frames a line in five lines, ten places of which nine are used.
    anim.NumFrames = 9;
    anim.FramesInLine = 2;
    anim.FrameWidth = 8;
    anim.FrameHeight = 8;
    anim.AnimSpeed = 2.0;
    // The counts are checked too: 40 rows cut into tiles of 16 need three tiles, the last only
    // half filled, and the glyph table has five entries.
    return renderer.LoadTexture(pattern, "pattern.png") == S_OK && renderer.LoadTexture(odd, "odd.png") == S_OK &&
           renderer.LoadTexture(white, "white.png") == S_OK && renderer.LoadTexture(cutout, "cutout.png") == S_OK &&
           renderer.LoadTextureStrip(strip, "sheet.png") == S_OK && strip.tiles.size() == 3 &&
           font.Load("font.png", "font.ufpt") == S_OK && font.glyphs.size() == 5;
}

void ReferenceScene::Release() {
    for (Texture* texture : {&pattern, &odd, &white, &cutout, &font.page}) ReleaseTexture(*texture);
    ReleaseTextureStrip(strip);
}

// Compares device texture pointers, so it works only while the scene is loaded; a strip tile gets
// its index as a suffix.
std::string ReferenceScene::TextureName(const platform::DeviceTexture* texture) const {
    const std::pair<const Texture*, const char*> named[] = {
        {&pattern, "pattern"}, {&odd, "odd"}, {&white, "white"}, {&cutout, "cutout"}, {&font.page, "font"}};
    for (const auto& [candidate, name] : named)
        if (candidate->texture.Get() == texture) return name;
    for (size_t i = 0; i < strip.tiles.size(); ++i)
        if (strip.tiles[i].Get() == texture) return "strip" + std::to_string(i);
    return "?";
}

void ReferenceScene::Draw() {
    const Float2 corner{0.0f, 0.0f}, twice{2.0f, 2.0f}, thrice{3.0f, 3.0f}, stretch{1.5f, 0.75f};
    renderer.BeginScene();
    renderer.Clear(kReferenceSceneBackground);

    // Placement and transforms.
    renderer.DrawSprite(pattern, 20, 20);
    renderer.DrawSprite(odd, 100, 40, false, true);
    // Centred, the 33-pixel width runs from x - 16 to x + 17; mirroring about x = 150 turns that
    // into 166 to 133.
    renderer.DrawSprite(odd, 150, 40, true, true);
    renderer.DrawSprite(pattern, 200, 20, false, false, kWhite, nullptr, nullptr, nullptr, nullptr, 0.6f);
    renderer.DrawSprite(pattern, 280, 30, false, false, kWhite, nullptr, nullptr, &stretch, nullptr, -0.3f, true);
    renderer.DrawSprite(pattern, 350, 20, false, false, kWhite, nullptr, nullptr, &twice, &corner);
    // Moves the two top corners 12 pixels right and leaves the bottom ones, which makes a
    // parallelogram.
    const CornerOffsets lean{12.0f, 0.0f, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    renderer.DrawSprite(pattern, 450, 20, false, false, kWhite, nullptr, nullptr, nullptr, nullptr, 0.0f, false,
                        &lean);
    const Rect part{10, 10, 30, 30};
    renderer.DrawSprite(pattern, 520, 20, false, false, kWhite, nullptr, &part);
    renderer.DrawSprite(pattern, 600, 20, true, false, kWhite, nullptr, &part, &twice, &corner);
    // On a screen 800 wide this quad spans 780 to 820, and the next one -20 to 20, so each is half
    // cut off.
    renderer.DrawSprite(pattern, 780, 20);
    renderer.DrawSprite(pattern, -20, 80);

    // Colours.
    const CornerColours corners{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, kWhite};
    const Float2 wide{3.0f, 2.0f};
    // The corner colours take the place of the single colour, which is why that can be 0.
    renderer.DrawSprite(white, 20, 140, false, false, 0, &corners, nullptr, &wide, &corner);
    renderer.SetBrightness(50.0);
    renderer.DrawSprite(pattern, 140, 140);
    // At 150 the red 0xC0 goes past 255 and is held at 0xFF, while 0x60 becomes 0x90 and 0x40
    // becomes 0x60.
    renderer.SetBrightness(150.0);
    renderer.DrawSprite(white, 190, 140, false, false, 0xFFC06040u);
    renderer.SetBrightness(100.0);
    renderer.DrawSprite(pattern, 240, 140);
    renderer.DrawSprite(white, 260, 160, false, false, 0x80FF4000u);

    // Blend pairs and the alpha test: glow over grey, then the normal blend over a picture and the
    // background.
    renderer.DrawSprite(white, 310, 140, false, false, 0xFF808080u, nullptr, nullptr, &thrice, &corner);
    pd3dDevice->SetBlend(platform::BlendMode::Glow);
    renderer.DrawSprite(cutout, 326, 156, false, false, 0xC0FFFFFFu, nullptr, nullptr, &twice, &corner);
    // The blend stays set on the device until changed, so without this the rest of the scene would
    // glow.
    pd3dDevice->SetBlend(platform::BlendMode::Normal);
    renderer.DrawSprite(pattern, 440, 150);
    renderer.DrawSprite(cutout, 420, 140, false, false, kWhite, nullptr, nullptr, &twice, &corner);

    // Animation frames: frame 5, then frame 7 after an advance of 1 time unit at its own speed.
    const Float2 four{4.0f, 4.0f};
    // Set on every call because the first DrawAnimation below moves it on to 5 + 1 * 2 = 7 after
    // drawing frame 5; the second passes 0 and leaves it there.
    anim.Frame = 5.0;
    renderer.DrawAnimation(strip, &anim, 500, 140, 1.0, true, true, -1.0, false, true, false, kWhite, nullptr,
                           &four, &corner);
    renderer.DrawAnimation(strip, &anim, 570, 156, 0.0, true, true, -1.0, true, true, true, 0xFFFFC080u, nullptr,
                           &twice);

    // Text: a character without a glyph ('z') is left out.
    font.DrawText(u"Qm! gQz", 20, 300, 1.0, false, false, 0xFFFFE080u);
    // Centred at double size: the widths 16 + 16 + 12 = 44 put the left edge at 400 - 22 = 378.
    font.DrawText(u"mQg", 400, 340, 2.0, true, true, 0xC080FF80u);
    renderer.EndScene();
}
