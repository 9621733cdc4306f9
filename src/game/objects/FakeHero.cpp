/*
 * Runs a decoy that appears, stands for its lifetime and then disappears. Update moves between
 * these stages by watching the frames of the appear and disappear animations, which it does not
 * advance itself, and Render picks the picture from the same flags.
 */
#include "game/objects/FakeHero.h"

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/SubStep.h"
#include "game/objects/CellPlacement.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"

FakeHero::FakeHero(int col, int row) {
    lifetime = g_FakeHeroSet.Life;
    // Must come before StandOnCellFloor, which uses it to raise the picture.
    Height = g_FakeHeroSet.Height;
    StandOnCellFloor(*this, col, row);
    kind = cell::DecoyItem;
    standAnim = g_FakeHeroSet.anims[fakehero_sheet::Stand];
    appearAnim = g_FakeHeroSet.anims[fakehero_sheet::Appear];
    disappearAnim = g_FakeHeroSet.anims[fakehero_sheet::Disappear];
    appearing = 1;
}

void FakeHero::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    if (appearAnim.Frame == appearAnim.NumFrames) {
        // Played while appearing is still set, so the sound starts once, on the step that ends the
        // appearance.
        if (appearing) game_sound::PlayPanned(sounds::fakehero_stand, posx, true);
        appearing = 0;
    }
    if (appearing) return;
    lifetime -= dt;
    if (lifetime <= 0.0) {
        lifetime = 0.0;
        if (!disappearing) game_sound::PlayPanned(sounds::fakehero_disappear, posx);
        disappearing = 1;
        // The decoy is marked dead only after the last disappear frame, so the animation is seen
        // to its end.
        if (disappearAnim.Frame == disappearAnim.NumFrames) dead = 1;
    }
}

void FakeHero::Render() {
    if (appearing)
        DrawObjectAnim(renderer, g_FakeHeroSet.sheets[fakehero_sheet::Appear], appearAnim, posx, posy, false);
    else if (disappearing)
        DrawObjectAnim(renderer, g_FakeHeroSet.sheets[fakehero_sheet::Disappear], disappearAnim, posx, posy, false);
    else
        DrawObjectAnim(renderer, g_FakeHeroSet.sheets[fakehero_sheet::Stand], standAnim, posx, posy, true);
}
