#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/monsters/MonsterDeath.h"
#include "game/monsters/MonsterSmart.h"
#include "game/monsters/MonsterStoneman.h"
#include "game/objects/Bomb.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

class WalkingMonsterTest : public Scenario {
protected:
    static MonsterStoneman& Walker(size_t index = 0) { return static_cast<MonsterStoneman&>(Monster(index)); }
};

// The walker turns back where its floor ends, on that column's centre, and walks on over a ladder
// top; it never leaves its floor line.
TEST_F(WalkingMonsterTest, ItTurnsAtTheFloorsEndsOnTheColumnCentreAndNeverFalls) {
    LoadLevel({"@@@@@@@@@@@@",
               "@S.........@",
               "@#.........@",
               "@...>......@",
               "@..##H###..@",
               "@....H.....@",
               "@##########@",
               "@@@@@@@@@@@@"});
    StartLevel();
    const double foot = Walker().posy_ground;
    std::vector<double> turns;
    int facing = Walker().direction;
    for (int i = 0; i < 2000; ++i) {
        const double x = Walker().posx;
        RunFrames(1);
        EXPECT_EQ(Walker().posy_ground, foot);
        if (Walker().direction != facing) turns.push_back(x);
        facing = Walker().direction;
    }
    ASSERT_GE(turns.size(), 3u);
    EXPECT_NEAR(turns[0], 8 * 40 + 20, 1.0);  // the right end, past the ladder top
    EXPECT_NEAR(turns[1], 3 * 40 + 20, 1.0);  // the left end
    EXPECT_NEAR(turns[2], 8 * 40 + 20, 1.0);
}

TEST_F(WalkingMonsterTest, AShallowHoleUnderItRefillsADeepOneItWalksOverAndOneAheadIsAnEdge) {
    LoadLevel({"@@@@@@@@@@@@", "@S.........@", "@#.........@", "@>.........@", "@##########@", "@@@@@@@@@@@@"});
    StartLevel();
    const double foot = Walker().posy_ground;
    RunFrames(100);
    // Dug under it: while it is not yet through it refills at once, and the brick is back.
    int under = Walker().column;
    g_GameWorld.DigHole(under, 4, 1.0, 470, false);
    RunFrames(3);
    EXPECT_EQ(Cell(under, 4), cell::Brick);
    EXPECT_TRUE(g_Holes.empty());
    // Dug through under it at once: it walks on over the open hole.
    under = Walker().column;
    g_GameWorld.DigHole(under, 4, 40.0, 470, false);
    g_Holes.back().depth = 40.0;
    RunFrames(60);
    EXPECT_GT(Walker().column, under);
    EXPECT_EQ(Cell(under, 4), cell::HoleOpen);
    EXPECT_EQ(Walker().posy_ground, foot);
    // Dug through ahead of it: an edge, it turns before it.
    g_GameWorld.DigHole(9, 4, 40.0, 470, false);
    double furthest = 0;
    for (int i = 0; i < 400; ++i) {
        RunFrames(1);
        furthest = std::max(furthest, Walker().posx);
    }
    EXPECT_NEAR(furthest, 8 * 40 + 20, 1.0);
    EXPECT_EQ(Walker().posy_ground, foot);
}

TEST_F(WalkingMonsterTest, TheSecondKindTurnsTowardAHeroBehindItUnlessAWallHidesHim) {
    struct Case {
        const char* what;
        const char* row;
        int direction;
    };
    const Case cases[] = {
        {"open floor between", "@S.....{...@", 0},
        {"a hand bar between", "@S..-..{...@", 0},
        {"a false brick between", "@S..:..{...@", 1},
    };
    for (const Case& c : cases) {
        LoadLevel({"@@@@@@@@@@@@", c.row, "@##########@", "@@@@@@@@@@@@"});
        StartLevel();
        PlaceHero(1, 1);
        Walker().direction = 1;  // walking away from him
        Walker().turnAnim.Frame = 0;
        RunFrames(1);
        EXPECT_EQ(Walker().direction, c.direction) << c.what;
        double f = Walker().speedFactor;
        EXPECT_TRUE(f >= 0.7501 && f <= 0.9) << f;
        EXPECT_NEAR(Walker().runAnim.AnimSpeed, 0.21 * f, 1e-12);
    }
}

// Turning toward the hero across a bar over a gap, it does not look at the gap ahead of its new
// facing in the same step (that would turn it straight back).
TEST_F(WalkingMonsterTest, ATurnTowardTheHeroIsNotUndoneByTheEdgeOfTheNewSideInTheSameStep) {
    LoadLevel({"@@@@@@@@", "@.{-..S@", "@##.####", "@@@@@@@@"});
    StartLevel();
    PlaceHero(6, 1);
    ASSERT_EQ(Walker().direction, 0);
    g_StepTime = 1.0;
    Walker().Patrol();
    EXPECT_EQ(Walker().direction, 1);
}

TEST_F(WalkingMonsterTest, ABlastKillsEachMonsterOnceAndThrowsItsBody) {
    LoadLevel({"@@@@@@@@@@@@", "@S....>.0..@", "@##########@", "@@@@@@@@@@@@"});
    StartLevel();
    auto bomb = std::make_unique<Bomb>(7, 1);
    bomb->blastStarted = 1;
    g_GameWorld.bombs.push_back(std::move(bomb));
    g_StepTime = 1.0;
    g_GameWorld.UpdateMonsters();
    EXPECT_TRUE(g_GameWorld.monsters.empty());
    EXPECT_EQ(g_Score, 2 * (50 + 15));
    ASSERT_EQ(g_GameWorld.monsterDeaths.size(), 2u);
    for (auto& body : g_GameWorld.monsterDeaths) {
        EXPECT_GE(std::abs(body->vx), 2.0);
        EXPECT_LE(std::abs(body->vx), 4.0);
        EXPECT_GE(body->vy, -6.0);
        EXPECT_LE(body->vy, -4.0);
    }
    EXPECT_EQ(g_GameWorld.monsterDeaths[0]->kind, 2);
    EXPECT_EQ(g_GameWorld.monsterDeaths[1]->kind, 1);
    // Only the chasing monster comes back.
    ASSERT_EQ(g_PendingRespawns.size(), 1u);

    // A chasing monster already dying in a hole is not killed again.
    g_GameWorld.monsters.push_back(std::make_unique<MonsterSmart>(8, 1, 0));
    Monster(0).dead = 1;
    Monster(0).alpha = 0.5;
    g_GameWorld.UpdateMonsters();
    EXPECT_EQ(g_PendingRespawns.size(), 1u);
    EXPECT_EQ(g_GameWorld.monsterDeaths.size(), 2u);
}

TEST_F(WalkingMonsterTest, ABodySlowsFallsTurnsBackAtTheTopAndGoesBelowTheView) {
    g_CameraY = 0;
    g_StepTime = 1.0;
    MonsterDeath body(100, 30, 3.0, -6.0, 1);
    ASSERT_TRUE(body.dampRate == 0.01 || body.dampRate == 0.015);
    bool bounced = false;
    int steps = 0;
    for (; !body.dead && steps < 1000; ++steps) {
        double vx = body.vx;
        body.Update();
        EXPECT_LE(body.vx, vx);
        EXPECT_GE(body.vx, 0.0);
        if (body.posy == 0.0) {
            EXPECT_EQ(body.vy, 1.0);
            bounced = true;
        }
        EXPECT_LE(body.vy, g_MonsterDeathFall.vy_maxfall);
    }
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(body.dead);
    EXPECT_GT(body.posy, 600);
}

}  // namespace
