#include "game/objects/Teleport.h"

#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/objects/ObjectDraw.h"

Teleport::Teleport(const TeleportSet& set, double x, double y, int value) : set(set) {
    height = g_WorldIndex >= 0 && g_WorldIndex < 3 ? set.Height[static_cast<size_t>(g_WorldIndex)] : 0;
    posx = x;
    posy = y - height;
    kind = value;
    // The cell is the one it was made for, however high it is drawn: a mover comes out of an exit
    // only in the exit's cell.
    column = static_cast<int>(x * 0.025);
    row = static_cast<int>(y * 0.025);
    standAnim = WithRandomFrame(set.anims[teleport_sheet::Stand]);
    workAnim = set.anims[teleport_sheet::Work];
}

void Teleport::Update() {
    if (g_StepTime == 0.0 || !working) return;
    if (workAnim.Frame == workAnim.NumFrames) {
        working = false;
        // Rewound so that the next use does not end at once.
        workAnim.Frame = 0;
    }
}

void Teleport::Render() {
    if (working)
        DrawObjectAnim(renderer, set.sheets[teleport_sheet::Work], workAnim, posx, posy, false);
    else
        DrawObjectAnim(renderer, set.sheets[teleport_sheet::Stand], standAnim, posx, posy, true);
}
