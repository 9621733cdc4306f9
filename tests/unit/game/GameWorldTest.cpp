/*
 * Checks how the game world cuts frames into sub-steps, runs and prunes its object lists, draws
 * its layers, starts and restarts a level, moves the camera, and takes typed cheats. Tests paint a
 * small text level, start it, then drive the global g_GameWorld through frames or direct calls.
 * Where order or step time matters, recorders are put into the world's own lists and write to one
 * log, which is compared with the expected sequence. The state under test is global, so objects
 * must be added after StartLevel and read before the world lets them go.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ScenarioHarness.h"
#include "data/Settings.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"

namespace {

// An object of a list's own type that writes what happens to it into a shared log:
// "<name>:update", "<name>:render<pass>" and the step time of each update. One that dies in its
// update is also faded out, so that lists that wait for the fade let it go too.
template <typename Base>
struct Recorder : Base {
    // The constructor arguments after the flag go unchanged to Base, so one template serves types
    // with different constructors.
    template <typename... Args>
    Recorder(std::vector<std::string>& log, std::string name, bool diesInUpdate, Args... args)
        : Base(args...), log(log), name(std::move(name)), diesInUpdate(diesInUpdate) {}
    // Base's own Update is not called, so a recorder neither moves nor reacts; only the log, the
    // step times and a requested death come out of it.
    void Update() override {
        log.push_back(name + ":update");
        steps.push_back(g_StepTime);
        if (!diesInUpdate) return;
        this->dead = 1;
        this->alpha = 0.0;
    }
    // The pass number tells the two kinds of drawing apart: 0 when a sub-step calls Render, 1 when
    // a layer is drawn through GameWorld::Render.
    void Render() override { log.push_back(name + ":render" + std::to_string(g_DrawPass)); }

    // Held by reference so that recorders in different lists share one sequence; that is what
    // makes the order between lists visible.
    std::vector<std::string>& log;
    std::string name;
    bool diesInUpdate;
    std::vector<double> steps;
};

// Arguments that make an object of the type somewhere harmless (the top-left cell).
template <typename T>
auto PlaceArgs() {
    // The first signature that fits wins, and only that branch is compiled for T. A type that fits
    // none of them must be constructible without arguments.
    if constexpr (std::is_constructible_v<T, double, double, double, int, int, int>)
        return std::tuple<double, double, double, int, int, int>(0, 0, 0, 0, 0, 0);
    else if constexpr (std::is_constructible_v<T, double, double, int>)
        return std::tuple<double, double, int>(0, 0, 0);
    else if constexpr (std::is_constructible_v<T, int, int>)
        return std::tuple<int, int>(0, 0);
    else
        return std::tuple<>();
}

class GameWorldTest : public Scenario {
protected:
    // The list owns the recorder. The returned pointer is only for looking at it and dangles once
    // the list is cleared or the object is removed as dead.
    template <typename T>
    Recorder<T>* Add(ListOf<T>& list, const std::string& name, bool diesInUpdate = false) {
        auto recorder = std::apply(
            [&](auto... args) { return std::make_unique<Recorder<T>>(log, name, diesInUpdate, args...); },
            PlaceArgs<T>());
        Recorder<T>* raw = recorder.get();
        list.push_back(std::move(recorder));
        return raw;
    }
    // gtest builds a new fixture object for each test, so the log starts empty every time.
    std::vector<std::string> log;
};

TEST_F(GameWorldTest, AFrameIsCutIntoStepsOfOneTimeUnitAndTheRest) {
    struct Case {
        double frameTime;
        std::vector<double> steps;
    };
    const Case cases[] = {
        {0.0, {0.0}},  // a paused frame still runs one step
        {0.4, {0.4}},
        {1.0, {1.0}},
        {2.0, {1.0, 1.0}},
        {2.5, {1.0, 1.0, 0.5}},
        {6.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    };
    LoadLevel({"S"});
    StartLevel();
    for (const Case& c : cases) {
        // A new recorder for each case, so that its steps hold this frame's times alone; they are
        // compared before the list is cleared.
        auto* gem = Add(g_GameWorld.gems, "gem");
        RunFrames(1, c.frameTime);
        EXPECT_EQ(gem->steps, c.steps) << c.frameTime;
        g_GameWorld.gems.clear();
    }
    auto* gem = Add(g_GameWorld.gems, "gem");
    // A tiny rest is not dropped: 1.0000001 gives a step of 1.0 and one of about 1e-7. The
    // subtraction leaves a rounding error, hence the tolerance on the second step.
    RunFrames(1, 1.0000001);
    ASSERT_EQ(gem->steps.size(), 2u);
    EXPECT_EQ(gem->steps[0], 1.0);
    EXPECT_NEAR(gem->steps[1], 1e-7, 1e-12);
}

TEST_F(GameWorldTest, AStepRunsTheListsInTheirFixedOrderEachObjectUpdatedThenAdvanced) {
    LoadLevel({"S"});
    StartLevel();
    GameWorld& world = g_GameWorld;
    // The teleport step takes the exits before the entrances.
    const std::vector<std::string> lists = {"monsters", "monsterDeaths", "gems", "exits", "tportOuts", "tportIns",
                                            "pointers", "bonuses", "items", "fakeHeroes", "traps", "bombs",
                                            "hiddenLadders"};
    // Added in reverse, so that the order seen is the world's and not the test's.
    Add(world.hiddenLadders, "hiddenLadders");
    Add(world.bombs, "bombs");
    Add(world.traps, "traps");
    Add(world.fakeHeroes, "fakeHeroes");
    Add(world.items, "items");
    Add(world.bonuses, "bonuses");
    Add(world.pointers, "pointers");
    Add(world.tportIns, "tportIns");
    Add(world.tportOuts, "tportOuts");
    Add(world.exits, "exits");
    Add(world.gems, "gems");
    Add(world.monsterDeaths, "monsterDeaths");
    Add(world.monsters, "monsters");

    RunFrames(1);

    std::vector<std::string> expected;
    // Update and render come in pairs, list by list, rather than all updates first and then all
    // renders.
    for (const std::string& name : lists) expected.insert(expected.end(), {name + ":update", name + ":render0"});
    EXPECT_EQ(log, expected);
}

TEST_F(GameWorldTest, DeadObjectsLeaveTheirListAfterTheStepTheRestKeepTheirOrder) {
    LoadLevel({"S"});
    StartLevel();
    Add(g_GameWorld.gems, "A");
    Add(g_GameWorld.gems, "B", true);
    Add(g_GameWorld.gems, "C");
    RunFrames(1);
    // B dies in its update and is still rendered in the same step; removal comes only afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"A:update", "A:render0", "B:update", "B:render0", "C:update", "C:render0"}));
    ASSERT_EQ(g_GameWorld.gems.size(), 2u);
    // The downcast holds because the level text has no gem, so Add made all the objects in this
    // list.
    EXPECT_EQ(static_cast<Recorder<Gem>&>(*g_GameWorld.gems[0]).name, "A");
    EXPECT_EQ(static_cast<Recorder<Gem>&>(*g_GameWorld.gems[1]).name, "C");
}

TEST_F(GameWorldTest, TheLayersDrawTheirListsInTheDrawPass) {
    LoadLevel({"S"});
    StartLevel();
    GameWorld& world = g_GameWorld;
    Add(world.gems, "gems");
    Add(world.monsters, "monsters");
    Add(world.exits, "exits");
    Add(world.bombs, "bombs");
    Add(world.hiddenLadders, "hiddenLadders");
    world.Render(0);
    // The order differs from the one the lists were filled in, so it is the layer's own.
    EXPECT_EQ(log, (std::vector<std::string>{"hiddenLadders:render1", "exits:render1", "monsters:render1"}));
    log.clear();
    world.Render(1);
    EXPECT_EQ(log, (std::vector<std::string>{"gems:render1", "bombs:render1"}));
    log.clear();
    world.Render(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameWorldTest, TheFadeIsABlackOverlayOverTheWholeScreen) {
    // Pairs of fade and expected alpha: 100 is a fully visible screen, 0 a black one. The alpha is
    // 255 * (100 - fade) / 100 cut to a whole number, so 50 gives 127.5 and then 127, and 99 gives
    // 2.55 and then 2.
    const std::pair<double, int> cases[] = {{0.0, 255}, {50.0, 127}, {99.0, 2}, {100.0, 0}};
    LoadLevel({"S"});
    StartLevel();
    for (auto [fade, alpha] : cases) {
        Draws().clear();
        g_ScreenFade = fade;
        g_GameWorld.Render(2);
        // At alpha 0 no overlay is submitted at all, not even a transparent one.
        if (alpha == 0) {
            EXPECT_TRUE(Draws().empty()) << fade;
            continue;
        }
        ASSERT_EQ(Draws().size(), 1u) << fade;
        // Alpha sits in the top byte and the colour bytes stay zero, which is black. The cast
        // comes before the shift because 255 << 24 does not fit a signed int.
        EXPECT_EQ(Draws()[0].vertices[0].color, static_cast<uint32_t>(alpha) << 24) << fade;
    }
}

TEST_F(GameWorldTest, TheHeroStartIsTakenFromEveryGridAndTheLaterOneWins) {
    LoadLevel({"..........",
               ".S......S.",
               "##########"}, 0, 5, 10);
    StartLevel();
    const Hero& hero = *g_GameWorld.hero;
    // The map's corner is at (5, 10), so the two starts lie in columns 6 and 13 of row 11. He
    // stands at the middle of column 13, x 540, with his feet on the bottom line of row 11, y 480.
    EXPECT_EQ(hero.posx, 13 * 40 + 20);
    EXPECT_EQ(hero.posy_ground, 12 * 40);
    // The losing start is wiped as well as the winning one, from all three level grids.
    for (int c : {6, 13}) {
        EXPECT_EQ(Cell(c, 11), cell::Empty);
        EXPECT_EQ(BaseCell(c, 11), cell::Empty);
        EXPECT_EQ(MapCell(c, 11), cell::Empty);
    }
    // The camera is on its target at once.
    EXPECT_EQ(g_CameraX, g_CameraTargetX);
    EXPECT_EQ(g_CameraY, g_CameraTargetY);
}

TEST_F(GameWorldTest, RespawnPointsJoinTheGroupOfTheirVariantAndGemsAreCounted) {
    LoadLevel({"S.q.r.r ..1..6",
               "####### ..2...."});
    StartLevel();
    // The q goes to group 0 and both r's to group 1, in column order, so the second entry is the r
    // in column 6.
    EXPECT_EQ(g_SpawnGroups[0].size(), 1u);
    ASSERT_EQ(g_SpawnGroups[1].size(), 2u);
    EXPECT_EQ(g_SpawnGroups[1][1].column, 6);
    EXPECT_EQ(g_SpawnGroups[1][1].timer, 150.0);
    EXPECT_EQ(Cell(2, 0), cell::Empty);
    // The digits 1, 6 and 2 are gems of different kinds, spread over both rows; each counts once.
    EXPECT_EQ(g_GemsLeft, 3);
    // A restart makes the level's state again from the grids as they are now.
    g_GameWorld.Restart();
    // The start emptied the q cell, so the restart finds no respawn point there and the old group
    // must not survive.
    EXPECT_TRUE(g_SpawnGroups[0].empty());
}

TEST_F(GameWorldTest, TheCameraHeadsForTheHeroInsideTheUsedArea) {
    LoadLevel({"S"}, 0, 30, 20);
    StartLevel();
    // Bounds 20..39 x 13..27 (widened round the one cell); the view cannot pass them.
    EXPECT_EQ(g_CameraTargetX, 20 * 40);
    // Centred on the hero, x would be 1220 - 400 = 820; the bounds hold it at 800.
    EXPECT_EQ(g_CameraTargetY, 13 * 40);
    // Far from its target the camera moves by at most 6.9 a time unit.
    g_CameraX = 0.0;
    g_CameraY = 600.0;
    RunFrames(1);
    EXPECT_DOUBLE_EQ(g_CameraX, 6.9);
    // Close by it eases in without passing the target.
    g_CameraX = 799.0;
    RunFrames(1);
    EXPECT_DOUBLE_EQ(g_CameraX, 799.25);
    // The hero's distance from the middle of the view: 20 with the camera on its target, plus the
    // 0.75 it still lacks, 20.75 in all.
    EXPECT_DOUBLE_EQ(g_HeroScreenOffsetX, (30 * 40 + 20 - 400 - 800) + (800 - 799.25));
}

TEST_F(GameWorldTest, CheatWordsActOnceAndOnlyWithoutDebugCheats) {
    LoadLevel({"S.... ..123"});
    StartLevel();
    ASSERT_EQ(g_GemsLeft, 3);
    Type("WALKFREE");
    RunFrames(1);
    EXPECT_EQ(g_GemsLeft, 0);
    Type("GRANTEXTRAS");
    // Two frames, so that a word left in the typed buffer would grant a second life; the count
    // goes from 5 to 6 only.
    RunFrames(2);
    EXPECT_EQ(g_Lives, 6);
    Type("MIGHTYPAWS");
    RunFrames(1);
    EXPECT_EQ(g_GodMode, 1);

    // With debug cheats on, the word is ignored and the single key L gives the life instead.
    // GRANTEXTRAS contains no L, so typing it cannot trigger that key.
    g_DebugCheats = 1;
    Type("GRANTEXTRAS");
    RunFrames(1);
    EXPECT_EQ(g_Lives, 6);
    Type("L");
    RunFrames(1);
    EXPECT_EQ(g_Lives, 7);
    // The checks above are EXPECTs, which let the test go on after a failure, so this reset of the
    // global is reached either way.
    g_DebugCheats = 0;
}

TEST_F(GameWorldTest, ReleaseLeavesAnEmptyWorldAndASecondReleaseDoesNothing) {
    // The q fills spawn group 0, so that finding it empty after Release means something.
    LoadLevel({"S.q"});
    StartLevel();
    Add(g_GameWorld.gems, "gem");
    g_GameWorld.Release();
    EXPECT_FALSE(g_GameWorld.hero);
    EXPECT_TRUE(g_GameWorld.gems.empty());
    EXPECT_TRUE(g_SpawnGroups[0].empty());
    // By now the hero is gone and the lists are empty, so this call has to cope with a world
    // already released.
    g_GameWorld.Release();
    EXPECT_FALSE(g_GameWorld.resources);
}

}  // namespace

namespace {

TEST_F(GameWorldTest, ALevelWithoutAHeroStartStillRuns) {
    LoadLevel({"....X",
               "#####"}, 0, 10, 10);
    StartLevel();
    // Each frame of 2.5 units is cut into three steps, so the world takes nine without a start
    // cell in the map.
    RunFrames(3, 2.5);
    g_GameWorld.Render(0);
    // No gem is left to hold the exit shut, yet the level must not complete by itself.
    EXPECT_EQ(g_LevelComplete, 0);
}

}  // namespace
