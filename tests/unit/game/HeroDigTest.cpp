// The hero's dig: what refuses it, its animation, the hand-over of its hole at the dig frame, and
// a dig whose support goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/hero/Hero.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"

namespace {

struct StandingMonster : GameObject {
    explicit StandingMonster(int kind) { monsterKind = kind; }
    void Update() override {}
    void Render() override {}
};

class HeroDig : public Scenario {
protected:
    // The hero at (5, 9) on a floor; `beside` and `below` are the cells (4, 9) and (4, 10).
    void Start(char beside, char below) {
        std::string top = "..S..";
        std::string floor = "#####";
        top[1] = beside;
        floor[1] = below;
        LoadLevel({top, floor}, 0, 3, 9);
        StartLevel();
        RunUntilAppeared();
    }
    void PressFor(int key, int frames) {
        Press(key);
        RunFrames(frames);
        Release(key);
    }
    // Sub-steps from the press until the dig frame is passed: the animation advances in the
    // update pass after the hand-over test.
    static int HandOverStep() { return static_cast<int>(kDigFrame / kDigSpeed) + 2; }
    static int DigEndStep() { return static_cast<int>(kDigFrames / kDigSpeed) + 1; }
};

TEST_F(HeroDig, AnAcceptedDigOpensItsHoleWhenTheAnimationPassesTheDigFrame) {
    Start('.', '#');
    Hero& hero = TheHero();
    PressFor(kKeyDigLeft, 1);
    EXPECT_TRUE(hero.digLeft);
    EXPECT_TRUE(hero.digRequest);
    EXPECT_TRUE(hero.facingLeft);
    EXPECT_FALSE(g_HeroNotMoved);
    RunFrames(HandOverStep() - 2);
    EXPECT_EQ(Cell(4, 10), cell::Brick);
    RunFrames(1);
    EXPECT_EQ(Cell(4, 10), cell::HoleOpen);
    EXPECT_FALSE(hero.digRequest);
    ASSERT_EQ(g_Holes.size(), 1u);
    EXPECT_EQ(g_Holes[0].openTimer, 470.0);
    EXPECT_EQ(g_Holes[0].digSpeed, 1.5);
    EXPECT_TRUE(g_Holes[0].withDelay);
    // He is busy until the animation ends, then free again.
    RunFrames(DigEndStep() - HandOverStep() - 1);
    EXPECT_TRUE(hero.busy);
    EXPECT_TRUE(hero.digLeft);
    RunFrames(1);
    EXPECT_FALSE(hero.digLeft);
    EXPECT_FALSE(hero.busy);
    EXPECT_EQ(hero.digGround.Frame, 0.0);
}

TEST_F(HeroDig, ARefusedDigPlaysItsAnimationWithoutAHole) {
    struct Case {
        char beside, below;
    };
    // Beside: brick, second brick, concrete, ice, ladder, hand bar, refilling hole; below: no brick.
    const Case cases[] = {{'#', '#'}, {'=', '#'}, {'@', '#'}, {'~', '#'}, {'H', '#'}, {'-', '#'},
                          {')', '#'}, {'.', '@'}, {'.', '~'}, {'.', 'H'}, {'.', '.'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.beside) + c.below);
        Start(c.beside, c.below);
        Hero& hero = TheHero();
        const int belowCode = Cell(4, 10);
        PressFor(kKeyDigLeft, 1);
        EXPECT_TRUE(hero.digLeft);
        EXPECT_FALSE(hero.digRequest);
        EXPECT_TRUE(hero.busy);
        RunFrames(DigEndStep());
        EXPECT_FALSE(hero.digLeft);
        EXPECT_EQ(Cell(4, 10), belowCode);
        EXPECT_TRUE(g_Holes.empty());
    }
}

TEST_F(HeroDig, AMonsterBesideRefusesTheDig) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        Start('.', '#');
        auto monster = std::make_unique<StandingMonster>(kind);
        monster->column = 4;
        monster->row = 9;
        monster->appearing = 1;  // harmless to the hero
        g_GameWorld.monsters.push_back(std::move(monster));
        PressFor(kKeyDigLeft, 1);
        EXPECT_TRUE(TheHero().digLeft);
        EXPECT_FALSE(TheHero().digRequest);
    }
}

TEST_F(HeroDig, DigRightIsIgnoredDuringDigLeftButCountsAsAnAction) {
    Start('.', '#');
    Hero& hero = TheHero();
    hero.DoAction(Hero::kDigLeft);
    g_HeroNotMoved = 1;
    hero.DoAction(Hero::kDigRight);
    EXPECT_FALSE(g_HeroNotMoved);
    EXPECT_TRUE(hero.digLeft);
    EXPECT_FALSE(hero.digRight);
}

TEST_F(HeroDig, ADigWhoseSupportGoesEndsAndLeavesNoHoleForLater) {
    // He digs left while standing on a brick that a hole takes away under him.
    Start('.', '#');
    Hero& hero = TheHero();
    PressFor(kKeyDigLeft, 1);
    ASSERT_TRUE(hero.digRequest);
    g_GameWorld.DigHole(5, 10, 1.5, 470, true);
    RunFrames(2);
    EXPECT_FALSE(hero.OnGround);
    EXPECT_FALSE(hero.digLeft);
    EXPECT_FALSE(hero.digRequest);
    EXPECT_FALSE(hero.busy);
    RunFrames(60);
    // He has fallen through the hole; the dig he began never opened (4, 10).
    EXPECT_GT(hero.posy_ground, 11 * 40);
    EXPECT_EQ(Cell(4, 10), cell::Brick);
    EXPECT_EQ(g_Holes.size(), 1u);
}

}  // namespace
