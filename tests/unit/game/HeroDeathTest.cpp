// The hero's death by a monster, the Esc panel's restart and a trap's hold: the two pieces with
// their random throws, the restart with a life left and the end of the game without.
#include <gtest/gtest.h>

#include "ScenarioHarness.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroDeath.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

// A chasing monster standing over the hero's point.
struct Toucher : GameObject {
    explicit Toucher(const Hero& hero) {
        monsterKind = 1;
        const int x = static_cast<int>(hero.posx);
        const int y = static_cast<int>(hero.posy);
        collideRect = {x - 10, y - 10, x + 10, y + 10};
    }
    void Update() override {}
    void Render() override {}
};

class HeroDies : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        LoadLevel({"S...",
                   "####"}, 0, 5, 9);
        StartLevel();
        RunUntilAppeared();
    }
    // Frames until the restart request or the end of the game, at most `limit`.
    int FramesUntilOutcome(int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (g_RestartRequest || g_GameOver) return frame;
        }
        return -1;
    }
};

TEST_F(HeroDies, AMonsterBreaksHimIntoTwoPiecesThrownAsTheRandomNumbersSay) {
    Hero& hero = TheHero();
    g_GameWorld.monsters.push_back(std::make_unique<Toucher>(hero));
    platform::SRand(77);
    RunFrames(1);
    ASSERT_TRUE(hero.dead);
    EXPECT_EQ(hero.alpha, 0.0);
    EXPECT_EQ(g_Lives, 4);
    // The throws: vx, vy and its sign, then the piece's damping, for the body and the pick.
    platform::SRand(77);
    for (int part = 0; part < 2; ++part) {
        SCOPED_TRACE(part);
        double vx = platform::Rand() % 3 + 2;
        const double vy = -(platform::Rand() % 3 + 4);
        if (platform::Rand() % 2) vx = -vx;
        const double damping = (2 + platform::Rand() % 2) * 0.005;
        ASSERT_TRUE(g_GameWorld.heroDeath[part]);
        const HeroDeath& piece = *g_GameWorld.heroDeath[part];
        EXPECT_EQ(piece.kind, part);
        EXPECT_EQ(piece.damping, damping);
        // Made by the hero step, after the pieces' own step of this sub-step.
        EXPECT_EQ(piece.vx, vx);
        EXPECT_EQ(piece.vy, vy);
        EXPECT_EQ(piece.posx, hero.posx);
        EXPECT_EQ(piece.posy, hero.posy);
    }
    // The pieces fall out of view: the level restarts with the life left.
    EXPECT_GT(FramesUntilOutcome(), 0);
    EXPECT_EQ(g_RestartRequest, 1);
    EXPECT_EQ(g_GameOver, 0);
    EXPECT_FALSE(g_GameWorld.heroDeath[0]);
}

TEST_F(HeroDies, WithNoLifeLeftTheGameEnds) {
    g_Lives = 1;
    g_GameWorld.monsters.push_back(std::make_unique<Toucher>(TheHero()));
    EXPECT_GT(FramesUntilOutcome(), 0);
    EXPECT_EQ(g_Lives, 0);
    EXPECT_EQ(g_GameOver, 1);
    EXPECT_EQ(g_RestartRequest, 0);
    EXPECT_TRUE(g_GameWorld.heroDeath[0]);  // the pieces stay
}

TEST_F(HeroDies, GodModeAndAppearingProtectHimFromMonstersButNotFromTheEscRestart) {
    Hero& hero = TheHero();
    g_GodMode = 1;
    g_GameWorld.monsters.push_back(std::make_unique<Toucher>(hero));
    RunFrames(5);
    EXPECT_FALSE(hero.dead);
    g_RestartLevel = 1;
    RunFrames(1);
    EXPECT_TRUE(hero.dead);
    EXPECT_EQ(g_RestartLevel, 0);
    EXPECT_EQ(g_Lives, 4);
}

TEST_F(HeroDies, ATrapHoldsHimThenTheLevelRestartsWithNoLifeLost) {
    Hero& hero = TheHero();
    hero.caught = 1;
    // 120 units of hold, seen by the death step at the start of the next sub-step.
    EXPECT_EQ(FramesUntilOutcome(), 121);
    EXPECT_EQ(g_RestartRequest, 1);
    EXPECT_EQ(g_Lives, 5);
    EXPECT_FALSE(hero.dead);
}

TEST_F(HeroDies, PiecesSlowToAStopWithoutTurningAndBounceOffTheWorldsTop) {
    platform::SRand(3);
    HeroDeath piece(100.0, 5.0, 2.0, -8.0, 0);
    piece.Init();
    g_StepTime = 1.0;
    for (int step = 0; step < 400; ++step) {
        piece.Update();
        EXPECT_GE(piece.vx, 0.0);
        EXPECT_GE(piece.posy, 0.0);
    }
    EXPECT_EQ(piece.vx, 0.0);
    // A zero step moves nothing.
    const double y = piece.posy;
    g_StepTime = 0.0;
    piece.Update();
    EXPECT_EQ(piece.posy, y);
    // Fall values that would hold the pieces up are replaced when they are read.
    FallParams stalled{0.0, 0.3};
    KeepFalling(stalled, kHeroDeathFallDefault);
    EXPECT_EQ(stalled.vy_maxfall, kHeroDeathFallDefault.vy_maxfall);
    FallParams rising{8.0, -0.2};
    KeepFalling(rising, kRIPFallDefault);
    EXPECT_EQ(rising.vy_fall, kRIPFallDefault.vy_fall);
    // A part without a picture draws nothing.
    HeroDeath other(0, 0, 0, 0, 2);
    other.Init();
    EXPECT_FALSE(other.hasAnim);
}

}  // namespace
