// Holes on small levels, one 1.0 sub-step a frame: the course of a hero's hole, the kill in a
// refilling hole, the tombstone, safe landings, the blast diamond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/effects/CommonEffects.h"
#include "game/hero/Hero.h"
#include "game/hero/RIP.h"
#include "game/world/GameWorld.h"

namespace {

class Holes : public Scenario {
protected:
    static int Depth(int column, int row) { return g_HoleDepth[GridIndex(column, row)]; }
    // Frames until the cell changes, at most `limit`; the frame count when it did.
    int FramesUntil(int column, int row, int code, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (Cell(column, row) == code) return frame;
        }
        return -1;
    }
};

TEST_F(Holes, TheHerosHoleDigsOpenStandsOpenAndRefills) {
    LoadLevel({"S...",
               "####"}, 0, 5, 9);
    StartLevel();
    RunUntilAppeared();
    g_GameWorld.DigHole(7, 10, 1.5, 470, true);
    ASSERT_EQ(Cell(7, 10), cell::HoleOpen);
    // 10 units of delay, then 1.5 a unit.
    RunFrames(10);
    EXPECT_EQ(Depth(7, 10), 1);
    RunFrames(24);
    EXPECT_EQ(Depth(7, 10), 37);  // 25 units of digging: 37.5
    RunFrames(1);
    EXPECT_GE(Depth(7, 10), 39);
    RunFrames(1);
    EXPECT_EQ(Depth(7, 10), 40);
    // Open for 470 units from the first fully dug step; with whole steps the timer lands on 0.
    EXPECT_EQ(FramesUntil(7, 10, cell::HoleRefilling), 469);
    // 10 units of delay, then 1.5 a unit back to the brick.
    RunFrames(10);
    EXPECT_EQ(Depth(7, 10), 38);
    EXPECT_EQ(FramesUntil(7, 10, cell::Brick), 26);
    EXPECT_TRUE(g_Holes.empty());
    EXPECT_EQ(Depth(7, 10), 0);
}

TEST_F(Holes, OnlyTheHerosHoleRaisesDustWhileDigging) {
    for (bool withDelay : {true, false}) {
        SCOPED_TRACE(withDelay);
        LoadLevel({"S...",
                   "####"}, 0, 5, 9);
        StartLevel();
        g_GameWorld.DigHole(7, 10, 1.5, 470, withDelay);
        RunFrames(1);
        EXPECT_EQ(g_EffectParticles[effect_list::Foam].size(), withDelay ? 6u : 0u);
    }
}

TEST_F(Holes, OnlyABrickInsideTheGridIsDugAndOnlyOnce) {
    LoadLevel({"S#=@~H.",
               "#######"}, 0, 5, 9);
    StartLevel();
    for (int c = 6; c <= 11; ++c) g_GameWorld.DigHole(c, 9, 1.5, 470, true);
    g_GameWorld.DigHole(6, 9, 1.5, 470, true);
    g_GameWorld.DigHole(-1, 9, 1.5, 470, true);
    g_GameWorld.DigHole(0, kGridRows, 1.5, 470, true);
    EXPECT_EQ(g_Holes.size(), 2u);
    EXPECT_EQ(Cell(6, 9), cell::HoleOpen);
    EXPECT_EQ(Cell(7, 9), cell::HoleOpen);
    EXPECT_EQ(g_Holes[1].oldCode, cell::Brick2);
    for (int c = 8; c <= 11; ++c) EXPECT_EQ(Cell(c, 9), BaseCell(c, 9));
}

TEST_F(Holes, APausedFrameLeavesEveryHoleAsItIs) {
    LoadLevel({"S...",
               "####"}, 0, 5, 9);
    StartLevel();
    g_GameWorld.DigHole(7, 10, 1.5, 470, true);
    RunFrames(15);
    const HoleRecord before = g_Holes[0];
    RunFrames(3, 0.0);
    EXPECT_EQ(g_Holes[0].depth, before.depth);
    EXPECT_EQ(g_Holes[0].delay, before.delay);
    EXPECT_EQ(g_Holes[0].openTimer, before.openTimer);
}

TEST_F(Holes, AHeroBuriedInHisHoleDiesLeavesATombstoneAndTheLevelRestarts) {
    LoadLevel({"@.S.@",
               "@###@",
               "@###@"}, 0, 3, 9);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    g_GameWorld.DigHole(5, 10, 1.5, 470, true);
    RunFrames(20);
    // A hole is no floor from its start: he stands on the brick under it.
    EXPECT_EQ(hero.posy_ground, 11 * 40);
    EXPECT_EQ(g_Lives, 5);
    while (Cell(5, 10) == cell::HoleOpen) RunFrames(1);
    // He dies once the refill is shallower than 15.
    while (!hero.dead) {
        ASSERT_EQ(Cell(5, 10), cell::HoleRefilling);
        RunFrames(1);
    }
    EXPECT_LT(g_Holes[0].depth, 15.0);
    EXPECT_GE(g_Holes[0].depth + 1.5, 15.0);
    EXPECT_EQ(g_Lives, 4);
    ASSERT_EQ(g_GameWorld.rips.size(), 1u);
    const RIP& rip = *g_GameWorld.rips[0];
    EXPECT_EQ(rip.groundY, 10 * 40 - 16);
    EXPECT_EQ(rip.posx, 5 * 40 + 20);
    // He shrinks away in 20 units, once only.
    RunFrames(20);
    EXPECT_EQ(hero.alpha, 0.0);
    EXPECT_EQ(g_Lives, 4);
    EXPECT_EQ(g_GameWorld.rips.size(), 1u);
    // The tombstone lands, plays its animation, lingers 50 units; then the restart is asked for.
    int frames = 0;
    while (!g_RestartRequest && frames < 1000) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(g_RestartRequest, 1);
    EXPECT_EQ(g_GameOver, 0);
    EXPECT_TRUE(rip.hasLanded);
    EXPECT_EQ(rip.posy, rip.groundY);
    EXPECT_EQ(rip.colourAlpha, 255.0);
}

TEST_F(Holes, TheTombstoneLandsOnceShakesOnceAndLingersAfterItsAnimation) {
    LoadLevel({"S"}, 0, 5, 5);
    StartLevel();
    RIP rip(5, 10);
    EXPECT_EQ(rip.posy, 10 * 40 - 136);
    int landing = 0;
    for (int step = 1; step <= 200 && !rip.dead; ++step) {
        g_StepTime = 1.0;
        rip.Update();
        g_DrawPass = 0;
        const double frame = rip.anim.Frame;
        rip.Render();
        if (!rip.hasLanded) {
            EXPECT_EQ(rip.anim.Frame, frame);  // no animation before the landing
        }
        if (rip.hasLanded && !landing) landing = step;
        if (rip.dead) {
            // The animation reaches its end NumFrames / AnimSpeed - 1 steps after the landing step
            // (which advances it already); 50 units later the tombstone is done.
            EXPECT_EQ(step - landing, static_cast<int>(kRipFrames / kRipSpeed) - 1 + 50);
        }
    }
    EXPECT_TRUE(rip.dead);
    EXPECT_GT(landing, 0);
}

TEST_F(Holes, ARefillingHoleCarriesAHeroOnlyWhenLessThanHalfDeep) {
    for (double depth : {17.0, 25.0}) {
        SCOPED_TRACE(depth);
        LoadLevel({"S",
                   ".",
                   ".",
                   "#",
                   "#"}, 0, 5, 6);
        StartLevel();
        RunUntilAppeared();
        Hero& hero = TheHero();
        g_GameWorld.DigHole(5, 9, 1.5, 470, false);
        g_Holes[0].depth = depth;
        g_Holes[0].openTimer = 0.0;
        g_Holes[0].delay = 1000.0;  // held at this depth
        g_Level[GridIndex(5, 9)] = cell::HoleRefilling;
        hero.SetPosition(5 * 40 + 20, 7 * 40);
        RunFrames(40);
        EXPECT_EQ(hero.posy_ground, depth < 20 ? 9 * 40 : 10 * 40);
        // Below 15 the hole kills whoever stands in it.
        g_Holes[0].delay = 0.0;
        g_Holes[0].depth = 15.5;
        RunFrames(1);
        EXPECT_EQ(hero.dead, depth < 20 ? 0 : 1);
    }
}

TEST_F(Holes, TheBlastDigsTheBricksOfItsDiamondAndTheLowestRefillsFirst) {
    // Around (8, 8): bricks, a second brick, concrete, ice, a ladder and an empty cell.
    LoadLevel({"S.........",
               "..........",
               "....#.....",
               "...#@#....",
               "..=H#~#...",
               "...#.#....",
               "....#.....",
               "##########"}, 0, 4, 4);
    StartLevel();
    g_GameWorld.DigBlast(8, 8);
    const std::vector<std::string> after = {"....(....", "...(@(...", "..(H(~(..", "...(.(...", "....(...."};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c) {
            const char want = after[r][static_cast<size_t>(c)];
            const int code = Cell(4 + c, 6 + r);
            if (want == '(') {
                EXPECT_EQ(code, cell::HoleOpen) << c << "," << r;
            } else {
                EXPECT_EQ(code, BaseCell(4 + c, 6 + r)) << c << "," << r;
            }
        }
    }
    RunFrames(1);
    EXPECT_EQ(Depth(8, 10), 40);
    EXPECT_EQ(Depth(8, 6), 40);
    // The bottom cell (open 300) is back first, the top one (open 600) last.
    const int bottom = FramesUntil(8, 10, cell::Brick);
    EXPECT_GT(bottom, 300);
    EXPECT_LT(bottom, 350);
    EXPECT_EQ(Cell(8, 6), cell::HoleOpen);
    EXPECT_GT(FramesUntil(8, 6, cell::Brick), 250);
    EXPECT_EQ(Cell(6, 8), cell::Brick2);
    // The blast's cells are the diamond's.
    int inBlast = 0;
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) inBlast += GameWorld::InBlast(8, 8, c, r);
    EXPECT_EQ(inBlast, 13);
    EXPECT_TRUE(GameWorld::InBlast(8, 8, 8, 10));
    EXPECT_TRUE(GameWorld::InBlast(8, 8, 6, 8));
    EXPECT_FALSE(GameWorld::InBlast(8, 8, 7, 10));
}

}  // namespace
