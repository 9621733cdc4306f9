/*
 * Follows a bomb from the hero's hand to its blast: put down with the use key, then digging bricks
 * and killing the hero. The blast tests add a bomb to the world themselves and set its flags,
 * which skips its appearing and its fuse. Frames are then counted from the step that starts the
 * blast.
 */
#include <gtest/gtest.h>

#include "LevelObjectsFixture.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/hero/Hero.h"
#include "game/objects/Bomb.h"

namespace {

using WorldBombsTest = LevelObjects;

constexpr const char* kRows[] = {"S..........",
                                 "###########",
                                 "###########",
                                 "@@@@@@@@@@@"};

TEST_F(WorldBombsTest, AHeldBombIsPutDownInTheHerosCell) {
    LoadLevel({kRows[0], kRows[1]});
    StartLevel();
    RunUntilAppeared();
    g_CurrentItem = cell::BombItem;
    Press(kKeyUseItem);
    RunFrames(1);
    Release(kKeyUseItem);
    ASSERT_EQ(g_GameWorld.bombs.size(), 1u);
    EXPECT_EQ(g_GameWorld.bombs[0]->column, 0);
    EXPECT_EQ(g_CurrentItem, 0);
}

TEST_F(WorldBombsTest, AnExplodedBombBlastsItsDiamondWhenTheBlastHasRun) {
    LoadLevel({kRows[0], kRows[1], kRows[2], kRows[3]});
    StartLevel();
    Bomb& bomb = *g_GameWorld.bombs.emplace_back(std::make_unique<Bomb>(5, 0));
    bomb.appearing = 0;
    bomb.exploded = 1;
    RunFrames(1);
    EXPECT_EQ(bomb.blastStarted, 1);
    // The blast runs 12 time units from the step after it started, then digs.
    RunFrames(12);
    ASSERT_EQ(g_GameWorld.bombs.size(), 1u);
    EXPECT_EQ(Cell(5, 1), cell::Brick);
    RunFrames(1);
    EXPECT_TRUE(g_GameWorld.bombs.empty());
    // Dug are the bricks whose column and row distances from the bomb add up to at most 2: (6, 1)
    // is 1 + 1 and opens, (7, 1) is 2 + 1 and stays.
    for (auto [c, r] : {std::pair{4, 1}, {5, 1}, {6, 1}, {5, 2}}) EXPECT_EQ(Cell(c, r), cell::HoleOpen) << c << "," << r;
    for (auto [c, r] : {std::pair{3, 1}, {7, 1}, {4, 2}, {6, 2}}) EXPECT_EQ(Cell(c, r), cell::Brick) << c << "," << r;
    EXPECT_FALSE(TheHero().dead);  // far from the blast
}

TEST_F(WorldBombsTest, ABlastKillsAHeroInItsCellsGodModeOrNot) {
    LoadLevel({kRows[0], kRows[1]});
    StartLevel();
    RunUntilAppeared();
    PutHero(4, 0);
    g_GodMode = 1;
    Bomb& bomb = *g_GameWorld.bombs.emplace_back(std::make_unique<Bomb>(6, 0));
    bomb.appearing = 0;
    bomb.exploded = 1;
    // Two steps reach only the start of the blast, long before it digs; he stands two columns
    // away, at its edge.
    RunFrames(2);
    EXPECT_TRUE(TheHero().dead);
}

}  // namespace
