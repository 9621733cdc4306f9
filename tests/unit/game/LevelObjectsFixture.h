// Scenarios with the level's objects: small animations and values in their sets, so that every
// animation ends after a known number of steps, and a hero placed by hand where a scenario needs
// him.
#pragma once

#include "ScenarioHarness.h"
#include "game/GameState.h"
#include "game/hero/Hero.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"

class LevelObjects : public Scenario {
protected:
    // Every held animation here ends after NumFrames / AnimSpeed steps of 1.0.
    static AnimDesc Anim(int numFrames, double speed) {
        AnimDesc anim;
        anim.NumFrames = numFrames;
        anim.FramesInLine = 1;
        anim.FrameWidth = 40;
        anim.FrameHeight = 40;
        anim.AnimSpeed = speed;
        return anim;
    }
    // Anim(4, 0.5) reaches its last frame in the update pass of the eighth step; the object's own
    // update sees that in the ninth.
    static constexpr int kAppearSteps = 8;
    static constexpr int kSeenEnded = kAppearSteps + 1;

    void SetUp() override {
        Scenario::SetUp();
        g_HeroSet.motion.Height = 20;  // the top of his body on the cell's centre line, as in the data
        const AnimDesc loop = Anim(3, 0.25);
        const AnimDesc held = Anim(4, 0.5);
        g_GemSet.anims.fill(loop);
        g_GemSet.CollideRect_Width = 28;
        g_GemSet.CollideRect_Height = 36;
        g_ExitSet.anims = {held, loop, loop, held, loop};
        g_ExitSet.Height = {16, 16, 16};
        g_ItemSet.anims.fill(loop);
        g_ItemSet.Key_Height = g_ItemSet.Trap_Height = g_ItemSet.Bomb_Height = g_ItemSet.FakeHero_Height = 20;
        g_CommonEffectsSet.ItemLightfield = held;
        g_BonusSet.anims.fill(loop);
        g_BonusSet.Life = 200;
        g_BonusSet.Life_Height = 20;
        g_BonusSet.ScoreHeight.fill(20);
        g_BonusSet.CollideRect_Width = 28;
        g_BonusSet.CollideRect_Height = 36;
        g_BonusSet.vy_maxfall = 6.0;
        g_BonusSet.vy_fall = 0.25;
        for (TeleportSet* set : {&g_TPortInSet, &g_TPortOutSet}) {
            set->anims = {loop, held};
            set->Height = {12, 12, 12};
        }
        g_TrapSet.anims = {loop, held, held};
        g_TrapSet.Height = 20;
        g_TrapSet.AppearDelay = 10;
        g_FakeHeroSet.anims = {loop, held, held};
        g_FakeHeroSet.Height = 20;
        g_FakeHeroSet.Life = 30;
        g_BombSet.anims = {loop, held};
        g_BombSet.ExplodeDelay = 30;
        g_PointerSet.anims = {loop, held};
        g_PointerSet.Height = {0, 0, 0};
        g_LevelsSinceLife = 0;
        g_LifeAfterLevels = 2;
        g_LifeCountdown = 3;
        g_AllLifeBonuses = 0;
        g_CurrentItem = 0;
        g_GemTaken = false;
    }

    void TearDown() override {
        Scenario::TearDown();
        g_GemSet = {};
        g_ExitSet = {};
        g_ItemSet = {};
        g_CommonEffectsSet.ItemLightfield = {};
        g_BonusSet = {};
        g_TPortInSet = {};
        g_TPortOutSet = {};
        g_TrapSet = {};
        g_FakeHeroSet = {};
        g_BombSet = {};
        g_PointerSet = {};
        g_CurrentItem = 0;
    }

    // A hero that stays as the scenario sets him, for rules that need his state held still.
    struct HeldHero : Hero {
        void Update() override {}
    };
    static void HoldHero() {
        auto held = std::make_unique<HeldHero>();
        held->Reset(TheHero().column, TheHero().row);
        g_GameWorld.hero = std::move(held);
    }
    // The hero standing on the floor of cell (column, row).
    static void PutHero(int column, int row) { TheHero().SetPosition(column * 40 + 20, (row + 1) * 40); }
};
