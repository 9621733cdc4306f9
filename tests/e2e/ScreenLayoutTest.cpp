// The generated pictures against the places the game draws them and the texts on them: the Esc
// panel's plates at the rows its buttons stand on, "press any key" inside its band through the
// level-complete and game-over panels' swing, the level map of a whole 40 x 30 level inside its
// frame with its two texts clear of it, the menu's page arrows and the flying messages' letters,
// a picture for every default pack, and the key's hint clear of the key it announces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/LevelPack.h"
#include "engine/GlyphTable.h"
#include "engine/ResourceArchive.h"
#include "engine/UnicodeIni.h"
#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/level/Level.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/IniFile.h"

namespace {

namespace fs = std::filesystem;

class ScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        fs::current_path(QM_GAME_DIR);
        CloseArchives();
    }
    void TearDown() override {
        CloseArchives();
        fs::current_path(previous);
    }

    static platform::Image Picture(const std::string& path) {
        std::vector<uint8_t> bytes;
        platform::Image image;
        EXPECT_TRUE(ReadResource(path, bytes) && platform::DecodeImage(bytes.data(), bytes.size(), path, image))
            << path;
        return image;
    }
    static GlyphTable Font(const std::string& path) {
        std::vector<uint8_t> bytes;
        GlyphTable table;
        EXPECT_TRUE(ReadResource(path, bytes) && ParseGlyphTable(bytes.data(), bytes.size(), table)) << path;
        return table;
    }
    static int Width(const GlyphTable& font, const std::u16string& text) {
        int width = 0;
        for (char16_t c : text)
            for (const Glyph& glyph : font.glyphs)
                if (glyph.character == c) {
                    width += glyph.advance;
                    break;
                }
        return width;
    }
    // The picture's pixel under a screen point when it is drawn centred on (cx, cy) at `scale`;
    // 0 (transparent) outside it.
    static uint32_t Under(const platform::Image& image, double cx, double cy, double scale, double x, double y) {
        const int px = static_cast<int>(std::floor((x - cx) / scale + image.width / 2.0));
        const int py = static_cast<int>(std::floor((y - cy) / scale + image.height / 2.0));
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) return 0;
        return image.argb[static_cast<size_t>(py) * image.width + px];
    }
    static int Lightness(uint32_t argb) { return ((argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF)) / 3; }

    fs::path previous;
};

// The panels' "press any key" and button captions are white on the dark plates set into light stone.
constexpr int kPlate = 110, kStone = 150;

TEST_F(ScreenLayoutTest, TheEscPanelsButtonsEachHaveAPlateWithStoneBetweenThem) {
    const platform::Image panel = Picture("Data\\Game\\Interface\\Panel_Esc.dds");
    const GlyphTable font = Font("data\\menu\\fonts\\button_font.ufpt");
    const std::u16string captions[] = {u"Continue", u"Restart level", u"Level map", u"Help", u"Main menu"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const int y = 220 + 30 * k, half = Width(font, captions[k]) / 2;
        // The capitals (16 high) and the caption's ends lie on the plate.
        for (int dy : {-9, 0, 9}) {
            for (int dx : {-half - 4, 0, half + 4})
                EXPECT_LT(Lightness(Under(panel, 400, 268, 1.0, 400 + dx, y + dy)), kPlate) << dx << ", " << dy;
        }
        if (k < 4) {
            EXPECT_GT(Lightness(Under(panel, 400, 268, 1.0, 400, y + 15)), kStone) << "the gap below";
        }
    }
}

TEST_F(ScreenLayoutTest, PressAnyKeyStaysInItsBandWhileTheResultPanelsSwing) {
    const GlyphTable font = Font("data\\menu\\fonts\\button_font.ufpt");
    const int half = Width(font, u"PRESS ANY KEY") / 2;
    struct Case {
        const char* picture;
        int textY;
    };
    for (const Case& c : {Case{"Data\\Game\\Interface\\Panel_LC.dds", 335}, Case{"Data\\Game\\Interface\\Panel_GO.dds", 330}}) {
        SCOPED_TRACE(c.picture);
        const platform::Image panel = Picture(c.picture);
        // The panel swings about (400, 268) while the text, scaled alike, stays centred on its own
        // y: from half size (the panel half opaque) to the largest overshoot of the opening.
        for (double scale = 0.5; scale <= 1.25; scale += 0.05)
            for (double dy : {-10.0, 10.0})
                for (double dx : {-half - 4.0, 0.0, half + 4.0})
                    EXPECT_LT(Lightness(Under(panel, 400, 268, scale, 400 + dx * scale, c.textY + dy * scale)), kPlate)
                        << "scale " << scale << " at " << dx << ", " << dy;
    }
}

TEST_F(ScreenLayoutTest, AWholeLevelMapLiesInsideItsFrameWithItsTextsClearOfIt) {
    const std::string surfaces = "Data\\Config\\MenuSurfaces.ini";
    const int levX = platform::IniGetInt("LevPos", "Xpos", 600, surfaces);
    const int levY = platform::IniGetInt("LevPos", "Ypos", 600, surfaces);
    const platform::Image frame = Picture("data\\menu\\surfaces\\panel_level_preview.dds");
    const GlyphTable button = Font("data\\menu\\fonts\\button_font.ufpt"), title = Font("data\\menu\\fonts\\title_font.ufpt");
    // In play the preview is drawn 107 left and 23 up, the frame centred on (393, 268); on the
    // level-choice page at LevPos, the frame's top-left corner at "PanelLevelPreview".
    struct Place {
        const char* where;
        int left, top;
        double frameX, frameY;
    };
    const int frameX = platform::IniGetInt("PanelLevelPreview", "Xpos", 600, surfaces);
    const int frameY = platform::IniGetInt("PanelLevelPreview", "Ypos", 600, surfaces);
    for (const Place& p : {Place{"level map", levX - 107, levY - 23, 393, 268},
                           Place{"level choice", levX, levY, frameX + frame.width / 2.0, frameY + frame.height / 2.0}}) {
        SCOPED_TRACE(p.where);
        // Every corner cell of the 400 x 300 map lies on the frame's dark window.
        for (int x : {p.left, p.left + 399})
            for (int y : {p.top, p.top + 299}) {
                const uint32_t under = Under(frame, p.frameX, p.frameY, 1.0, x + 0.5, y + 0.5);
                EXPECT_EQ(under >> 24, 0xFFu) << x << ", " << y;
                EXPECT_LT(Lightness(under), 60) << x << ", " << y;
            }
    }
    // "PRESS ANY KEY" (centred on y 443) below the map, the caption (y 85) above it.
    EXPECT_GE(443 - button.cellHeight / 2 + 8, levY - 23 + 300) << "the text's capitals start below the map";
    EXPECT_LE(85 + title.cellHeight / 2 - 8, levY - 23) << "the caption ends above the map";
}

TEST_F(ScreenLayoutTest, ThePageArrowsAreHitEightPixelsBesideTheirMiddle) {
    const GlyphTable font = Font("data\\menu\\fonts\\button_font.ufpt");
    for (char16_t arrow : {u'\u25C0', u'\u25B6'}) {
        SCOPED_TRACE(static_cast<int>(arrow));
        const int width = Width(font, std::u16string(1, arrow));
        // The hit box: (int)(x - w / 2) < x + 8 < (int)(x + w / 2), and as high as a cell.
        EXPECT_LT(8, width / 2);
        EXPECT_LT(8, font.cellHeight / 2);
    }
}

TEST_F(ScreenLayoutTest, TheMessageLettersAllAdvanceAlike) {
    const GlyphTable font = Font("Data\\Game\\Interface\\Message.ufpt");
    ASSERT_FALSE(font.glyphs.empty());
    for (const Glyph& glyph : font.glyphs) EXPECT_EQ(glyph.advance, font.glyphs[0].advance) << int(glyph.character);
}

TEST_F(ScreenLayoutTest, EveryDefaultPackHasItsPicture) {
    int packs = 0;
    for (const char* folder : {"kids", "standard"})
        for (const auto& entry : fs::directory_iterator(fs::path(QM_FIXTURES) / "../../content/levels" / folder)) {
            if (entry.path().extension() != ".txt") continue;
            ++packs;
            const std::string picture = std::string("packs\\") + folder + "\\" + entry.path().stem().string() + ".dds";
            EXPECT_EQ(Picture(picture).width, 160) << picture;
        }
    EXPECT_GT(packs, 0);
}

// The key shows when the last gem is taken, and its hint flies to the middle of the screen at the
// same moment: with the camera on the hero at any gem of the level, the hint's letters leave the
// key in sight.
TEST_F(ScreenLayoutTest, TheKeysHintLeavesTheKeyInSight) {
    const GlyphTable font = Font("Data\\Game\\Interface\\Message.ufpt");
    const int width = Width(font, WithoutLineEnd(GetUnicodeProfileString("Hints", "Key", u"", "data\\config\\gamestring.ini", 256)));
    ASSERT_GT(width, 0);
    const int left = 400 - width / 2, right = 400 + width / 2;
    const int top = 300 - font.cellHeight / 2, bottom = 300 + font.cellHeight / 2;
    int keys = 0;
    for (const char* folder : {"kids", "standard"})
        for (const auto& entry : fs::directory_iterator(fs::path("packs") / folder)) {
            if (entry.path().extension() != ".qmp") continue;
            std::vector<uint8_t> bytes;
            LevelPack pack;
            ASSERT_TRUE(platform::ReadFile(entry.path().string(), bytes) && ParseLevelPack(bytes, pack));
            for (size_t i = 0; i < pack.size(); ++i) {
                const LevelRecord& level = pack[i];
                for (int c = 0; c < kGridColumns; ++c)
                    for (int r = 0; r < kGridRows; ++r) g_Level[GridIndex(c, r)] = level.level[static_cast<size_t>(r * kGridColumns + c)];
                Level::ComputeBounds();
                for (int key = 0; key < kLevelCells; ++key) {
                    if (level.level[static_cast<size_t>(key)] != cell::KeyItem) continue;
                    ++keys;
                    for (int gem = 0; gem < kLevelCells; ++gem) {
                        if (!cell::IsGem(level.objects[static_cast<size_t>(gem)])) continue;
                        // The hero's centre stands on the gem's centre; the camera puts him in the
                        // middle of the view, held inside the used area.
                        const int cameraX = std::clamp(gem % kGridColumns * kCellSize + 20 - 400, g_BoundsMinCol * kCellSize,
                                                       g_BoundsMaxCol * kCellSize - 760);
                        const int cameraY = std::clamp(gem / kGridColumns * kCellSize + 20 - 300, g_BoundsMinRow * kCellSize,
                                                       g_BoundsMaxRow * kCellSize - 560);
                        const int x = key % kGridColumns * kCellSize - cameraX, y = key / kGridColumns * kCellSize - cameraY;
                        EXPECT_FALSE(x < right && x + kCellSize > left && y < bottom && y + kCellSize > top)
                            << entry.path() << " level " << i + 1 << ": the key at column " << key % kGridColumns << ", row "
                            << key / kGridColumns << " lies under its hint with the last gem at column " << gem % kGridColumns
                            << ", row " << gem / kGridColumns;
                    }
                }
            }
        }
    EXPECT_GT(keys, 0);
}

}  // namespace
