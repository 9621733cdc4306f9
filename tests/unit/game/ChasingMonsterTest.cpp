#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/hero/HuntedPosition.h"
#include "game/monsters/MonsterSmart.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

class ChasingMonsterTest : public Scenario {
protected:
    // Runs single steps until `done` holds; the number of steps run, or -1 after `limit`.
    int RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int n = 1; n <= limit; ++n) {
            RunFrames(1);
            if (done()) return n;
        }
        return -1;
    }
    static MonsterSmart& Chaser(size_t index = 0) { return static_cast<MonsterSmart&>(Monster(index)); }

    // The hero on the left of a floor, a chasing monster on the right; the hero digs the brick to
    // his right and waits there.
    void DigAndWait(const std::string& row2 = "@S..0..............@") {
        LoadLevel({"@@@@@@@@@@@@@@@@@@@@",
                   "@..................@",
                   row2,
                   "@##################@",
                   "@@@@@@@@@@@@@@@@@@@@"});
        StartLevel();
        RunUntilAppeared();
        Press(kKeyDigRight);
        RunFrames(1);
        ReleaseAll();
        ASSERT_EQ(g_HeroNotMoved, 0);
    }
};

TEST_F(ChasingMonsterTest, ItWaitsForTheHerosFirstMoveAndStillAppears) {
    LoadLevel({"@@@@@@@@@@", "@S.....0.@", "@########@", "@@@@@@@@@@"});
    StartLevel();
    const double x = Chaser().posx;
    RunFrames(200);
    EXPECT_FALSE(Chaser().appearing);
    EXPECT_EQ(Chaser().posx, x);
    EXPECT_EQ(g_HeroNotMoved, 1);
}

TEST_F(ChasingMonsterTest, InADugHoleItIsHeldThreeHundredUnitsThenClimbsOutTowardTheHero) {
    DigAndWait();
    const int hole = 2;
    ASSERT_GT(RunUntil([&] { return Chaser().trapped != 0; }), 0);
    EXPECT_EQ(g_Score, 5);
    EXPECT_EQ(Chaser().column, hole);
    // Held: it does not try before its time is up.
    const int held = RunUntil([&] { return Chaser().climbingOut != 0; });
    EXPECT_EQ(held, 299);  // the step that trapped it counted the first unit
    EXPECT_EQ(Chaser().direction, 0);  // it thought from above its hole: the hero is left
    ASSERT_GT(RunUntil([&] { return Chaser().trapped == 0; }, 200), 0);
    // On the floor above, the jump's width beside the hole's centre.
    EXPECT_EQ(Chaser().posy_ground, 3 * 40);
    EXPECT_NEAR(Chaser().posx, hole * 40 + 20 - 28.0, 1.5);
}

// The climb out of a hole ends with the Jump animation, on the floor above the hole: as shipped,
// and with a jump that cannot rise a whole cell because it would start only past the animation's
// last frame or its speed is 0 or less.
TEST_F(ChasingMonsterTest, AClimbOutEndsWithItsAnimationEvenWhenTheJumpNeverRisesACell) {
    // The Jump animation: 9 frames at 0.25 a step, the first as the climb starts.
    const int jumpSteps = 9 * 4;
    struct Case {
        double frame, speed;
    };
    for (const Case& c : {Case{2.0, 2.0}, Case{9.0, 2.0}, Case{12.0, 2.0}, Case{2.0, 0.0}, Case{2.0, -2.0}}) {
        SCOPED_TRACE("jump_frame " + std::to_string(c.frame) + " jump_speed " + std::to_string(c.speed));
        g_MonsterSmartSet.jump_frame = c.frame;
        g_MonsterSmartSet.jump_speed = c.speed;
        DigAndWait();
        ASSERT_GT(RunUntil([&] { return Chaser().climbingOut != 0; }), 0);
        EXPECT_EQ(RunUntil([&] { return Chaser().climbingOut == 0; }, 200), jumpSteps);
        EXPECT_FALSE(Chaser().trapped);
        EXPECT_EQ(Chaser().posy_ground, 3 * 40);
    }
}

TEST_F(ChasingMonsterTest, AHeroStandingOnItPinsItUntilTheHoleClosesThenItComesBackAtItsPoint) {
    DigAndWait("@S..0............q.@");
    ASSERT_GT(RunUntil([&] { return Chaser().trapped != 0; }), 0);
    Press(kKeyRight);
    ASSERT_GT(RunUntil([&] { return TheHero().posx >= 100; }, 200), 0);
    ReleaseAll();
    ASSERT_EQ(g_HeroCol, 2);
    int died = RunUntil([&] { return Chaser().dead != 0; });
    ASSERT_GT(died, 300);  // it never climbed out
    EXPECT_TRUE(Chaser().trapped);
    ASSERT_EQ(g_SpawnGroups[0].size(), 1u);
    EXPECT_EQ(g_SpawnGroups[0][0].pending, 1);
    // It shrinks away (+15), and 150 units after its death a new one appears at the point.
    int back = RunUntil([&] { return !g_GameWorld.monsters.empty() && Monster(0).appearing; }, 400);
    EXPECT_EQ(back, 149);
    EXPECT_EQ(g_Score, 5 + 15);
    EXPECT_EQ(Chaser().column, 17);
    EXPECT_EQ(g_SpawnGroups[0][0].pending, 0);
}

TEST_F(ChasingMonsterTest, AHoleNotYetDeepUnderItRefillsAtOnceAndCarriesIt) {
    LoadLevel({"@@@@@@@@@@@@", "@S........0@", "@##########@", "@@@@@@@@@@@@"});
    StartLevel();
    PlaceHero(1, 1);
    g_GameWorld.DigHole(6, 2, 0.01, 470, false);
    ASSERT_GT(RunUntil([&] { return Chaser().column < 6; }), 0);
    EXPECT_FALSE(Chaser().trapped);
    EXPECT_NE(Cell(6, 2), cell::HoleOpen);
    EXPECT_EQ(Chaser().posy_ground, 2 * 40);
    EXPECT_EQ(g_Score, 0);
}

TEST_F(ChasingMonsterTest, ItPicksUpAGemOnItsWayAndDropsItOverAHole) {
    LoadLevel({"@@@@@@@@@@@@@", "@S.........0@ ........1....", "@###########@", "@@@@@@@@@@@@@"});
    StartLevel();
    PlaceHero(1, 1);
    ASSERT_EQ(g_GameWorld.gems.size(), 1u);
    ASSERT_GT(RunUntil([&] { return Chaser().carriesGem != 0; }), 0);
    // A hole dug through in the next cell: the gem is dropped in the cell above it.
    g_GameWorld.DigHole(7, 2, 40.0, 470, false);
    RunFrames(1);
    EXPECT_EQ(Chaser().gemCode, cell::GemFirst);
    EXPECT_EQ(ObjectCell(8, 1), 0);
    EXPECT_TRUE(g_GameWorld.gems[0]->dead);  // it fades away
    ASSERT_GT(RunUntil([&] { return Chaser().carriesGem == 0; }), 0);
    RunFrames(1);
    EXPECT_EQ(ObjectCell(7, 1), cell::GemFirst);
    ASSERT_FALSE(g_GameWorld.gems.empty());
    EXPECT_EQ(g_GameWorld.gems.back()->column, 7);
    EXPECT_FALSE(g_GameWorld.gems.back()->dead);
    EXPECT_EQ(Chaser().gemCode, 0);
    EXPECT_EQ(g_GemsLeft, 1);
}

// However high or low the exit is drawn (here a cell's height and more above or below its
// centre), it lets the monster out in its own cell.
TEST_F(ChasingMonsterTest, ItGoesThroughATeleportOnItsWayAndComesOutAtTheExit) {
    for (int height : {0, 21, -20, 60}) {
        SCOPED_TRACE("exit height " + std::to_string(height));
        g_TPortOutSet.Height.fill(height);
        LoadLevel({"@@@@@@@@@@@@@@@@", "@S...a.....A..0@", "@##############@", "@@@@@@@@@@@@@@@@"});
        StartLevel();
        PlaceHero(1, 1);
        ASSERT_GT(RunUntil([&] { return Chaser().teleporting != 0; }), 0);
        EXPECT_EQ(Chaser().column, 11);
        EXPECT_EQ(Chaser().posx, 11 * 40 + 20);  // snapped into the entrance
        ASSERT_GT(RunUntil([&] { return Chaser().column == 5; }, 200), 0);
        EXPECT_TRUE(Chaser().teleporting);
        ASSERT_GT(RunUntil([&] { return Chaser().teleporting == 0; }, 200), 0);
        EXPECT_EQ(Chaser().column, 5);
        ASSERT_GT(RunUntil([&] { return Chaser().column < 5; }, 200), 0);  // on toward the hero
    }
}

TEST_F(ChasingMonsterTest, MonstersWalkingIntoEachOtherWithinACellBothStop) {
    LoadLevel({"@@@@@@@@@@@@", "@S..0.0.0..@", "@##########@", "@@@@@@@@@@@@"});
    StartLevel();
    GameObject& a = Monster(0);
    GameObject& b = Monster(1);
    GameObject& c = Monster(2);
    a.posx = 100, a.direction = 1;
    b.posx = 139, b.direction = 0;
    c.posx = 180, c.direction = 0;
    g_GameWorld.SeparateMonsters();
    EXPECT_FALSE(a.mayGoRight);
    EXPECT_FALSE(b.mayGoLeft);
    EXPECT_TRUE(c.mayGoLeft);  // 41 pixels from the nearest
    EXPECT_TRUE(a.mayGoLeft && b.mayGoRight);
}

TEST_F(ChasingMonsterTest, ARespawnWithNoPointAndNoFreeCellComesBackWhereTheMonsterStarted) {
    LoadLevel({"@@@@@@@@@@", "@S.....3.@", "@########@", "@@@@@@@@@@"});
    StartLevel();
    g_FreeCells.clear();
    g_GameWorld.BookRespawn(Chaser());
    ASSERT_EQ(g_PendingRespawns.size(), 1u);
    EXPECT_EQ(g_PendingRespawns[0].column, 7);
    EXPECT_EQ(g_PendingRespawns[0].row, 1);
    // The eleventh waiting record comes back first: its group is still one of the ten.
    for (int i = 0; i < 10; ++i) g_GameWorld.BookRespawn(Chaser());
    for (int i = 0; i < 10; ++i) g_PendingRespawns[i].timer = 1000.0;
    g_GameWorld.monsters.clear();
    g_StepTime = 150.0;
    g_GameWorld.UpdateRespawns();
    ASSERT_EQ(g_GameWorld.monsters.size(), 1u);
    EXPECT_EQ(g_PendingRespawns.size(), 10u);
    EXPECT_LT(Monster(0).variant, kSpawnGroupCount);
}

}  // namespace

namespace {

// The rows of one level of a default pack, in the harness's form (they are the pack text's).
std::vector<std::string> PackLevel(const std::string& pack, int index, int& world) {
    std::ifstream file(std::string(QM_FIXTURES) + "/../../content/levels/" + pack);
    std::vector<std::string> rows;
    std::string line;
    int level = -1;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("world ", 0) == 0) {
            if (++level == index) world = std::stoi(line.substr(6));
            continue;
        }
        if (level == index && !line.empty() && line[0] != ';' && rows.size() < 30) rows.push_back(line);
    }
    return rows;
}

TEST_F(ChasingMonsterTest, AChaseOnADefaultLevelIsTheSameEveryTimeWithTheSameSeed) {
    int world = 0;
    const std::vector<std::string> rows = PackLevel("standard/02-deep-caves.txt", 4, world);
    ASSERT_EQ(rows.size(), 30u);
    std::vector<double> start;
    auto chase = [&] {
        platform::SRand(kSeed);
        LoadLevel(rows, world);
        StartLevel();
        start.clear();
        for (auto& monster : g_GameWorld.monsters) start.insert(start.end(), {monster->posx, monster->posy_ground});
        RunUntilAppeared();
        Press(kKeyLeft);
        RunFrames(40);
        ReleaseAll();
        RunFrames(1000);
        std::vector<double> where;
        for (auto& monster : g_GameWorld.monsters) where.insert(where.end(), {monster->posx, monster->posy_ground});
        return where;
    };
    const std::vector<double> first = chase();
    ASSERT_EQ(first.size(), 6u);  // a chasing monster and two walking ones
    EXPECT_NE(first, start);
    EXPECT_EQ(chase(), first);
}

}  // namespace
