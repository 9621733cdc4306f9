#include "ScenarioHarness.h"

#include "data/LevelText.h"
#include "engine/Input.h"
#include "game/GameState.h"
#include "game/GameWorld.h"
#include "game/Hero.h"
#include "game/Level.h"
#include "game/ResourceSets.h"
#include "platform/Random.h"

namespace {

// What a new game and a level start leave in the game's globals, so that every scenario starts
// from the same state.
void ResetGameState() {
    g_Score = 0;
    g_Lives = 5;
    g_WorldIndex = 0;
    g_LevelIndex = 0;
    g_GemsLeft = 0;
    g_GodMode = 0;
    g_LevelComplete = 0;
    g_GameOver = 0;
    g_RestartRequest = 0;
    g_RestartLevel = 0;
    g_ScreenFade = 100.0;
    g_CameraX = g_CameraY = 0.0;
    g_CameraTargetX = g_CameraTargetY = 0;
    g_HeroScreenOffsetX = g_HeroScreenOffsetY = 0.0;
    g_TypedKeys.fill('0');
    g_HeroSet.motion = MotionParams{};
    g_HeroSet.motion.Height = 36;
    g_HeroSet.motion.CollideRect_Width = 20;
    g_HeroSet.motion.CollideRect_Height = 30;
    g_HeroSet.motion.vx_run_ground = 2.0;
    g_HeroSet.motion.vx_run_ice = 3.0;
    g_HeroSet.motion.vy_climbup = 1.5;
    g_HeroSet.motion.vy_climbdown = 2.0;
    g_HeroSet.motion.vy_maxfall = 6.0;
    g_HeroSet.motion.vy_fall = 0.3;
    g_HeroSet.motion.vy_startfall = 1.0;
}

}  // namespace

void Scenario::SetUp() {
    RendererTest::SetUp();
    platform::SRand(kSeed);
    ResetGameState();
    g_Level.fill(0);
    g_LevelBase.fill(0);
    g_LevelMap.fill(0);
    g_ObjectLayer.fill(0);
}

void Scenario::TearDown() {
    g_GameWorld.Release();
    g_LevelObject.ReleaseTextures();
    ResetGameState();
    RendererTest::TearDown();
}

void Scenario::LoadLevel(const std::vector<std::string>& rows, int world, int column, int row) {
    g_WorldIndex = world;
    CodeGrid level{};
    CodeGrid objects{};
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& text = rows[r];
        size_t split = text.find(' ');
        std::string cells = text.substr(0, split);
        std::string gems = split == std::string::npos ? std::string() : text.substr(split + 1);
        for (size_t c = 0; c < cells.size(); ++c) {
            int code = LevelCellCode(cells[c]);
            int at = GridIndex(column + static_cast<int>(c), row + static_cast<int>(r));
            ASSERT_GE(code, 0) << "unknown level character '" << cells[c] << "' in row " << r;
            ASSERT_TRUE(InsideGrid(column + static_cast<int>(c), row + static_cast<int>(r)));
            level[at] = static_cast<uint16_t>(code);
        }
        for (size_t c = 0; c < gems.size(); ++c) {
            int code = ObjectCellCode(gems[c]);
            ASSERT_GE(code, 0) << "unknown object character '" << gems[c] << "' in row " << r;
            objects[GridIndex(column + static_cast<int>(c), row + static_cast<int>(r))] = static_cast<uint16_t>(code);
        }
    }
    g_Level = g_LevelBase = g_LevelMap = level;
    g_ObjectLayer = objects;
}

void Scenario::StartLevel() {
    g_LevelObject.InitLevel();
    if (!g_GameWorld.hero) g_GameWorld.hero = std::make_unique<Hero>();
    if (!g_GameWorld.effects) g_GameWorld.effects = std::make_unique<CommonEffects>();
    g_GameWorld.Restart();
}

void Scenario::RunFrames(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        g_FrameTime = frameTime;
        g_GameWorld.Update();
    }
}

void Scenario::Type(const std::string& word) {
    for (char key : word) Input::PushTypedChar(static_cast<unsigned char>(key));
}
