/*
 * Shows a marker until the cell below it is an open hole, then plays its death animation once and
 * marks itself dead.
 */
#include "game/objects/Pointer.h"

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/ResourceSets.h"

Pointer::Pointer(double x, double y, int value) {
    posx = x;
    posy = y;
    kind = value;
    column = static_cast<int>(posx * 0.025);
    row = static_cast<int>(posy * 0.025);
    standAnim = WithRandomFrame(g_PointerSet.anims[pointer_sheet::Stand]);
    deathAnim = g_PointerSet.anims[pointer_sheet::Death];
}

int Pointer::DrawHeight() {
    // A world outside 0 to 2 gets no raise instead of an index past the array.
    return g_WorldIndex >= 0 && g_WorldIndex < 3 ? g_PointerSet.Height[static_cast<size_t>(g_WorldIndex)] : 0;
}

void Pointer::Update() {
    if (g_StepTime == 0.0) return;
    if (GetBlock(column, row + 1) == cell::HoleOpen) standing = false;
    // Update does not move the frame: Render does, in the update pass, so without it dead would
    // not be set.
    if (!standing && deathAnim.Frame == deathAnim.NumFrames) dead = 1;
}

void Pointer::Render() {
    const double y = posy - DrawHeight();
    if (standing)
        DrawObjectAnim(renderer, g_PointerSet.sheets[pointer_sheet::Stand], standAnim, posx, y, true);
    else
        DrawObjectAnim(renderer, g_PointerSet.sheets[pointer_sheet::Death], deathAnim, posx, y, false);
}
