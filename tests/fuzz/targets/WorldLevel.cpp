// A whole game on a fuzzed level: the input is a key script of 16 bytes (see fuzz::HoldKeys)
// and then a pack file, whose first three levels are played through the real frame tick for
// 400 frames, the keys changing every 25.
//
// Oracles: the sanitizers, and a hero who stays a number inside or about the level.
#include <cmath>

#include "WholeGame.h"
#include "game/hero/Hero.h"
#include "game/world/GameWorld.h"

namespace {

constexpr size_t kScriptBytes = 16;
constexpr size_t kMostLevels = 3;
constexpr int kFrames = 400;
constexpr int kFramesPerKey = 25;

// Where the hero may be: the level and a level's height below it, as he falls off the screen.
bool HeroInBounds() {
    const Hero* hero = g_GameWorld.hero.get();
    return !hero || (std::isfinite(hero->posx) && std::isfinite(hero->posy_ground) && hero->posx >= -1600.0 &&
                     hero->posx <= 3200.0 && hero->posy_ground >= -1200.0 && hero->posy_ground <= 2400.0);
}

}  // namespace

void fuzz::SetUp() { StartWholeGame(); }

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> script = input.Bytes(kScriptBytes);
    LevelPack pack;
    ParseLevelPack(input.Rest(), pack);
    if (pack.size() > kMostLevels) pack.resize(kMostLevels);
    for (LevelRecord& level : pack)
        if (level.world > 2) level.world = 0;  // as the pack loader plays it
    PlayPack(pack, script, kFrames, kFramesPerKey,
             [] { QM_FUZZ_CHECK(HeroInBounds(), "the hero stays about the level"); });
}
