#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <algorithm>
#include <vector>

#include "LevelObjectsFixture.h"
#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/level/Level.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/Audio.h"

namespace {

using WorldGemsTest = LevelObjects;

TEST_F(WorldGemsTest, EachKindScoresItsValueAndTheLastGemPaysTheLevelBonusAndOpensTheExit) {
    LoadLevel({"S......X ..123456",
               "########"});
    g_LevelIndex = 3;
    StartLevel();
    ASSERT_EQ(g_GemsLeft, 6);
    ASSERT_EQ(g_GameWorld.gems.size(), 6u);
    RunFrames(1);
    // While gems are left the exit is not there in any grid.
    EXPECT_EQ(Cell(7, 0), cell::Empty);
    EXPECT_EQ(BaseCell(7, 0), cell::Empty);
    EXPECT_EQ(MapCell(7, 0), cell::Empty);

    const int scores[] = {100, 130, 160, 190, 220, 250};
    int expected = 0;
    for (int kind = 0; kind < 6; ++kind) {
        PutHero(2 + kind, 0);
        RunFrames(1);
        expected += scores[kind] + (kind == 5 ? 300 : 0);
        EXPECT_EQ(g_Score, expected) << "gem " << kind + 1;
        EXPECT_EQ(g_GemsLeft, 5 - kind);
        EXPECT_EQ(ObjectCell(2 + kind, 0), 0);
        EXPECT_TRUE(g_GemTaken);
    }
    // A second step on a taken gem scores nothing more.
    RunFrames(1);
    EXPECT_EQ(g_Score, expected);

    const Exit& exit = *g_GameWorld.exits[0];
    EXPECT_EQ(Cell(7, 0), cell::Exit);
    EXPECT_EQ(BaseCell(7, 0), cell::Exit);
    EXPECT_EQ(MapCell(7, 0), cell::Exit);
    EXPECT_EQ(exit.openState, 2);  // announced by the world's exit step
    RunFrames(kAppearSteps);
    EXPECT_EQ(exit.appearing, 1);
    EXPECT_GT(exit.glowScale, 0.0);
    // Taken gems shrink away and leave the list at size 0 (1 / 0.07 steps).
    RunFrames(15);
    EXPECT_TRUE(g_GameWorld.gems.empty());
}

// The last gem announces the way out in flying letters: one of the exit hints, or the key's hint
// where an exit is locked.
TEST_F(WorldGemsTest, TheLastGemShowsAnExitHintOrWithALockedExitTheKeysHint) {
    const auto savedExit = g_HintExit;
    const auto savedKey = g_HintKey;
    for (auto& hint : g_HintExit) hint = {u'A', u'B'};
    g_HintKey = {u'C'};
    UseMessageFont({{0, u'A', 10}, {1, u'B', 20}, {2, u'C', 10}});
    struct Case {
        const char* row;
        size_t letters;
    };
    for (const Case& c : {Case{"S..X ..1", 2}, Case{"S..Y ..1", 1}}) {
        g_GameWorld.letters.clear();
        LoadLevel({c.row, "####"});
        StartLevel();
        PutHero(2, 0);
        RunFrames(1);
        EXPECT_EQ(g_GemsLeft, 0) << c.row;
        EXPECT_EQ(g_GameWorld.letters.size(), c.letters) << c.row;
        g_GameWorld.Release();
    }
    g_HintExit = savedExit;
    g_HintKey = savedKey;
}

// Of the gems' sounds only the last gem's is in the bank here: taking the first gem starts no
// playback, taking the last starts one.
TEST_F(WorldGemsTest, TheLastGemPlaysItsSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    g_Sounds.clear();
    g_Sounds.resize(sounds::count);
    g_Sounds[sounds::lastgem] = std::make_unique<Sound>(QM_FIXTURES "/sound/silence-5s.ogg", 1, false);
    ASSERT_TRUE(g_Sounds[sounds::lastgem]->loaded);
    LoadLevel({"S.... ..12",
               "#####"});
    StartLevel();
    PutHero(2, 0);
    RunFrames(1);
    EXPECT_EQ(g_GemsLeft, 1);
    EXPECT_TRUE(g_SoundChannels.empty());
    PutHero(3, 0);
    RunFrames(1);
    EXPECT_EQ(g_GemsLeft, 0);
    EXPECT_EQ(g_SoundChannels.size(), 1u);
    g_Sounds.clear();
    g_SoundChannels.clear();
    platform::ShutdownAudio();
}

TEST_F(WorldGemsTest, AGemIsTakenByTheHerosPointOnlyInsideItsBox) {
    LoadLevel({"S... ..1",
               "####"});
    StartLevel();
    Hero& hero = TheHero();
    // The box is 28 x 36 round the cell's centre (100, 20): left 86, right 114, strictly inside.
    hero.SetPosition(86, 40);
    RunFrames(1);
    EXPECT_EQ(g_GemsLeft, 1);
    hero.SetPosition(114, 40);
    RunFrames(1);
    EXPECT_EQ(g_GemsLeft, 1);
    hero.SetPosition(87, 40);
    RunFrames(1);
    EXPECT_EQ(g_GemsLeft, 0);
}

// A monster drops a gem into the cell of a taken gem that is still fading: when the taken one has
// gone, the dropped one still lies in the object layer.
TEST_F(WorldGemsTest, ATakenGemLeavesItsCellToAGemDroppedThereWhileItFaded) {
    LoadLevel({"S...... ..1....",
               "#######"});
    StartLevel();
    PutHero(2, 0);
    RunFrames(1);
    ASSERT_TRUE(g_GameWorld.gems[0]->dead);
    ASSERT_EQ(ObjectCell(2, 0), 0);
    PutHero(5, 0);
    // What the monster step does with a dropped gem.
    g_ObjectLayer[GridIndex(2, 0)] = cell::GemFirst + 2;
    g_GameWorld.gems.push_back(std::make_unique<Gem>(2 * 40 + 20, 20, cell::GemFirst + 2));
    RunFrames(20);
    ASSERT_EQ(g_GameWorld.gems.size(), 1u);
    EXPECT_FALSE(g_GameWorld.gems[0]->dead);
    EXPECT_EQ(ObjectCell(2, 0), cell::GemFirst + 2);
}

TEST_F(WorldGemsTest, TheShowerGivesEachBonusPointOneOfTheDelaysAndABonusIsTakenOnlyFullyShown) {
    LoadLevel({"S.$$$.. ......1",
               "#######"});
    StartLevel();
    ASSERT_EQ(g_BonusPoints.size(), 3u);
    PutHero(6, 0);
    RunFrames(1);
    ASSERT_EQ(g_GameWorld.bonuses.size(), 3u);
    std::vector<double> delays;
    for (size_t i = 0; i < 3; ++i) {
        const Bonus& bonus = *g_GameWorld.bonuses[i];
        EXPECT_EQ(bonus.centreX, (2 + static_cast<int>(i)) * 40 + 20);
        EXPECT_EQ(bonus.posy_ground, 40);
        delays.push_back(bonus.startDelay + 1.0);  // each has waited one step already
    }
    std::sort(delays.begin(), delays.end());
    EXPECT_EQ(delays, (std::vector<double>{5.0, 10.0, 15.0}));

    // The last bonus to show: the hero stands on it while it waits and fades in.
    size_t last = 0;
    for (size_t i = 0; i < 3; ++i)
        if (g_GameWorld.bonuses[i]->startDelay > g_GameWorld.bonuses[last]->startDelay) last = i;
    Bonus& bonus = *g_GameWorld.bonuses[last];
    PutHero(2 + static_cast<int>(last), 0);
    const int score = g_Score;
    const int lives = g_Lives;
    RunFrames(14 + 18);  // the rest of its delay, then 19 of the 20 steps of its fade
    EXPECT_LT(bonus.fade, 1.0);
    EXPECT_EQ(g_Score, score);
    RunFrames(1);
    ASSERT_EQ(bonus.fade, 1.0);
    EXPECT_EQ(bonus.appearing, 0);
    if (bonus.kind == 0)
        EXPECT_EQ(g_Lives, lives + 1);
    else
        EXPECT_EQ(g_Score, score + (bonus.kind + 1) * 100);
}

TEST_F(WorldGemsTest, TheLifeBonusComesAfterTheCountdownOnceEnoughLevelsHaveStarted) {
    LoadLevel({"S"});
    StartLevel();  // a level start counts: 1 since the last life
    GameWorld& world = g_GameWorld;
    struct Step {
        int levelsSinceLife;
        int countdown;
        bool life;
    };
    // Below the threshold nothing counts down; from it every bonus counts down to the life.
    g_LifeAfterLevels = 2;
    g_LifeCountdown = 2;
    const Step steps[] = {{1, 2, false}, {1, 2, false}};
    for (const Step& step : steps) {
        world.SpawnBonus(100, 40, 0, 5);
        EXPECT_EQ(g_LevelsSinceLife, step.levelsSinceLife);
        EXPECT_EQ(g_LifeCountdown, step.countdown);
        EXPECT_EQ(world.bonuses.back()->kind == 0, step.life);
    }
    world.Restart();  // restarts count as level starts
    g_LevelObject.InitLevel();
    world.Restart();
    ASSERT_EQ(g_LevelsSinceLife, 2);
    world.SpawnBonus(100, 40, 0, 5);
    EXPECT_EQ(g_LifeCountdown, 1);
    EXPECT_NE(world.bonuses.back()->kind, 0);
    world.SpawnBonus(100, 40, 0, 5);
    EXPECT_EQ(world.bonuses.back()->kind, 0);
    EXPECT_EQ(g_LevelsSinceLife, 0);
    EXPECT_GE(g_LifeAfterLevels, 2);
    EXPECT_LE(g_LifeAfterLevels, 3);
    EXPECT_GE(g_LifeCountdown, 4);
    EXPECT_LE(g_LifeCountdown, 8);
    EXPECT_EQ(world.bonuses.back()->posy_ground, 40);
    EXPECT_EQ(world.bonuses.back()->Height, 20);

    // Score kinds are the world's three; the debug switch makes every bonus a life once the
    // levels are there.
    g_WorldIndex = 2;
    for (int i = 0; i < 20; ++i) {
        world.SpawnBonus(100, 40, 0, 5);
        EXPECT_GE(world.bonuses.back()->kind, 7);
        EXPECT_LE(world.bonuses.back()->kind, 9);
    }
    g_AllLifeBonuses = 1;
    g_LevelsSinceLife = g_LifeAfterLevels;
    world.SpawnBonus(100, 40, 0, 5);
    EXPECT_EQ(world.bonuses.back()->kind, 0);
}

TEST_F(WorldGemsTest, ABonusWaitsUnseenFadesInLivesItsTimeAndFadesOut) {
    LoadLevel({"S",
               "#"});
    StartLevel();
    Bonus& bonus = *g_GameWorld.bonuses.emplace_back(std::make_unique<Bonus>(100, 40, 0.0, 20, 10, 1));
    bonus.Init();
    EXPECT_EQ(bonus.fade, 0.0);
    RunFrames(9);
    EXPECT_EQ(bonus.fade, 0.0);
    RunFrames(20);
    EXPECT_EQ(bonus.fade, 1.0);
    // Its life (200) counts from the start; then it fades out at 0.03 a step and is gone.
    RunFrames(170);
    EXPECT_EQ(bonus.fade, 1.0);
    RunFrames(1);
    EXPECT_DOUBLE_EQ(bonus.fade, 0.97);
    RunFrames(32);
    ASSERT_EQ(g_GameWorld.bonuses.size(), 1u);
    RunFrames(1);
    EXPECT_TRUE(g_GameWorld.bonuses.empty());
}

}  // namespace

namespace {

class PlayedLevel : public LevelObjects {
protected:
    // Holds the key until the hero's column is the one given (or the frames run out).
    void HoldUntilColumn(int key, int column, int frames = 400) {
        Press(key);
        for (int i = 0; i < frames && TheHero().column != column; ++i) RunFrames(1);
        Release(key);
    }
    void RunUntilComplete(int frames = 400) {
        for (int i = 0; i < frames && !g_LevelComplete; ++i) RunFrames(1);
    }
};

TEST_F(PlayedLevel, RunningOverTheGemsOpensTheExitAndWalkingInFinishesTheLevel) {
    LoadLevel({"S.....X@ ..1.2",
               "########"}, 0, 5, 5);
    StartLevel();
    RunUntilAppeared();
    HoldUntilColumn(kKeyRight, 5 + 5);
    EXPECT_EQ(g_GemsLeft, 0);
    EXPECT_EQ(g_Score, 100 + 130);
    Press(kKeyRight);
    RunUntilComplete();
    EXPECT_EQ(g_LevelComplete, 1);
    EXPECT_EQ(TheHero().column, 5 + 6);
}

TEST_F(PlayedLevel, TheHiddenLadderCarriesTheHeroOnceItHasGrown) {
    LoadLevel({"....h.X@",
               "S...h##@ ..1",
               "########"}, 0, 5, 5);
    StartLevel();
    EXPECT_EQ(Cell(5 + 4, 6), cell::HiddenLadder);
    RunUntilAppeared();
    Press(kKeyRight);
    RunFrames(200);  // over the gem to the wall
    Release(kKeyRight);
    ASSERT_EQ(TheHero().column, 5 + 4);
    ASSERT_EQ(g_GemsLeft, 0);
    RunFrames(40);
    ASSERT_EQ(Cell(5 + 4, 5), cell::Ladder);
    Press(kKeyUp);
    RunFrames(60);
    Release(kKeyUp);
    EXPECT_LE(TheHero().posy_ground, 6 * 40);  // up from the floor of row 6
    Press(kKeyRight);
    RunUntilComplete();
    EXPECT_EQ(g_LevelComplete, 1);
}

}  // namespace
