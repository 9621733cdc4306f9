/*
 * Opens the level's exit in one of two ways, by kind: a normal one when no gems are left, a locked
 * one when unlocking is set and its Open animation has ended. The exit becomes real to the rest of
 * the game by its code being written into the level grids, while appearing selects the standing
 * picture. Update reads animation frames but does not advance them, so the opening depends on the
 * animations being played.
 */
#include "game/objects/Exit.h"

#include <algorithm>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/ResourceSets.h"

namespace {

constexpr double kNormalGlowGrowth = 0.02;
constexpr double kLockedGlowGrowth = 0.15;
constexpr double kGlowScaleMax = 2.0;

bool Ended(const AnimDesc& anim) { return anim.Frame == anim.NumFrames; }

}  // namespace

Exit::Exit(double x, double y, int kind) {
    posx = x;
    posy = y;
    this->kind = kind;
    // The factor 0.025 divides by 40: an x of 140 gives 3.5, which is cut to column 3.
    column = static_cast<int>(posx * 0.025);
    row = static_cast<int>(posy * 0.025);
    appearAnim = g_ExitSet.anims[exit_sheet::Appear];
    standAnim = WithRandomFrame(g_ExitSet.anims[exit_sheet::Stand]);
    closedAnim = WithRandomFrame(g_ExitSet.anims[exit_sheet::Closed]);
    openAnim = g_ExitSet.anims[exit_sheet::Open];
    glowAnim = g_ExitSet.anims[exit_sheet::Glow];
}

int Exit::DrawHeight() {
    return g_WorldIndex >= 0 && g_WorldIndex < 3 ? g_ExitSet.Height[static_cast<size_t>(g_WorldIndex)] : 0;
}

void Exit::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    if (kind == cell::Exit)
        UpdateNormal(dt);
    else
        UpdateLocked(dt);
}

void Exit::UpdateNormal(double dt) {
    const bool open = g_GemsLeft == 0;
    // Only state 0 is raised to 1, so a 2 set later by the world is not undone.
    if (open && openState == 0) openState = 1;
    const uint16_t code = open ? cell::Exit : cell::Empty;
    // All three grids are written on each step, with Empty as long as gems are left, so the cell
    // does not act as an exit too early.
    PutCell(g_Level, column, row, code);
    PutCell(g_LevelBase, column, row, code);
    PutCell(g_LevelMap, column, row, code);
    if (!open) return;
    // Growth starts after two thirds of the animation and needs about 100 units of step time to go
    // from 0 to 2.
    if (appearAnim.Frame > appearAnim.NumFrames * 2.0 / 3.0)
        glowScale = std::min(glowScale + kNormalGlowGrowth * dt, kGlowScaleMax);
    if (Ended(appearAnim)) appearing = 1;
}

// Only an unlocked exit opens: an Open description that starts at its end must not open the exit
// before the key is taken.
void Exit::UpdateLocked(double dt) {
    if (!unlocking || !Ended(openAnim)) return;
    appearing = 1;
    // Unlike the normal exit, this one writes only to g_Level, and only once it is open. Its glow
    // reaches full size in about 13 units.
    PutCell(g_Level, column, row, cell::Exit);
    glowScale = std::min(glowScale + kLockedGlowGrowth * dt, kGlowScaleMax);
}

void Exit::Render() {
    const double y = posy - DrawHeight();
    if (kind == cell::Exit) {
        if (g_GemsLeft != 0) return;
        if (!appearing)
            DrawObjectAnim(renderer, g_ExitSet.sheets[exit_sheet::Appear], appearAnim, posx, y, false);
        else
            DrawObjectAnim(renderer, g_ExitSet.sheets[exit_sheet::Stand], standAnim, posx, y, true);
        if (appearAnim.Frame > appearAnim.NumFrames / 2) RenderGlow(y);
        return;
    }
    // The closed picture stays until the key is taken, then Open plays, and the glow joins only
    // the standing picture.
    if (!unlocking) {
        DrawObjectAnim(renderer, g_ExitSet.sheets[exit_sheet::Closed], closedAnim, posx, y, true);
    } else if (!appearing) {
        DrawObjectAnim(renderer, g_ExitSet.sheets[exit_sheet::Open], openAnim, posx, y, false);
    } else {
        DrawObjectAnim(renderer, g_ExitSet.sheets[exit_sheet::Stand], standAnim, posx, y, true);
        RenderGlow(y);
    }
}

void Exit::RenderGlow(double y) {
    SetGlowBlend(true);
    DrawObjectAnim(renderer, g_ExitSet.sheets[exit_sheet::Glow], glowAnim, posx, y, true,
                   {.scale = glowScale, .bilinear = true});
    SetGlowBlend(false);
}
