// The exits and hidden ladders once no gems are left, the items and the key that opens the
// locked exits, and the gem pointers.
#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/hero/Hero.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {
constexpr int kHintLifetime = 210;  // how long the key's message stays
}

void GameWorld::UpdateExits() {
    if (g_GemsLeft == 0) {
        ForEachCell([this](int c, int r) {
            if (g_Level[GridIndex(c, r)] != cell::HiddenLadder) return;
            g_Level[GridIndex(c, r)] = cell::HiddenLadderAppearing;
            hiddenLadders.push_back(std::make_unique<HiddenLadder>(c, r));
            if (effects) effects->AddSmallStars3(c * kCellSize + 20, r * kCellSize + 20);
        });
    }
    StepObjects(exits, [this](Exit& exit) {
        if (exit.openState != 1) return;
        if (effects) effects->AddExitWave(static_cast<int>(exit.posx), static_cast<int>(exit.posy));
        exit.openState = 2;
    });
}

void GameWorld::UpdateHiddenLadders() { StepObjects(hiddenLadders); }

void GameWorld::UpdatePointers() { StepObjects(pointers); }

void GameWorld::UpdateItems() {
    StepObjects(
        items,
        [this](LevelItem& item) {
            if (!hero || hero->column != item.column || hero->row != item.row) return;
            if (!item.visible || item.dead) return;
            const bool key = item.kind == cell::KeyItem;
            // Holding an item, only the key can be taken; the key is never held.
            if (g_CurrentItem != 0 && !key) return;
            item.dead = 1;
            PutCell(g_LevelBase, item.column, item.row, cell::Empty);
            PutCell(g_LevelMap, item.column, item.row, cell::Empty);
            game_sound::Play(sounds::get_item);
            if (key)
                OpenKeyExits();
            else
                g_CurrentItem = item.kind;
        },
        [](const LevelItem& item) { return item.dead && item.alpha == 0.0; });
}

void GameWorld::OpenKeyExits() {
    if (g_GemsLeft != 0) return;
    game_sound::Play(sounds::exit_open);
    ShowMessage(g_HintExit[static_cast<size_t>(platform::Rand() % 5)].data(), 400, 300, kHintLifetime);
    for (auto& exit : exits)
        if (exit->kind == cell::KeyExit) exit->unlocking = 1;
}
