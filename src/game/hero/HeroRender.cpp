// The hero's pictures: the first state of the table that holds decides what is drawn, and in the
// update pass the animations only advance.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GraphicsDevice.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"

namespace {

constexpr uint32_t kDebugColour = 0xFFFF0000;

}  // namespace

void Hero::Render() {
    // The step is non-zero only in pass 0 and drawing happens only in pass 1, so a frame that runs
    // both passes advances each played animation once and shows it once.
    const double step = g_DrawPass == 0 ? g_StepTime : 0.0;
    const bool draw = g_DrawPass == 1;
    const double x = 400 + std::trunc(g_HeroScreenOffsetX);
    const double y = 300 + std::trunc(g_HeroScreenOffsetY);
    // Clamped before the shift because a value above 255 would spill out of the top byte: 128
    // gives 0x80FFFFFF, 300 gives 0xFFFFFFFF.
    const uint32_t colour = static_cast<uint32_t>(std::clamp(static_cast<int>(colourAlpha), 0, 255)) << 24 | 0xFFFFFFu;
    // Despite its name, alpha sizes the picture, equally in both directions; the opacity comes
    // from colourAlpha.
    const Float2 scale{static_cast<float>(alpha), static_cast<float>(alpha)};
    // With shown false an animation still advances in pass 0 but stays invisible in pass 1.
    auto play = [&](size_t sheet, AnimDesc& anim, bool mirror, bool loop, bool shown = true, bool forward = true) {
        renderer.DrawAnimation(g_HeroSet.sheets[sheet], &anim, x, y, step, draw && shown, loop, -1, mirror, forward,
                               true, colour, nullptr, &scale);
    };
    const bool left = facingLeft != 0;

    if (appearing) {
        // Until appearDelay drops below 0 nothing is drawn at all, because this branch has already
        // been taken.
        if (appearDelay < 0.0) play(hero_sheet::Appear, appearAnim, false, false);
    } else if (teleporting) {
        // The way out plays the frames forward, the way in plays the same frames backward.
        play(hero_sheet::Teleport, teleportAnim, left, false, true, teleportOutbound != 0);
    } else if (!OnGround) {
        // Both directions advance together and the facing picks the visible one, so turning in
        // mid-fall does not restart the animation.
        play(hero_sheet::Fall, fallRight, false, true, !left);
        play(hero_sheet::Fall, fallLeft, true, true, left);
    } else if (exiting) {
        play(hero_sheet::Exit, exitAnim, false, false);
    } else {
        // On a bar, on a ladder or on the ground: the digs, else the moves, else standing.
        const size_t digSheet = OnHBar ? hero_sheet::Dig_HBar : OnLadder ? hero_sheet::Dig_Ladder : hero_sheet::Dig_Ground;
        // The bar is tested before the ladder here and in the choices below, so a hero on both
        // uses the bar's pictures. Sheet and animation must be chosen by the same test, or frames
        // of one would index the other.
        AnimDesc& dig = OnHBar ? digHBar : OnLadder ? digLadder : digGround;
        const size_t sideSheet = OnHBar ? hero_sheet::Scramble : OnLadder ? hero_sheet::ClimbSide : hero_sheet::Run;
        AnimDesc& sideLeft = OnHBar ? scrambleLeft : OnLadder ? climbSideLeft : runLeft;
        AnimDesc& sideRight = OnHBar ? scrambleRight : OnLadder ? climbSideRight : runRight;
        if (digLeft || digRight) {
            if (digLeft) play(digSheet, dig, true, false);
            if (digRight) play(digSheet, dig, false, false);
        } else if (actLeft || actRight) {
            if (actLeft) play(sideSheet, sideLeft, true, true);
            if (actRight) play(sideSheet, sideRight, false, true);
        } else if (OnLadder && !OnHBar && (actUp || actDown)) {
            if (actUp) play(hero_sheet::ClimbUp, climbUp, false, true);
            if (actDown) play(hero_sheet::ClimbDown, climbDown, false, true);
        } else if (OnHBar) {
            play(hero_sheet::Stand_HBar, left ? standHBarLeft : standHBarRight, left, true);
        } else if (OnLadder) {
            play(hero_sheet::Stand_Ladder, left ? standLadderLeft : standLadderRight, left, true);
        } else {
            play(hero_sheet::Stand_Ground, left ? standGroundLeft : standGroundRight, left, true);
            // Drawn after the standing hero so that it lies on top, and without his colour and
            // scale, so it neither fades nor shrinks with him.
            if (caught)
                renderer.DrawAnimation(g_TrapSet.sheets[trap_sheet::Catch], &catchAnim, x, y, step, draw, false, -1,
                                       false, true, true);
        }
    }
    if (debugInfo && draw) DrawDebugInfo();
}

void Hero::DrawDebugInfo() {
    if (!pSystemFont) return;
    char text[64];
    // Prints whatever the shared buffer holds at the call, so each snprintf must come before its
    // line().
    auto line = [&](int y) { pSystemFont->DrawText(text, 240, y, kDebugColour); };
    std::snprintf(text, sizeof text, "posx: %f", posx);
    line(15);
    std::snprintf(text, sizeof text, "posy_ground: %f", posy_ground);
    line(25);
    std::snprintf(text, sizeof text, "OnLadder: %d", OnLadder);
    line(35);
    std::snprintf(text, sizeof text, "OnHBar: %d", OnHBar);
    line(45);
    std::snprintf(text, sizeof text, "OnGround: %d", OnGround);
    line(55);
}
