// The level preview of the generated data set on the OpenGL device under a real display: its
// pictures load without a message, and the first level of each world in the default packs is
// drawn in miniature (kept as a screenshot in the test output) with a tile on every solid cell
// and nothing on cells that nothing is near.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelPack.h"
#include "engine/GraphicsDevice.h"
#include "game/level/LevelPreview.h"
#include "platform/Files.h"
#include "RealDeviceTest.h"

namespace {

// Draws real levels through LevelPreview and checks the result pixel by pixel. The fixture picks
// at most one level for each of three worlds out of the pack files. The test copies each level's
// two layers into the preview, prepares and renders it, then reads the screen back. It recomputes
// where each cell should have landed and compares the colour at that cell's centre with the clear
// colour, so the drawn position is tested as well.
constexpr uint32_t kBackground = 0xFF000000u;

class LevelPreviewGLTest : public GameFolderDeviceTest {
protected:
    void TearDown() override {
        // As a member, the preview would otherwise live until the fixture's destructor, after the
        // base TearDown has run.
        preview.reset();
        GameFolderDeviceTest::TearDown();
    }

    // The first level of each world in the default packs, in pack order.
    static std::vector<LevelRecord> LevelsOfEachWorld() {
        std::vector<LevelRecord> found(3);
        std::vector<bool> have(3, false);
        std::vector<std::filesystem::path> packs;
        for (const char* folder : {"packs/standard", "packs/kids"})
            for (const auto& entry : std::filesystem::directory_iterator(folder)) packs.push_back(entry.path());
        // Directory order is unspecified, so sorting makes the choice repeatable; packs/kids now
        // comes before packs/standard.
        std::sort(packs.begin(), packs.end());
        for (const auto& path : packs) {
            std::vector<uint8_t> bytes;
            LevelPack pack;
            if (!platform::ReadFile(path.string(), bytes) || !ParseLevelPack(bytes, pack)) continue;
            for (const LevelRecord& level : pack) {
                // Worlds above 2 have no slot in the three-element vectors, and a world already
                // found keeps its first level.
                if (level.world > 2 || have[level.world]) continue;
                have[level.world] = true;
                found[level.world] = level;
            }
        }
        std::vector<LevelRecord> levels;
        // The result is in world order, and shorter than three when a world has no level.
        for (int w = 0; w < 3; ++w)
            if (have[static_cast<size_t>(w)]) levels.push_back(found[static_cast<size_t>(w)]);
        return levels;
    }

    std::unique_ptr<LevelPreview> preview = std::make_unique<LevelPreview>();
};

TEST_F(LevelPreviewGLTest, ALevelOfEachWorldIsDrawnInMiniature) {
    ASSERT_EQ(preview->Init(), S_OK);
    // The streamed front() is evaluated only on failure, when messages is not empty.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(preview->textures.size(), 132u);
    const std::vector<LevelRecord> levels = LevelsOfEachWorld();
    ASSERT_FALSE(levels.empty());
    for (const LevelRecord& level : levels) {
        SCOPED_TRACE("world " + std::to_string(level.world));
        preview->world = level.world;
        for (int r = 0; r < LevelPreview::kRows; ++r) {
            for (int c = 0; c < LevelPreview::kColumns; ++c) {
                preview->levelLayer[LevelPreview::Index(c, r)] = level.level[static_cast<size_t>(r * 40 + c)];
                preview->objectLayer[LevelPreview::Index(c, r)] = level.objects[static_cast<size_t>(r * 40 + c)];
            }
        }
        preview->CollectExits();
        preview->Prepare();
        ASSERT_GE(preview->firstColumn, 0);

        preview->BeginScene();
        preview->Clear(kBackground);
        preview->Render(-107, -23, 255);
        preview->EndScene();
        std::vector<uint32_t> screen;
        int width = 0, height = 0;
        ASSERT_TRUE(pd3dDevice->ReadBack(screen, width, height));
        // Written before the pixel checks, so a failing level still leaves its picture; world 0
        // becomes level_preview_world1.png.
        ASSERT_TRUE(platform::WritePng(std::string(QM_TEST_OUTPUT) + "/level_preview_world" +
                                           std::to_string(level.world + 1) + ".png",
                                       screen, width, height));

        const LevelPreview& p = *preview;
        // Centres the used columns among 40, with 10 pixels a cell. For columns 5 to 30, (5 - 30 +
        // 40) / 2 = 7, so column 5 is drawn in slot 7, at Xpos - 107 + 70.
        const int left = p.Xpos - 107 + 10 * ((p.firstColumn - p.lastColumn + 40) / 2 - p.firstColumn);
        const int top = p.Ypos - 23 + 10 * ((p.firstRow - p.lastRow + 30) / 2 - p.firstRow);
        // Both layers summed, 0 meaning empty; neighbours outside the grid count as empty, so
        // border cells can be tested too.
        auto code = [&](int c, int r) {
            if (c < 0 || c >= 40 || r < 0 || r >= 30) return 0;
            return level.level[static_cast<size_t>(r * 40 + c)] + level.objects[static_cast<size_t>(r * 40 + c)];
        };
        int solid = 0, bare = 0;
        for (int r = p.firstRow; r <= p.lastRow; ++r) {
            for (int c = p.firstColumn; c <= p.lastColumn; ++c) {
                const int x = left + 10 * c + 5;
                const int y = top + 10 * r + 5;
                ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height);
                const uint32_t pixel = screen[static_cast<size_t>(y) * width + x];
                const int here = level.level[static_cast<size_t>(r * 40 + c)];
                if (here >= 1 && here <= 3) {
                    EXPECT_NE(pixel, kBackground) << "solid cell " << c << ", " << r;
                    ++solid;
                }
                bool alone = true;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) alone = alone && code(c + dc, r + dr) == 0;
                if (alone) {
                    EXPECT_EQ(pixel, kBackground) << "empty cell " << c << ", " << r;
                    ++bare;
                }
            }
        }
        // Without these counts, a level with no cell of either sort would pass unchecked.
        EXPECT_GT(solid, 0);
        EXPECT_GT(bare, 0);
    }
}

}  // namespace
