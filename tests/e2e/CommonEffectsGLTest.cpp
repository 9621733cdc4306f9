// Every common effect of the generated data set drawn on the OpenGL device under a real display,
// a few sub-steps after it was spawned, over a plain backdrop: kept as a screenshot in the test
// output, and each effect leaves its mark where it was spawned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RealDeviceTest.h"
#include "engine/GraphicsDevice.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/effects/CommonEffects.h"
#include "game/resources/GameResources.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

// Cleared with and compared against as a whole 32-bit value, so the clear and the count of marks
// must share this constant.
constexpr uint32_t kBackdrop = 0xFF506070u;

class CommonEffectsGLTest : public GameFolderDeviceTest {
protected:
    // The level lists and the grids are globals that outlive the fixture, so without this the next
    // test would start with what this one left.
    void TearDown() override {
        g_GameWorld.FreeLevelLists();
        ClearGrids();
        GameFolderDeviceTest::TearDown();
    }
    static void ClearGrids() {
        g_Level.fill(0);
        g_HoleDepth.fill(0);
    }
};

TEST_F(CommonEffectsGLTest, EveryEffectIsDrawnWhereItWasSpawned) {
    g_WorldIndex = 0;
    GameResources resources;
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    EXPECT_TRUE(messages.empty());

    // A hole half dug between two bricks over a brick, for the foam.
    ClearGrids();
    for (auto [c, r] : {std::pair{2, 12}, {4, 12}, {3, 13}}) g_Level[GridIndex(c, r)] = cell::Brick;
    g_Level[GridIndex(3, 12)] = cell::HoleOpen;
    // The same depth as the 20.0 passed to the foam calls for cell 3, 12 below.
    g_HoleDepth[GridIndex(3, 12)] = 20;

    struct Spawn {
        const char* name;
        int x, y;  // where its mark is looked for
        std::function<void(CommonEffects&)> add;
    };
    // Foam is given a cell, not a point, so 140, 500 is where the mark of cell 3, 12 is looked
    // for. The 81 x 81 windows around these points do not overlap, and a new entry should keep
    // clear of the others.
    const std::vector<Spawn> spawns = {
        {"gem star", 100, 100, [](CommonEffects& e) { e.AddGemStar(100, 100); }},
        {"vortex and leaves", 250, 100, [](CommonEffects& e) { e.AddVortex(250, 100, 4); e.AddLeaves(250, 100, 4); }},
        {"teleport wave", 400, 100, [](CommonEffects& e) { e.AddTeleportWave(400, 100); }},
        {"exit wave", 550, 100, [](CommonEffects& e) { e.AddExitWave(550, 100); }},
        {"life wave", 700, 100, [](CommonEffects& e) { e.AddLifeWave(700, 100); }},
        {"dust", 250, 300, [](CommonEffects& e) { e.AddDust(250, 300); }},
        {"bomb blast", 450, 320, [](CommonEffects& e) { e.AddBombField(450, 320); e.AddSplinterIce1(450, 320); }},
        {"monster star", 650, 300, [](CommonEffects& e) { for (int i = 0; i < 6; ++i) e.AddMonsterStar(650, 300); }},
        {"hero wave", 700, 420, [](CommonEffects& e) { e.AddHeroWave(700, 420); }},
        {"hole foam", 140, 500, [](CommonEffects& e) {
             for (int side = 0; side <= 4; ++side) e.AddEdgeFoam(3, 12, 20.0, side);
             e.AddFoam(3, 12, 20.0, 0);
         }},
    };
    // Seeded before anything is spawned, so that random draws from this generator repeat from run
    // to run.
    platform::SRand(1);
    // With the camera at the origin a spawn position can also serve as the screen pixel to search
    // around.
    g_CameraX = g_CameraY = 0.0;
    CommonEffects effects;
    for (const Spawn& spawn : spawns) spawn.add(effects);
    // All effects are spawned before the first step, so each has been through the same eight
    // updates of 1.0 when the picture is taken.
    for (int i = 0; i < 8; ++i) {
        g_StepTime = 1.0;
        effects.Update();
        g_DrawPass = 0;
        effects.Render(0);
    }
    g_DrawPass = 1;
    effects.renderer.BeginScene();
    effects.renderer.Clear(kBackdrop);
    effects.Render(0);
    effects.renderer.EndScene();
    // The blend is device state and would carry over into whatever is drawn next.
    EXPECT_EQ(pd3dDevice->Blend(), platform::BlendMode::Normal);

    std::vector<uint32_t> screen;
    int width = 0, height = 0;
    // Must stop the test on failure, since the loop below indexes the pixels without a bounds
    // check.
    ASSERT_TRUE(pd3dDevice->ReadBack(screen, width, height));
    ASSERT_TRUE(platform::WritePng(std::string(QM_TEST_OUTPUT) + "/common_effects.png", screen, width, height));
    for (const Spawn& spawn : spawns) {
        int changed = 0;
        // Spawn points must lie at least 40 pixels inside the screen: the furthest window ends at
        // x 740 and the lowest at y 540, within 800 x 600.
        for (int y = spawn.y - 40; y <= spawn.y + 40; ++y)
            for (int x = spawn.x - 40; x <= spawn.x + 40; ++x) changed += screen[static_cast<size_t>(y) * width + x] != kBackdrop;
        // At least 21 of the 6561 pixels must differ; a failure names the effect and the rest are
        // still checked.
        EXPECT_GT(changed, 20) << spawn.name;
    }
    resources.ReleaseCommon();
}

}  // namespace
