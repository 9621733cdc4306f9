// The process-wide resource sets: per object kind its animation sheets, one description per sheet
// in the same order, and its tuning values from the object's INI file. The sets are filled and
// emptied by GameResources; a release frees the sheets' textures and keeps descriptions and values.
#pragma once

#include <array>
#include <cstddef>

#include "engine/BitmapFont.h"
#include "engine/ResourceLoader.h"

// Sheets and their descriptions, in one order.
template <size_t N>
struct SheetSet {
    static constexpr size_t kCount = N;
    std::array<TextureStrip, N> sheets;
    std::array<AnimDesc, N> anims;
};

// The movement block of the hero and of the chasing monster.
struct MotionParams {
    int Height = 0;
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
    double vy_climbup = 0.0;
    double vy_climbdown = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
};

class GameObject;
// The mover's height and its seven speeds from the block.
void TakeMotion(GameObject& mover, const MotionParams& motion);

// Largest falling speed and falling acceleration.
struct FallParams {
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
};

namespace hero_sheet {
enum : size_t {
    Run, Stand_Ground, Stand_Ladder, Stand_HBar, Fall, ClimbSide, ClimbUp, ClimbDown, Scramble,
    Dig_Ground, Dig_Ladder, Dig_HBar, Exit, Teleport, Death, DeathHammer, RIP, Appear, Count
};
}
struct HeroSet : SheetSet<hero_sheet::Count> {
    MotionParams motion;
    int DigFrame = 0;
};

namespace smart_sheet {
enum : size_t {
    Appear, Appear2, Run, Stand_Ground, Stand_Ladder, Stand_HBar, Fall, ClimbSide, ClimbUp, ClimbDown,
    Scramble, Jump, Teleport, Death, Trapped, Count
};
}
struct MonsterSmartSet : SheetSet<smart_sheet::Count> {
    MotionParams motion;
    double jump_speed = 0.0;
    double jump_frame = 0.0;
};

namespace stoneman_sheet {
enum : size_t { Run, Turn, Death, Count };
}
struct MonsterStonemanSet : SheetSet<stoneman_sheet::Count> {
    int Height = 0;
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
};

constexpr size_t kGemKinds = 6;  // cell codes 373 to 378
struct GemSet : SheetSet<kGemKinds> {
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
};

// Sheets 0 to 8 are the score bonuses Score1 to Score9, sheet 9 the life bonus.
namespace bonus_sheet {
enum : size_t { Score1 = 0, Life = 9, Count = 10 };
}
struct BonusSet : SheetSet<bonus_sheet::Count> {
    int Life = 0;  // lifetime of a bonus
    std::array<int, 9> ScoreHeight{};  // "Score1_Height" to "Score9_Height"
    int Life_Height = 0;
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
};

// The per-world draw heights: Height1 serves world 0, Height2 world 1, Height3 world 2.
using WorldHeights = std::array<int, 3>;

namespace pointer_sheet {
enum : size_t { Stand, Death, Count };
}
struct PointerSet : SheetSet<pointer_sheet::Count> {
    WorldHeights Height{};
};

namespace teleport_sheet {
enum : size_t { Stand, Work, Count };
}
struct TeleportSet : SheetSet<teleport_sheet::Count> {
    WorldHeights Height{};
};

namespace exit_sheet {
enum : size_t { Appear, Stand, Closed, Open, Glow, Count };
}
struct ExitSet : SheetSet<exit_sheet::Count> {
    WorldHeights Height{};
};

namespace item_sheet {
enum : size_t { Key, FakeHero, Trap, Bomb, Count };
}
struct ItemSet : SheetSet<item_sheet::Count> {
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
    int Key_Height = 0;
    int FakeHero_Height = 0;
    int Trap_Height = 0;
    int Bomb_Height = 0;
};

namespace fakehero_sheet {
enum : size_t { Stand, Appear, Disappear, Count };
}
struct FakeHeroSet : SheetSet<fakehero_sheet::Count> {
    int Height = 0;
    int Life = 0;  // lifetime of a decoy
};

namespace trap_sheet {
enum : size_t { Stand, Appear, Catch, Count };
}
struct TrapSet : SheetSet<trap_sheet::Count> {
    int Height = 0;
    int AppearDelay = 0;
};

namespace bomb_sheet {
enum : size_t { Stand, Appear, Count };
}
struct BombSet : SheetSet<bomb_sheet::Count> {
    int Height = 0;
    int ExplodeDelay = 0;
};

// The common effects; several sheets share one description.
struct CommonEffectsSet {
    std::array<TextureStrip, 2> edgeFoam;  // black, white
    std::array<TextureStrip, 2> foam;      // black, white
    AnimDesc EdgeFoam, Foam;
    TextureStrip gemStar, gemStarField;
    AnimDesc GemStar, GemStarField;
    TextureStrip bigLeaf, vortex;
    std::array<TextureStrip, 9> leaves;  // blue, bluered, green, orange, red, white, white2, yellow, yellowred
    AnimDesc BigLeaf, Vortex, Leaf;
    TextureStrip teleportWave1;
    AnimDesc TeleportWave1;
    TextureStrip smallStar;
    AnimDesc SmallStar;
    TextureStrip exitWave;
    AnimDesc ExitWave;
    TextureStrip lifeWave;
    AnimDesc LifeWave;
    TextureStrip dust;
    AnimDesc Dust;
    std::array<TextureStrip, 2> bombField;
    AnimDesc BombField, BombField2;
    std::array<TextureStrip, 4> splinterIce;
    AnimDesc SplinterIce;
    TextureStrip heroWave;
    AnimDesc HeroWave;
    TextureStrip monsterStar, monsterStarField;
    AnimDesc MonsterStar, MonsterStarField;
    TextureStrip itemLightfield;
    AnimDesc ItemLightfield;
};

extern HeroSet g_HeroSet;
extern MonsterSmartSet g_MonsterSmartSet;
extern MonsterStonemanSet g_MonsterStonemanSet;
extern GemSet g_GemSet;
extern BonusSet g_BonusSet;
extern PointerSet g_PointerSet;
extern TeleportSet g_TPortInSet;
extern TeleportSet g_TPortOutSet;
extern ExitSet g_ExitSet;
extern ItemSet g_ItemSet;
extern FakeHeroSet g_FakeHeroSet;
extern TrapSet g_TrapSet;
extern BombSet g_BombSet;
extern FallParams g_HeroDeathFall;
extern FallParams g_RIPFall;
extern FallParams g_MonsterDeathFall;
extern CommonEffectsSet g_CommonEffectsSet;

// The current world's ladder and ladder knob, whole (for the hidden ladders).
extern Texture g_LadderImage;
extern Texture g_LadderKnobImage;
// The font of the flying messages.
extern BitmapFont g_MessageFont;
// The flying hints of the last gem and of the key, 100 units each, zero-terminated.
constexpr int kHintSize = 100;
extern std::array<std::array<char16_t, kHintSize>, 5> g_HintExit;
extern std::array<char16_t, kHintSize> g_HintKey;
