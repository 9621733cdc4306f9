/*
 * Stands a trap on its cell's floor, lets it appear, then counts down its arming delay.
 */
#include "game/objects/Trap.h"

#include "game/CellCodes.h"
#include "game/SubStep.h"
#include "game/objects/CellPlacement.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/ResourceSets.h"

Trap::Trap(int column, int row) {
    height = g_TrapSet.Height;
    Height = height;
    StandOnCellFloor(*this, column, row);
    kind = cell::TrapItem;
    standAnim = g_TrapSet.anims[trap_sheet::Stand];
    appearAnim = g_TrapSet.anims[trap_sheet::Appear];
    appearing = 1;
    armingCountdown = g_TrapSet.AppearDelay;
}

void Trap::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    // Render moves this frame on in the update pass; the delay starts in the same step that finds
    // the animation ended.
    if (appearAnim.Frame == appearAnim.NumFrames) appearing = 0;
    if (appearing) return;
    armingCountdown -= dt;
    // Pinned at -1 so that it stops falling; a countdown of exactly 0 is not yet armed.
    if (armingCountdown < 0.0) armingCountdown = -1.0;
}

void Trap::Render() {
    if (appearing)
        DrawObjectAnim(renderer, g_TrapSet.sheets[trap_sheet::Appear], appearAnim, posx, posy, false);
    else if (!sprung)
        DrawObjectAnim(renderer, g_TrapSet.sheets[trap_sheet::Stand], standAnim, posx, posy, true);
}
