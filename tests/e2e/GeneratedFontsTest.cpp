// The bitmap fonts of the generated data set: their tables and pages as the game finds them (in
// the archives or the game folder, under the names it asks for), and lines of text drawn with them
// by the engine on the OpenGL device under a real display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AppWindow.h"
#include "engine/BitmapFont.h"
#include "engine/GlyphTable.h"
#include "engine/GraphicsDevice.h"
#include "engine/ResourceArchive.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/MessageBox.h"
#include "RealDeviceTest.h"

namespace {

// Runs the enclosing scope in the game folder, as the game runs, with the archives read afresh.
class InGameFolder {
public:
    InGameFolder() : m_Previous(std::filesystem::current_path()) {
        std::filesystem::current_path(QM_GAME_DIR);
        CloseArchives();
    }
    ~InGameFolder() {
        CloseArchives();
        std::filesystem::current_path(m_Previous);
    }
    InGameFolder(const InGameFolder&) = delete;
    InGameFolder& operator=(const InGameFolder&) = delete;

private:
    std::filesystem::path m_Previous;
};


bool LoadGamePicture(const std::string& path, platform::Image& image) {
    std::vector<uint8_t> bytes;
    return ReadResource(path, bytes) && platform::DecodeImage(bytes.data(), bytes.size(), path, image);
}

struct FontFiles {
    const char* table;
    std::vector<const char*> pages;
    bool numbers = false;  // the status panel's number fonts hold only what numbers need
};

// Spelled as the menu, the interface and the game resources load them.
const FontFiles kFonts[] = {
    {"data\\menu\\fonts\\button_font.ufpt",
     {"data\\menu\\fonts\\button_font.dds", "data\\menu\\fonts\\button_font_dis.dds",
      "data\\menu\\fonts\\button_font_hover.dds", "data\\menu\\fonts\\button_font_pressed.dds",
      "Data\\Menu\\Fonts\\Button_Font.dds"}},
    {"data\\menu\\fonts\\title_font.ufpt", {"data\\menu\\fonts\\title_font.dds", "Data\\Menu\\Fonts\\Title_Font.dds"}},
    {"data\\menu\\fonts\\highscorefont.ufpt", {"data\\menu\\fonts\\highscorefont.dds"}},
    {"Data\\Game\\Interface\\Message.ufpt", {"Data\\Game\\Interface\\MessageFont.dds"}},
    {"data\\game\\interface\\score.ufpt", {"Data\\Game\\Interface\\Font_Score.dds"}, true},
    {"data\\game\\interface\\num.ufpt", {"Data\\Game\\Interface\\Font_Num.dds"}, true},
};

bool CellIsEmpty(const platform::Image& page, const GlyphTable& table, uint16_t cell) {
    const int left = cell % table.cellsPerRow * table.cellWidth, top = cell / table.cellsPerRow * table.cellHeight;
    for (int y = top; y < top + table.cellHeight; ++y)
        for (int x = left; x < left + table.cellWidth; ++x)
            if (page.argb[static_cast<size_t>(y) * page.width + x] >> 24 != 0) return false;
    return true;
}

// Text fonts have a glyph for every Latin character, number fonts for the digits and the minus sign;
// no font has one for a control character, and every page is its grid of cells and no larger,
// block-compressed with soft alpha.
TEST(GeneratedFontsTest, EveryFontHasTheGlyphsOfWhatItShowsOnAPageNoLargerThanItsCells) {
    InGameFolder game;
    for (const FontFiles& font : kFonts) {
        SCOPED_TRACE(font.table);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadResource(font.table, bytes));
        GlyphTable table;
        ASSERT_TRUE(ParseGlyphTable(bytes.data(), bytes.size(), table));
        EXPECT_EQ(bytes.size(), kGlyphTableHeaderSize + table.glyphs.size() * kGlyphRecordSize);
        EXPECT_EQ(table.cellWidth % 2, 0);
        EXPECT_EQ(table.cellHeight % 2, 0);

        std::map<char16_t, Glyph> byCharacter;
        for (const Glyph& glyph : table.glyphs) {
            EXPECT_TRUE(byCharacter.emplace(glyph.character, glyph).second) << "listed twice: " << int(glyph.character);
            EXPECT_LT(glyph.cell, 1000);
            EXPECT_EQ(glyph.advance % 2, 0) << int(glyph.character);
            EXPECT_FALSE(glyph.character < 0x20 || (glyph.character >= 0x7F && glyph.character < 0xA0))
                << "control character " << int(glyph.character);
        }
        if (font.numbers) {
            EXPECT_EQ(byCharacter.size(), 11u);
            for (char16_t c : std::u16string_view(u"0123456789-"))
                EXPECT_EQ(byCharacter.count(c), 1u) << "missing " << int(c);
        } else {
            for (char16_t c = 0x20; c < 0x180; ++c) {
                if (c >= 0x7F && c < 0xA0) continue;
                EXPECT_EQ(byCharacter.count(c), 1u) << "missing " << int(c);
            }
            for (char16_t c : {u'€', u'‚', u'ƒ', u'„', u'…', u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'™'})
                EXPECT_EQ(byCharacter.count(c), 1u) << "missing " << int(c);
        }

        const int rows = static_cast<int>((table.glyphs.size() + table.cellsPerRow - 1) / table.cellsPerRow);
        for (const char* path : font.pages) {
            SCOPED_TRACE(path);
            platform::Image page;
            ASSERT_TRUE(LoadGamePicture(path, page));
            EXPECT_EQ(page.format, platform::PixelFormat::DXT5);
            EXPECT_EQ(page.width, table.cellsPerRow * table.cellWidth);
            EXPECT_EQ(page.height, rows * table.cellHeight);
            for (const Glyph& glyph : table.glyphs)
                ASSERT_LT(glyph.cell, rows * table.cellsPerRow) << int(glyph.character);
            for (char16_t c : std::u16string_view(font.numbers ? u"08" : u" Hŕ"))
                EXPECT_EQ(CellIsEmpty(page, table, byCharacter.at(c).cell), c == u' ') << int(c);
        }
    }
}

constexpr uint32_t kBackground = 0xFF203858u;
constexpr int kAloneX = 730;

struct FontLine {
    const char* page;
    const char* table;
    const char16_t* text;
    int y;
};

// One line per font face, in the spellings the menu, the interface and the game load them with.
const FontLine kLines[] = {
    {"data\\menu\\fonts\\title_font.dds", "data\\menu\\fonts\\title_font.ufpt", u"Highscores – Ñandú & Łódź", 40},
    {"data\\menu\\fonts\\button_font.dds", "data\\menu\\fonts\\button_font.ufpt", u"Play Options Help Exit", 110},
    {"data\\menu\\fonts\\button_font_hover.dds", "data\\menu\\fonts\\button_font.ufpt", u"Hover: Žluťoučký kůň", 160},
    {"data\\menu\\fonts\\button_font_pressed.dds", "data\\menu\\fonts\\button_font.ufpt", u"Pressed", 210},
    {"data\\menu\\fonts\\button_font_dis.dds", "data\\menu\\fonts\\button_font.ufpt", u"Disabled", 260},
    {"data\\menu\\fonts\\highscorefont.dds", "data\\menu\\fonts\\highscorefont.ufpt", u"1. Øyvind Ærøskøbing   12 450", 310},
    {"Data\\Game\\Interface\\MessageFont.dds", "Data\\Game\\Interface\\Message.ufpt", u"EXIT Key +500 “Bonus!”", 370},
    {"Data\\Game\\Interface\\Font_Score.dds", "data\\game\\interface\\score.ufpt", u"000120", 430},
    {"Data\\Game\\Interface\\Font_Num.dds", "data\\game\\interface\\num.ufpt", u"3175", 490},
};

class GeneratedFontsGLTest : public RealDeviceTest {
protected:
    void SetUp() override {
        RealDeviceTest::SetUp();
        if (!started) return;
        game = std::make_unique<InGameFolder>();
        StartDevice();
    }
    void TearDown() override {
        for (BitmapFont& font : fonts) ReleaseTexture(font.page);
        RealDeviceTest::TearDown();
        game.reset();
    }

    std::unique_ptr<InGameFolder> game;
    std::vector<BitmapFont> fonts = std::vector<BitmapFont>(std::size(kLines));
};

// Normal blending of a texel drawn in opaque white over the background; alpha 0 is not drawn.
uint32_t Blend(uint32_t texel) {
    const uint32_t a = texel >> 24;
    if (a == 0) return kBackground;
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = (texel >> shift) & 0xFF, d = (kBackground >> shift) & 0xFF;
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2) return false;
    return true;
}

TEST_F(GeneratedFontsGLTest, ALineOfEachFontLandsTexelForPixel) {
    for (size_t i = 0; i < std::size(kLines); ++i) {
        ASSERT_EQ(fonts[i].Load(kLines[i].page, kLines[i].table), S_OK) << kLines[i].page;
        ASSERT_FALSE(fonts[i].glyphs.empty()) << kLines[i].table;
    }
    EXPECT_TRUE(messages.empty());

    g_Renderer.BeginScene();
    g_Renderer.Clear(kBackground);
    // Each line, and its first character once more on its own at the right.
    for (size_t i = 0; i < std::size(kLines); ++i) {
        fonts[i].DrawText(kLines[i].text, 20, kLines[i].y, 1.0, false, false, 0xFFFFFFFFu);
        fonts[i].DrawText(std::u16string_view(kLines[i].text, 1), kAloneX, kLines[i].y, 1.0, false, false, 0xFFFFFFFFu);
    }
    g_Renderer.EndScene();

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(pd3dDevice->ReadBack(pixels, width, height));
    ASSERT_EQ(width, 800);
    EXPECT_TRUE(platform::WritePng(std::string(QM_TEST_OUTPUT) + "/gl-bitmap-fonts.png", pixels, width, height));

    // Drawn at whole pixels with point sampling, the lone glyph shows its cell 1:1.
    for (size_t i = 0; i < std::size(kLines); ++i) {
        SCOPED_TRACE(kLines[i].page);
        const BitmapFont& font = fonts[i];
        platform::Image page;
        ASSERT_TRUE(LoadGamePicture(kLines[i].page, page));
        const Glyph& first = *std::find_if(font.glyphs.begin(), font.glyphs.end(),
                                           [&](const Glyph& g) { return g.character == kLines[i].text[0]; });
        const Rect cell = font.CellRect(first.cell);
        const int left = kAloneX + first.advance / 2 - font.cellWidth / 2, top = kLines[i].y - font.cellHeight / 2;
        int inked = 0;
        for (int y = 0; y < font.cellHeight; ++y)
            for (int x = 0; x < font.cellWidth; ++x) {
                const uint32_t texel = page.argb[static_cast<size_t>(cell.top + y) * page.width + cell.left + x];
                const uint32_t shown = pixels[static_cast<size_t>(top + y) * width + left + x];
                inked += texel >> 24 != 0;
                ASSERT_TRUE(Near(shown, Blend(texel)))
                    << "cell pixel (" << x << ", " << y << "): " << std::hex << shown << " for texel " << texel;
            }
        EXPECT_GT(inked, 20);
    }
}

}  // namespace
