#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelObjectsFixture.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/world/WorldCamera.h"

namespace {

using WorldItemsTest = LevelObjects;

TEST_F(WorldItemsTest, OneItemIsHeldAtATimeAndTheKeyOnlyShowsAndOpensWithNoGemsLeft) {
    LoadLevel({"S^*%.Y. ......1",
               "#######"});
    StartLevel();
    ASSERT_EQ(g_GameWorld.items.size(), 3u);
    EXPECT_EQ(Cell(1, 0), cell::Empty);        // items leave the live layer
    EXPECT_EQ(BaseCell(1, 0), cell::TrapItem);  // and stay on the map until taken
    PutHero(1, 0);
    RunFrames(1);
    EXPECT_EQ(g_CurrentItem, cell::TrapItem);
    EXPECT_EQ(BaseCell(1, 0), cell::Empty);
    EXPECT_EQ(MapCell(1, 0), cell::Empty);
    // Holding the trap, the bomb stays where it is.
    PutHero(2, 0);
    RunFrames(1);
    EXPECT_EQ(g_CurrentItem, cell::TrapItem);
    EXPECT_EQ(BaseCell(2, 0), cell::BombItem);
    // The key is hidden while a gem is left: nothing in its cells, and it cannot be taken.
    const LevelItem& key = *g_GameWorld.items[2];
    PutHero(3, 0);
    RunFrames(1);
    EXPECT_FALSE(key.visible);
    EXPECT_DOUBLE_EQ(key.alpha, 0.05);  // held at 0, then the step's growth
    EXPECT_EQ(BaseCell(3, 0), cell::Empty);
    EXPECT_EQ(key.dead, 0);
    // The last gem: the key shows and grows in; the locked exit waits for it.
    PutHero(6, 0);
    RunFrames(1);
    ASSERT_EQ(g_GemsLeft, 0);
    EXPECT_TRUE(key.visible);
    EXPECT_EQ(BaseCell(3, 0), cell::KeyItem);
    EXPECT_EQ(MapCell(3, 0), cell::KeyItem);
    const Exit& exit = *g_GameWorld.exits[0];
    RunFrames(20);
    EXPECT_EQ(exit.unlocking, 0);
    EXPECT_EQ(Cell(5, 0), cell::KeyExit);
    // Taken with the trap in hand: the trap stays held, the key's cells go, the exit unlocks and
    // is an exit once its Open animation has run.
    PutHero(3, 0);
    RunFrames(1);
    EXPECT_EQ(g_CurrentItem, cell::TrapItem);
    EXPECT_EQ(BaseCell(3, 0), cell::Empty);
    EXPECT_EQ(exit.unlocking, 1);
    RunFrames(kAppearSteps);
    EXPECT_EQ(Cell(5, 0), cell::KeyExit);
    RunFrames(1);
    EXPECT_EQ(Cell(5, 0), cell::Exit);
    EXPECT_EQ(BaseCell(5, 0), cell::KeyExit);
    EXPECT_EQ(MapCell(5, 0), cell::KeyExit);
    // Taken items shrink away and leave the list.
    RunFrames(15);
    EXPECT_EQ(g_GameWorld.items.size(), 1u);
}

TEST_F(WorldItemsTest, ItemsStandOnTheirCellsFloorAndKeepTheirCellWhateverTheirHeight) {
    g_ItemSet.Bomb_Height = 0;
    g_ItemSet.Trap_Height = 90;
    LoadLevel({"*", "^"}, 0, 39, 0);
    g_Level[GridIndex(39, 29)] = cell::BombItem;
    g_LevelBase[GridIndex(39, 29)] = cell::BombItem;
    StartLevel();
    ASSERT_EQ(g_GameWorld.items.size(), 3u);
    const LevelItem& top = *g_GameWorld.items[0];
    EXPECT_EQ(top.posx, 39 * 40 + 20);
    EXPECT_EQ(top.posy, 40);
    EXPECT_EQ(top.row, 0);
    EXPECT_EQ(g_GameWorld.items[1]->row, 1);
    EXPECT_EQ(g_GameWorld.items[2]->row, 29);
}

TEST_F(WorldItemsTest, ALockedExitWithAnOpenAnimationAtItsEndStillWaitsForTheKey) {
    g_ExitSet.anims[exit_sheet::Open].Frame = 4;  // already at its last frame
    LoadLevel({"S.Y"});
    StartLevel();
    RunFrames(5);
    EXPECT_EQ(Cell(2, 0), cell::KeyExit);
}

TEST_F(WorldItemsTest, ATrapCatchesAChasingMonsterAfterItsAppearAndTheHeroOnlyOnceArmed) {
    LoadLevel({"S....",
               "#####"});
    StartLevel();
    g_GameWorld.traps.push_back(std::make_unique<Trap>(2, 0));
    g_GameWorld.traps.push_back(std::make_unique<Trap>(4, 0));
    Trap& monsterTrap = *g_GameWorld.traps[0];
    Trap& heroTrap = *g_GameWorld.traps[1];
    EXPECT_EQ(monsterTrap.posy, 20);

    // A stand-in for a chasing monster standing on the first trap, carrying the last gem.
    struct Standing : GameObject {
        void Update() override {}
        void Render() override {}
    };
    auto& monster = *g_GameWorld.monsters.emplace_back(std::make_unique<Standing>());
    monster.monsterKind = 1;
    monster.posx = 2 * 40 + 23;  // 3 from the centre: near enough
    monster.posy_ground = 40;
    monster.OnGround = 1;
    monster.carriesGem = 1;
    monster.gemCode = 373;
    g_GemsLeft = 1;
    PutHero(4, 0);

    RunFrames(kSeenEnded - 1);
    EXPECT_EQ(monster.caught, 0);
    RunFrames(1);
    EXPECT_EQ(monster.caught, 1);
    EXPECT_TRUE(monsterTrap.sprung);
    EXPECT_EQ(g_Score, 50);
    // The carried gem counts as taken.
    EXPECT_EQ(g_GemsLeft, 0);
    EXPECT_EQ(monster.gemCode, 0);
    EXPECT_TRUE(g_GemTaken);
    // A sprung trap catches nothing more and scores once.
    RunFrames(5);
    EXPECT_EQ(g_Score, 50);

    // The hero stood on his trap all along: caught only once its AppearDelay (10), counted from
    // the end of its Appear, is below 0.
    RunFrames(4);
    EXPECT_EQ(TheHero().caught, 0);
    RunFrames(1);
    EXPECT_EQ(TheHero().caught, 1);
    EXPECT_TRUE(heroTrap.sprung);
}

TEST_F(WorldItemsTest, ADecoyLivesItsTimeAndIsEndedByAWalkingMonsterOnly) {
    LoadLevel({"S....",
               "#####"});
    StartLevel();
    FakeHero& decoy = *g_GameWorld.fakeHeroes.emplace_back(std::make_unique<FakeHero>(3, 0));
    RunFrames(kSeenEnded);
    EXPECT_EQ(decoy.appearing, 0);
    EXPECT_EQ(decoy.lifetime, 29);

    struct Standing : GameObject {
        void Update() override {}
        void Render() override {}
    };
    auto& monster = *g_GameWorld.monsters.emplace_back(std::make_unique<Standing>());
    monster.collideRect = {3 * 40, 0, 3 * 40 + 40, 40};  // round the decoy's point (140, 20)
    monster.monsterKind = 1;
    RunFrames(1);
    EXPECT_EQ(decoy.lifetime, 28);  // a chasing monster does not end it
    monster.monsterKind = 2;
    RunFrames(1);
    EXPECT_EQ(decoy.lifetime, 0.0);
    RunFrames(1);
    EXPECT_TRUE(decoy.disappearing);
    RunFrames(kAppearSteps - 1);
    ASSERT_EQ(g_GameWorld.fakeHeroes.size(), 1u);
    RunFrames(1);
    EXPECT_TRUE(g_GameWorld.fakeHeroes.empty());
}

TEST_F(WorldItemsTest, TheTeleportExitLetsTheHeroOutOnlyOnItsCellAndOnTheScreen) {
    LoadLevel({"S.A.a",
               "#####"});
    StartLevel();
    ASSERT_EQ(g_GameWorld.tportIns.size(), 1u);
    ASSERT_EQ(g_GameWorld.tportOuts.size(), 1u);
    TPortIn& entrance = *g_GameWorld.tportIns[0];
    TPortOut& exit = *g_GameWorld.tportOuts[0];
    EXPECT_EQ(entrance.posy, 20 - 12);
    EXPECT_EQ(entrance.row, 0);
    HoldHero();
    Hero& hero = TheHero();

    // Stepping into the entrance: it works once, and a second entry while it runs does not
    // start it again.
    PutHero(2, 0);
    hero.teleporting = 1;
    RunFrames(1);
    EXPECT_TRUE(entrance.working);
    EXPECT_EQ(hero.teleportArrived, 1);
    RunFrames(kAppearSteps);
    EXPECT_FALSE(entrance.working);
    EXPECT_EQ(entrance.workAnim.Frame, 0.0);

    // On his way out he comes out only in the exit's cell and on the screen.
    hero.teleportOutbound = 1;
    PutHero(3, 0);
    RunFrames(1);
    EXPECT_EQ(hero.teleportOutbound, 1);
    PutHero(4, 0);
    g_HeroScreenOffsetX = 500;  // off the screen's right edge
    g_GameWorld.UpdateTeleports();
    EXPECT_EQ(hero.teleportOutbound, 1);
    RunFrames(1);
    EXPECT_EQ(hero.teleportOutbound, 0);
    EXPECT_EQ(hero.teleportAnim.Frame, 15.0);
    EXPECT_TRUE(exit.working);
}

TEST_F(WorldItemsTest, HiddenLaddersGrowWhenNoGemsAreLeftAndBecomeLaddersOnceSettled) {
    LoadLevel({"..h ...",
               "S.h ..1",
               "###"});
    StartLevel();
    RunFrames(1);
    EXPECT_EQ(Cell(2, 0), cell::HiddenLadder);
    EXPECT_TRUE(g_GameWorld.hiddenLadders.empty());
    Type("WALKFREE");
    RunFrames(1);
    ASSERT_EQ(g_GameWorld.hiddenLadders.size(), 2u);
    EXPECT_EQ(Cell(2, 0), cell::HiddenLadderAppearing);
    // 1.3 / 0.06 steps up, then 0.3 / 0.04 down: the cell is a ladder after about 30 steps.
    RunFrames(28);
    EXPECT_EQ(Cell(2, 1), cell::HiddenLadderAppearing);
    RunFrames(2);
    EXPECT_EQ(Cell(2, 0), cell::Ladder);
    EXPECT_EQ(BaseCell(2, 1), cell::Ladder);
    EXPECT_EQ(MapCell(2, 1), cell::HiddenLadder);
    EXPECT_EQ(g_GameWorld.hiddenLadders[0]->drawAlpha, 255);
}

TEST_F(WorldItemsTest, AGemInsideABrickIsPointedAtFromAnOpenCellAboveAndThePointerGoesWhenItIsDug) {
    LoadLevel({"#...H.X ......",
               "S####### 1.1.1.1",
               "#########"});
    StartLevel();
    // Gems in the start cell (not a brick), under an open cell, under a ladder (no pointer) and
    // under an exit.
    ASSERT_EQ(g_GameWorld.pointers.size(), 2u);
    EXPECT_EQ(g_GameWorld.pointers[1]->column, 6);
    const Pointer& pointer = *g_GameWorld.pointers[0];
    EXPECT_EQ(pointer.column, 2);
    EXPECT_EQ(pointer.row, 0);
    g_LevelBase = g_Level;
    g_Level[GridIndex(2, 1)] = cell::HoleRefilling;  // a refilling hole does not count
    RunFrames(3);
    EXPECT_TRUE(pointer.standing);
    g_Level[GridIndex(2, 1)] = cell::HoleOpen;
    RunFrames(1);
    EXPECT_FALSE(pointer.standing);
    RunFrames(kAppearSteps - 1);
    EXPECT_EQ(g_GameWorld.pointers.size(), 2u);
    RunFrames(1);
    EXPECT_EQ(g_GameWorld.pointers.size(), 1u);
}

// A Death animation that starts on its last frame does not take the pointer away before its
// brick is dug.
TEST_F(WorldItemsTest, APointerWhoseDeathStartsAtItsEndStandsUntilItsBrickIsDug) {
    AnimDesc& death = g_PointerSet.anims[pointer_sheet::Death];
    death.Frame = death.NumFrames;
    LoadLevel({"#...",
               "S### .1",
               "####"});
    StartLevel();
    RunFrames(10);
    ASSERT_EQ(g_GameWorld.pointers.size(), 1u);
    EXPECT_TRUE(g_GameWorld.pointers[0]->standing);
    g_Level[GridIndex(1, 1)] = cell::HoleOpen;
    RunFrames(1);
    EXPECT_TRUE(g_GameWorld.pointers.empty());
}

TEST_F(WorldItemsTest, AGemInTheTopRowGetsNoPointer) {
    LoadLevel({"#... 1...",
               "S..."});
    StartLevel();
    EXPECT_TRUE(g_GameWorld.pointers.empty());
    EXPECT_EQ(g_GameWorld.gems.size(), 1u);
}

TEST_F(WorldItemsTest, ABombTicksOnlyAfterItsAppearAndThenExplodes) {
    LoadLevel({"S....",
               "#####"});
    StartLevel();
    Bomb& bomb = *g_GameWorld.bombs.emplace_back(std::make_unique<Bomb>(3, 0));
    EXPECT_EQ(bomb.kind, cell::BombItem);
    EXPECT_EQ(bomb.posy, 20);
    RunFrames(kSeenEnded - 1);
    EXPECT_EQ(bomb.appearing, 1);
    RunFrames(1);
    EXPECT_EQ(bomb.appearing, 0);
    EXPECT_EQ(bomb.explodeDelay, 29);
    RunFrames(29);
    EXPECT_EQ(bomb.exploded, 0);
    RunFrames(1);
    EXPECT_EQ(bomb.exploded, 1);
    EXPECT_EQ(bomb.explodeDelay, 0.0);
}

}  // namespace

namespace {

TEST_F(WorldItemsTest, ARestartAskedForWhileTheHeroWasDeadDoesNotKillTheRevivedHero) {
    const std::vector<std::string> level = {"S...",
                                            "####"};
    LoadLevel(level);
    StartLevel();
    TheHero().dead = 1;
    g_RestartLevel = 1;  // the Esc panel's restart, chosen while he was already dead
    LoadLevel(level);    // the grids filled again, as the frame tick does
    StartLevel();
    EXPECT_EQ(g_RestartLevel, 0);
    const int lives = g_Lives;
    RunUntilAppeared();
    RunFrames(5);
    EXPECT_EQ(TheHero().dead, 0);
    EXPECT_EQ(g_Lives, lives);
}

}  // namespace

namespace {

TEST_F(WorldItemsTest, AHeroCaughtInATrapRestartsTheLevelWithoutLosingALife) {
    LoadLevel({"S...",
               "####"});
    StartLevel();
    RunUntilAppeared();
    const Hero& hero = TheHero();
    g_GameWorld.traps.push_back(std::make_unique<Trap>(hero.column, hero.row));
    const int lives = g_Lives;
    RunFrames(kSeenEnded + g_TrapSet.AppearDelay + 1);
    ASSERT_EQ(hero.caught, 1);
    for (int i = 0; i < 200 && !g_RestartRequest; ++i) RunFrames(1);
    EXPECT_EQ(g_RestartRequest, 1);
    EXPECT_EQ(g_Lives, lives);
    EXPECT_LE(hero.trapHoldTime, 0.0);
}

}  // namespace
