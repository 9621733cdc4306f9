/*
 * Takes a set bomb through appearing, ticking and exploded, each stage opening the next. Update
 * does not advance the appear animation but waits for its last frame, and only then does the fuse
 * run. The blast countdown waits for blastStarted, which is set from outside.
 */
#include "game/objects/Bomb.h"

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/SubStep.h"
#include "game/objects/CellPlacement.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"

Bomb::Bomb(int col, int row) {
    // Height has to be set first, because StandOnCellFloor subtracts it from the floor line.
    Height = g_ItemSet.Bomb_Height;
    StandOnCellFloor(*this, col, row);
    kind = cell::BombItem;
    standAnim = g_BombSet.anims[bomb_sheet::Stand];
    appearAnim = g_BombSet.anims[bomb_sheet::Appear];
    explodeDelay = g_BombSet.ExplodeDelay;
    appearing = 1;
}

void Bomb::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    if (appearAnim.Frame == appearAnim.NumFrames) {
        if (appearing) game_sound::PlayPanned(sounds::bomb_stand, posx);
        appearing = 0;
    }
    if (appearing) return;
    explodeDelay -= dt;
    if (explodeDelay < 0.0) {
        explodeDelay = 0.0;
        // The delay is put back to 0 and falls below it again on later steps, so exploded keeps
        // the sound to one playing.
        if (!exploded) game_sound::PlayPanned(sounds::bomb_explode, posx);
        exploded = 1;
    }
    if (blastStarted) blastDelay -= dt;
}

void Bomb::Render() {
    if (appearing)
        DrawObjectAnim(renderer, g_BombSet.sheets[bomb_sheet::Appear], appearAnim, posx, posy, false);
    else if (!exploded)
        DrawObjectAnim(renderer, g_BombSet.sheets[bomb_sheet::Stand], standAnim, posx, posy, true);
}
