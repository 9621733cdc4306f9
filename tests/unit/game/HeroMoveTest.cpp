// The hero's movement on small levels with scripted keys: running, ice, walls, ladders, hand bars,
// falling; his appearing; the teleport; the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroControls.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"

namespace {

class HeroMove : public Scenario {
protected:
    // Holds the key for the frames, then lets it go.
    void Hold(int key, int frames) {
        Press(key);
        RunFrames(frames);
        Release(key);
    }
};

TEST_F(HeroMove, HeAppearsInvisibleFirstThenThroughHisAnimationWithoutInputOrPhysics) {
    LoadLevel({"S.",
               ".."}, 0, 5, 5);  // nothing under him: physics would make him fall
    StartLevel();
    Hero& hero = TheHero();
    Press(kKeyRight);
    RunFrames(45);
    EXPECT_TRUE(hero.appearing);
    EXPECT_GE(hero.appearDelay, 0.0);
    EXPECT_EQ(hero.appearAnim.Frame, 0.0);  // not drawn, not advanced
    RunFrames(1);
    EXPECT_EQ(hero.appearDelay, -1.0);
    const int appearSteps = static_cast<int>(kAppearFrames / kAppearSpeed);
    RunFrames(appearSteps - 1);
    EXPECT_TRUE(hero.appearing);
    EXPECT_EQ(hero.posx, 5 * 40 + 20);
    EXPECT_EQ(hero.posy_ground, 6 * 40);
    EXPECT_TRUE(g_HeroNotMoved);
    // The first step that sees the animation's end frees him; now he falls and takes no input.
    RunFrames(1);
    EXPECT_FALSE(hero.appearing);
    EXPECT_FALSE(hero.busy);
    EXPECT_GT(hero.posy_ground, 6 * 40);
    EXPECT_EQ(hero.posx, 5 * 40 + 20);
}

TEST_F(HeroMove, RunningIntoAWallStopsOnTheCentreOfTheLastFreeColumn) {
    struct Case {
        std::vector<std::string> level;
        int column;  // of the level's left edge
        int key;
        int stop;  // the column he stops in
    };
    const Case cases[] = {
        {{"S......@", "########"}, 5, kKeyRight, 11},
        {{"@...S", "#####"}, 1, kKeyLeft, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LoadLevel(c.level, 0, c.column, 9);
        StartLevel();
        RunUntilAppeared();
        Hero& hero = TheHero();
        Hold(c.key, 200);
        EXPECT_EQ(hero.posx, c.stop * 40 + 20);
        EXPECT_FALSE(hero.actRight);
        EXPECT_FALSE(hero.actLeft);
        EXPECT_EQ(hero.posy_ground, 10 * 40);
        EXPECT_FALSE(g_HeroNotMoved);
        // From the centre he cannot move toward the wall at all.
        Hold(c.key, 1);
        EXPECT_EQ(hero.posx, c.stop * 40 + 20);
    }
}

TEST_F(HeroMove, OnIceHeRunsAtHisIceSpeed) {
    for (char floor : {'#', '~'}) {
        LoadLevel({"S....", std::string(5, floor)}, 0, 5, 9);
        StartLevel();
        RunUntilAppeared();
        const double before = TheHero().posx;
        Hold(kKeyRight, 1);
        EXPECT_EQ(TheHero().posx - before, floor == '~' ? g_HeroSet.motion.vx_run_ice : g_HeroSet.motion.vx_run_ground)
            << floor;
    }
}

TEST_F(HeroMove, UpALadderToStandOnItsTopAndDownAgainToItsFoot) {
    LoadLevel({".H.",
               ".H.",
               ".H.",
               ".H.",
               "SH.",
               "###"}, 0, 5, 5);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    hero.SetPosition(6 * 40 + 20, 10 * 40);  // at the ladder's foot
    RunFrames(1);
    EXPECT_EQ(hero.posy_ground, 10 * 40);
    Hold(kKeyUp, 300);
    RunFrames(5);
    EXPECT_EQ(hero.posy_ground, 5 * 40);  // on the top line of the ladder's top cell
    EXPECT_FALSE(hero.OnLadder);
    EXPECT_TRUE(hero.OnGround);
    // Up on the top does nothing more; down takes him onto the ladder again.
    Hold(kKeyUp, 10);
    EXPECT_EQ(hero.posy_ground, 5 * 40);
    Hold(kKeyDown, 5);
    EXPECT_TRUE(hero.OnLadder);
    EXPECT_GT(hero.posy_ground, 5 * 40);
    Hold(kKeyDown, 300);
    EXPECT_EQ(hero.posy_ground, 10 * 40);
    EXPECT_EQ(hero.posx, 6 * 40 + 20);
}

// In the lowest cell of a ladder that stands on the ground he is on the ground: he runs through
// it with the run pictures, not the ladder's.
TEST_F(HeroMove, AtALaddersFootHeStandsOnTheGroundAndRunsThroughIt) {
    LoadLevel({"..H...",
               "S.H...",
               "######"}, 0, 5, 5);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    Press(kKeyRight);
    int footSteps = 0;
    for (int i = 0; i < 100 && hero.posx < 9 * 40; ++i) {
        RunFrames(1);
        if (hero.column != 7) continue;
        ++footSteps;
        EXPECT_FALSE(hero.OnLadder) << "at x " << hero.posx;
        EXPECT_TRUE(hero.OnGround);
    }
    Release(kKeyRight);
    EXPECT_GT(footSteps, 10);
    EXPECT_EQ(hero.posy_ground, 7 * 40);
    EXPECT_EQ(hero.climbSideRight.Frame, 0.0);
    EXPECT_GT(hero.runRight.Frame, 0.0);
}

TEST_F(HeroMove, HeHangsFromAHandBarMovesAlongItAndDropsWithDown) {
    LoadLevel({"-----",
               ".....",
               ".....",
               ".....",
               "S....",
               "#####"}, 0, 10, 6);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    // Falling onto the bar, he hangs with his feet on the bar cell's bottom line.
    hero.SetPosition(10 * 40 + 20, 5 * 40 + 10);
    hero.OnGround = 0;
    RunFrames(30);
    EXPECT_EQ(hero.posy_ground, 7 * 40);
    EXPECT_TRUE(hero.OnHBar);
    EXPECT_TRUE(hero.OnGround);
    Hold(kKeyRight, 20);
    EXPECT_EQ(hero.posy_ground, 7 * 40);
    EXPECT_GT(hero.posx, 10 * 40 + 20);
    EXPECT_TRUE(hero.OnHBar);
    Hold(kKeyDown, 1);
    EXPECT_FALSE(hero.OnHBar);
    RunFrames(1);
    EXPECT_FALSE(hero.OnGround);
    RunFrames(60);
    EXPECT_TRUE(hero.OnGround);
    EXPECT_EQ(hero.posy_ground, 11 * 40);
}

TEST_F(HeroMove, FallingHeDriftsToTheColumnCentreAndCannotBeSteered) {
    LoadLevel({"S",
               "."}, 0, 8, 1);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    hero.SetPosition(8 * 40 + 20 - 16, 2 * 40);
    Press(kKeyLeft);
    RunFrames(1);  // the step off the ledge still takes the key
    double x = hero.posx;
    for (int step = 0; step < 10; ++step) {
        RunFrames(1);
        EXPECT_FALSE(hero.OnGround);
        EXPECT_DOUBLE_EQ(hero.posx, std::min(x + 3.0, 8 * 40 + 20.0)) << step;
        x = hero.posx;
    }
    EXPECT_EQ(hero.posx, 8 * 40 + 20);
}

TEST_F(HeroMove, KeysAreTakenOnePerStepInTheirOrderAndUnboundCodesNeverPress) {
    LoadLevel({"S.........",
               "=========="}, 0, 5, 9);  // second bricks, so that the digs have something below
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    // Left and right together: left wins.
    Press(kKeyRight);
    Press(kKeyLeft);
    const double x = hero.posx;
    RunFrames(1);
    EXPECT_LT(hero.posx, x);
    ReleaseAll();
    // A binding above 255 (an unbound row) is never pressed, whatever the device holds.
    g_Keys.Right = 0xFFFF;
    g_Keys.AltRight = 600;
    const double y = hero.posx;
    Press(kKeyRight);
    RunFrames(1);
    EXPECT_EQ(hero.posx, y);
}

TEST_F(HeroMove, TheJoystickActsBeforeTheKeyboardWhichItThenSilences) {
    LoadLevel({"S.........",
               "##########"}, 0, 5, 9);
    StartLevel();
    AttachJoystick();
    RunUntilAppeared();
    Hero& hero = TheHero();
    // A stick at rest: the keyboard steers.
    Press(kKeyRight);
    double x = hero.posx;
    RunFrames(1);
    EXPECT_GT(hero.posx, x);
    // Just past the threshold left: the stick steers and the key is ignored.
    Joystick().x = -101;
    x = hero.posx;
    RunFrames(1);
    EXPECT_LT(hero.posx, x);
    // At the threshold: no direction, the keyboard again.
    Joystick().x = -100;
    x = hero.posx;
    RunFrames(1);
    EXPECT_GT(hero.posx, x);
}

// The exit lets him out in its own cell however high or low it is drawn (here a cell's height and
// more above or below its centre).
TEST_F(HeroMove, ATeleportSendsHimToTheFirstExitInRowOrderAndOneWithoutAnExitIsWalkedOver) {
    for (int height : {0, 21, -20, 60}) {
        SCOPED_TRACE("exit height " + std::to_string(height));
        g_TPortOutSet.Height.fill(height);
        LoadLevel({"..........a.....",
                   "................",
                   "................",
                   "................",
                   "..S.A.B.........",
                   "@@@@@@@@@@@@@@@@",
                   "................",
                   "a..............."}, 0, 5, 5);
        StartLevel();
        RunUntilAppeared();
        Hero& hero = TheHero();
        // B has no exit: he walks over it on to A.
        Hold(kKeyRight, 10);
        EXPECT_FALSE(hero.teleporting);
        Press(kKeyRight);
        for (int i = 0; i < 200 && !hero.teleporting; ++i) RunFrames(1);
        Release(kKeyRight);
        ASSERT_TRUE(hero.teleporting);
        EXPECT_EQ(hero.posx, 9 * 40 + 20);
        EXPECT_EQ(hero.posy_ground, 10 * 40);
        RunFrames(static_cast<int>(kTeleportFrames / kTeleportSpeed) + 1);
        EXPECT_EQ(hero.posx, 15 * 40 + 20);
        EXPECT_EQ(hero.posy_ground, 6 * 40);
        // On the screen in the exit's cell, the exit lets him out at once: his animation runs
        // back from frame 15, and he is free again once it is back at its start.
        EXPECT_FALSE(hero.teleportOutbound);
        EXPECT_EQ(hero.teleportAnim.Frame, 15.0 - kTeleportSpeed);
        RunFrames(static_cast<int>(kTeleportFrames / kTeleportSpeed) + 1);
        EXPECT_FALSE(hero.teleporting);
    }
}

TEST_F(HeroMove, TheExitTakesHimOnlyWithNoGemLeftAndItsEndCompletesTheLevel) {
    LoadLevel({"S.X. ...1",
               "####"}, 0, 5, 9);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    ASSERT_EQ(g_GemsLeft, 1);
    // The exit cell (9) reads open here, but a gem is left.
    hero.SetPosition(7 * 40 + 20, 10 * 40);
    RunFrames(5);
    EXPECT_FALSE(hero.exiting);
    g_GemsLeft = 0;
    RunFrames(1);  // the exit opens its cell
    hero.SetPosition(7 * 40 + 25, 10 * 40);
    RunFrames(1);
    EXPECT_TRUE(hero.exiting);
    EXPECT_TRUE(hero.busy);
    EXPECT_EQ(hero.posx, 7 * 40 + 20);
    RunFrames(static_cast<int>(kExitFrames / kExitSpeed) - 2);
    EXPECT_EQ(g_LevelComplete, 0);
    RunFrames(1);
    EXPECT_EQ(g_LevelComplete, 1);
}

}  // namespace

namespace {

class HeroMouse : public Scenario {};

TEST_F(HeroMouse, TheLeftButtonSteersTowardTheCursorCellAndTheRightButtonDigsTowardIt) {
    LoadLevel({"S.........",
               "##########"}, 0, 5, 9);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    // The cursor moves with the mouse, held inside the screen.
    MoveMouse(-50, -50);
    RunFrames(1);
    EXPECT_EQ(cursor_pos.x, 0);
    EXPECT_EQ(cursor_pos.y, 0);
    EXPECT_TRUE(g_CursorShown);
    // Pressed on a cell to the right of the hero's row: he walks there and stops near its centre.
    const int targetX = 9 * 40 + 20 - g_CameraTargetX;
    const int targetY = 9 * 40 + 20 - g_CameraTargetY;
    MoveMouse(targetX, targetY);
    MouseButton(0, true);
    RunFrames(1);
    EXPECT_TRUE(g_MouseSteer);
    MouseButton(0, false);
    RunFrames(1);
    EXPECT_FALSE(g_MouseSteer);  // released
    MouseButton(0, true);
    RunFrames(200);
    EXPECT_EQ(static_cast<int>(hero.posx * 0.025), 9);
    EXPECT_LE(GameObject::CellCentreOffset(9, hero.posx, 0), 10);
    MouseButton(0, false);
    RunFrames(1);
    // A keyboard move hides the cursor.
    Press(kKeyLeft);
    RunFrames(1);
    Release(kKeyLeft);
    EXPECT_FALSE(g_CursorShown);
    // The right button digs toward the cursor's side: it lies left of him now.
    MoveMouse(-200, 0);
    MouseButton(1, true);
    RunFrames(1);
    MouseButton(1, false);
    EXPECT_TRUE(hero.digLeft);
    EXPECT_TRUE(hero.facingLeft);
    EXPECT_TRUE(hero.digRequest);
}

TEST_F(HeroMouse, TheItemControlWorksStandingOnlyAndOncePerCooldown) {
    LoadLevel({"..H.-.....",
               "S.H.......",
               "##########"}, 0, 5, 8);
    StartLevel();
    RunUntilAppeared();
    Hero& hero = TheHero();
    // Where he is after a step there, does the item key start its cooldown?
    struct Case {
        const char* where;
        double x, footY;
        bool used;
    };
    for (const Case& c : {Case{"on the ground", 6 * 40 + 20, 10 * 40, true},
                          Case{"at a ladder's foot", 7 * 40 + 20, 10 * 40, true},
                          Case{"on a ladder", 7 * 40 + 20, 10 * 40 - 20, false},
                          Case{"on a hand bar", 9 * 40 + 20, 9 * 40, false},
                          Case{"in the air", 12 * 40 + 20, 9 * 40, false}}) {
        SCOPED_TRACE(c.where);
        hero.SetPosition(c.x, c.footY);
        RunFrames(1);
        hero.itemCooldown = 0.0;
        Press(kKeyUseItem);
        RunFrames(1);
        Release(kKeyUseItem);
        EXPECT_EQ(hero.itemCooldown, c.used ? 60.0 : 0.0);
    }
    hero.SetPosition(6 * 40 + 20, 10 * 40);
    RunFrames(1);
    hero.itemCooldown = 0.0;
    Press(kKeyUseItem);
    RunFrames(1);
    EXPECT_EQ(hero.itemCooldown, 60.0);  // nothing held: only the cooldown starts
    EXPECT_FALSE(hero.useItemRequest);   // served by the hero step in the same sub-step
    RunFrames(59);
    EXPECT_EQ(hero.itemCooldown, 1.0);
    RunFrames(1);
    EXPECT_EQ(hero.itemCooldown, 60.0);
    Release(kKeyUseItem);
}

}  // namespace
