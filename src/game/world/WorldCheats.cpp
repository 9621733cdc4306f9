// The cheat words of play, matched against the typed-key buffer once a frame.
#include "data/Settings.h"
#include "engine/Sound.h"
#include "game/GameState.h"
#include "game/world/GameWorld.h"

namespace {

void PlayCheatSound() {
    if (sounds::cheat < static_cast<int>(g_Sounds.size()) && g_Sounds[sounds::cheat])
        g_Sounds[sounds::cheat]->Play(false, 0, 10, true);
}

// Each word's effect, in the order they are tried.
struct Cheat {
    const char* word;
    void (*effect)();
};

constexpr Cheat kCheats[] = {
    {"GRANTEXTRAS", [] { ++g_Lives; }},
    {"WALKFREE", [] { g_GemsLeft = 0; }},
    {"MIGHTYPAWS", [] { g_GodMode = !g_GodMode; }},
};

// With "DebugCheats": one letter each.
constexpr Cheat kDebugCheats[] = {
    {"V", [] { g_AllLifeBonuses = !g_AllLifeBonuses; }},
    {"C", [] {}},
    {"L", [] { ++g_Lives; }},
    {"G", [] { g_GemsLeft = 0; }},
    {"I", [] { g_GodMode = !g_GodMode; }},
};

}  // namespace

void GameWorld::CheckCheats() {
    auto run = [this](const auto& cheats) {
        for (const Cheat& cheat : cheats) {
            if (!input.CheckTypedWord(cheat.word)) continue;
            cheat.effect();
            PlayCheatSound();
        }
    };
    if (g_DebugCheats)
        run(kDebugCheats);
    else
        run(kCheats);
}
