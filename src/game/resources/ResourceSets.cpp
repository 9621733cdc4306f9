/*
 * Holds the sets that loading fills and the game objects read, and copies a movement block into a
 * mover.
 */
#include "game/resources/ResourceSets.h"

#include "game/GameObject.h"

// Resource lists keep pointers into these sets, so the sets have to outlive them.
HeroSet g_HeroSet;
MonsterSmartSet g_MonsterSmartSet;
MonsterStonemanSet g_MonsterStonemanSet;
GemSet g_GemSet;
BonusSet g_BonusSet;
PointerSet g_PointerSet;
TeleportSet g_TPortInSet;
TeleportSet g_TPortOutSet;
ExitSet g_ExitSet;
ItemSet g_ItemSet;
FakeHeroSet g_FakeHeroSet;
TrapSet g_TrapSet;
BombSet g_BombSet;
FallParams g_HeroDeathFall;
FallParams g_RIPFall;
FallParams g_MonsterDeathFall;
CommonEffectsSet g_CommonEffectsSet;

Texture g_LadderImage;
Texture g_LadderKnobImage;
BitmapFont g_MessageFont;
std::array<std::array<char16_t, kHintSize>, 5> g_HintExit{};
std::array<char16_t, kHintSize> g_HintKey{};

// The block's collision sizes are not copied; a mover that needs them has to take them from the
// set.
void TakeMotion(GameObject& mover, const MotionParams& motion) {
    mover.Height = motion.Height;
    mover.vx_run_ground = motion.vx_run_ground;
    mover.vx_run_ice = motion.vx_run_ice;
    mover.vy_climbup = motion.vy_climbup;
    mover.vy_climbdown = motion.vy_climbdown;
    mover.vy_maxfall = motion.vy_maxfall;
    mover.vy_fall = motion.vy_fall;
    mover.vy_startfall = motion.vy_startfall;
}
