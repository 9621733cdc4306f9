/*
 * Puts a pickup on its cell's floor and, step by step, grows it, turns its light and shrinks it
 * once taken, with the key shown or hidden by the gem count.
 */
#include "game/objects/LevelItem.h"

#include <algorithm>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/objects/CellPlacement.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/ResourceSets.h"
#include "platform/Random.h"

namespace {

constexpr double kLightTurn = 0.03;
constexpr double kGrowth = 0.05;
constexpr double kTakenShrink = 0.07;

}  // namespace

LevelItem::LevelItem(int col, int row, int code) {
    // Has to come before the first call of Sheet(), which reads it.
    kind = code;
    lightAnim = g_CommonEffectsSet.ItemLightfield;
    lightAngle = platform::Rand() % 10;
    anim = WithRandomFrame(g_ItemSet.anims[Sheet()]);
    switch (code) {
        case cell::KeyItem: Height = g_ItemSet.Key_Height; break;
        case cell::TrapItem: Height = g_ItemSet.Trap_Height; break;
        case cell::BombItem: Height = g_ItemSet.Bomb_Height; break;
        default: Height = g_ItemSet.FakeHero_Height; break;
    }
    StandOnCellFloor(*this, col, row);
    alpha = 1.0;
}

size_t LevelItem::Sheet() const {
    switch (kind) {
        case cell::KeyItem: return item_sheet::Key;
        case cell::TrapItem: return item_sheet::Trap;
        case cell::BombItem: return item_sheet::Bomb;
        default: return item_sheet::FakeHero;
    }
}

void LevelItem::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    // A taken item leaves here, before the key's branch, so a taken key no longer writes its code
    // into the grids.
    if (dead) {
        alpha = std::max(alpha - kTakenShrink * dt, 0.0);
        return;
    }
    if (kind == cell::KeyItem) {
        // Decided anew on each running step, and both grids follow it: the cell holds the key's
        // code only while the key shows.
        visible = g_GemsLeft < 1;
        const uint16_t code = visible ? cell::KeyItem : cell::Empty;
        PutCell(g_LevelBase, column, row, code);
        PutCell(g_LevelMap, column, row, code);
        // Held near 0 while hidden, so the key grows in over about 20 time units once it shows.
        if (!visible) alpha = 0.0;
    }
    lightAngle -= kLightTurn * dt;
    alpha = std::min(alpha + kGrowth * dt, 1.0);
}

void LevelItem::Render() {
    if (!visible) return;
    const ObjectAnim look{.scale = alpha};
    SetGlowBlend(true);
    DrawObjectAnim(renderer, g_CommonEffectsSet.itemLightfield, lightAnim, posx, posy, false,
                   {.scale = alpha, .angle = static_cast<float>(lightAngle), .bilinear = true});
    // The blend is a state of the device, so it is put back before the picture is drawn.
    SetGlowBlend(false);
    DrawObjectAnim(renderer, g_ItemSet.sheets[Sheet()], anim, posx, posy, true, look);
}
