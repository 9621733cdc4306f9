/*
 * Calls the camera step directly, without running frames, to check where it aims and how far one
 * step moves it. Each case places the hero, sets the step time to 1 and reads the camera globals
 * afterwards.
 */
#include <gtest/gtest.h>

#include "ScenarioHarness.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"

namespace {

class WorldCamera : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        LoadLevel({"S"});
        StartLevel();
        g_BoundsMinCol = 0;
        g_BoundsMaxCol = 39;
        g_BoundsMinRow = 0;
        g_BoundsMaxRow = 29;
    }
};

TEST_F(WorldCamera, TheTargetPutsTheHeroInTheMiddleHeldInsideTheUsedArea) {
    struct Case {
        double x, y;
        int targetX, targetY;
    };
    // Horizontally 0 .. 39 * 40 - 760 = 800, vertically 0 .. 29 * 40 - 560 = 600.
    const Case cases[] = {
        {100, 100, 0, 0}, {800, 500, 400, 200}, {1500, 1100, 800, 600}, {1200, 900, 800, 600},
    };
    // Half a view is 400 by 300, so (800, 500) aims at (400, 200), and (1200, 900) lands exactly
    // on both upper limits.
    for (const Case& c : cases) {
        TheHero().posx = c.x;
        TheHero().posy = c.y;
        g_StepTime = 1.0;
        g_GameWorld.UpdateCamera();
        EXPECT_EQ(g_CameraTargetX, c.targetX) << c.x;
        EXPECT_EQ(g_CameraTargetY, c.targetY) << c.y;
    }
}

TEST_F(WorldCamera, TheCameraEasesInFasterFromFurtherAwayUpToItsTopSpeedWithoutPassing) {
    struct Case {
        double distance;
        double moved;
    };
    // The expected move is a quarter of the distance's square root, at most 6.9 and at most the
    // distance itself: 100 gives 2.5, 900 would give 7.5, and 0.01 would give 0.025.
    const Case cases[] = {{4, 0.5}, {100, 2.5}, {400, 5.0}, {900, 6.9}, {0.01, 0.01}, {-100, -2.5}};
    TheHero().posx = 800;  // target 400
    for (const Case& c : cases) {
        g_CameraX = 400 - c.distance;
        g_StepTime = 1.0;
        g_GameWorld.UpdateCamera();
        EXPECT_NEAR(g_CameraX - (400 - c.distance), c.moved, 1e-9) << c.distance;
        // The hero stands where the view's middle and the camera's lag put him.
        EXPECT_DOUBLE_EQ(400 + g_HeroScreenOffsetX, TheHero().posx - g_CameraX);
    }
}

}  // namespace
