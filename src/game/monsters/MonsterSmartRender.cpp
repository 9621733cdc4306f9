// The chasing monster's drawing: one picture by state, the first state that holds deciding.
#include <cmath>

#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/monsters/MonsterSmart.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Appear2 is drawn alone until this many frames before its end, then over Appear.
constexpr int kAppearOverlap = 7;

}  // namespace

void MonsterSmart::Render() {
    // Time passes only in draw pass 0 and pictures are put out only in pass 1, so running both
    // passes moves an animation once.
    double step = g_DrawPass == 0 ? g_StepTime : 0.0;
    RenderState(step, posx - std::trunc(g_CameraX), posy - std::trunc(g_CameraY));
    if (debugInfo) DrawDebugInfo();
}

// The order of the tests matters, because several flags can hold together. The special states come
// first, then falling, and only then the bar, the ladder and the ground.
void MonsterSmart::RenderState(double step, double x, double y) {
    const bool draw = g_DrawPass == 1;
    const bool left = facingLeft != 0;
    const auto& sheets = g_MonsterSmartSet.sheets;
    Float2 scale{static_cast<float>(alpha), static_cast<float>(alpha)};
    auto play = [&](size_t sheet, AnimDesc& anim, double dt, bool loop, bool mirror, bool forward = true,
                    double atX = 0.0, double atY = 0.0, bool scaled = true) {
        renderer.DrawAnimation(sheets[sheet], &anim, x + atX, y + atY, dt, draw, loop, -1, mirror, forward, true,
                               kWhite, nullptr, scaled ? &scale : nullptr);
    };

    if (appearing) {
        // With 20 frames, Appear2 plays alone up to frame 13, both play above 13 and below 20, and
        // from 20 on Appear goes on alone. Appear is drawn first, so it lies beneath.
        if (appear2.Frame <= appear2.NumFrames - kAppearOverlap) {
            play(smart_sheet::Appear2, appear2, step, false, false);
        } else if (appear2.Frame < appear2.NumFrames) {
            play(smart_sheet::Appear, appear, step, false, false);
            play(smart_sheet::Appear2, appear2, step, false, false);
        } else {
            play(smart_sheet::Appear, appear, step, false, false);
        }
    } else if (teleporting) {
        // The same animation serves both halves of the ride: forward when outbound, backward
        // otherwise.
        play(smart_sheet::Teleport, teleportAnim, step, false, left, teleportOutbound != 0);
    } else if (climbingOut) {
        // The climb offsets shift only the picture; posx and posy are not touched here.
        play(smart_sheet::Jump, jump.Of(left), step, false, left, true, climbOffsetX, climbOffsetY);
    } else if (!OnGround) {
        // TakeLadder sets OnGround together with OnLadder, so a climber does not show the falling
        // picture.
        play(smart_sheet::Fall, fall.Of(left), step, true, left);
    } else if (OnHBar) {
        // Moving pictures get step 0, because MoveDirection has already advanced them and a second
        // step would double their speed. Standing pictures are not advanced there, so they take
        // the real step.
        if (actLeft || actRight)
            play(smart_sheet::Scramble, scramble.Of(actLeft != 0), 0.0, true, actLeft != 0);
        else
            play(smart_sheet::Stand_HBar, standHBar.Of(left), step, true, left);
    } else if (OnLadder) {
        if (actUp)
            play(smart_sheet::ClimbUp, climbUp, 0.0, true, left);
        else if (actDown)
            play(smart_sheet::ClimbDown, climbDown, 0.0, true, left);
        else if (actLeft || actRight)
            play(smart_sheet::ClimbSide, climbSide.Of(actLeft != 0), 0.0, true, actLeft != 0);
        else
            play(smart_sheet::Stand_Ladder, standLadder.Of(left), step, true, left);
    } else if (actLeft || actRight) {
        play(smart_sheet::Run, run.Of(actLeft != 0), 0.0, true, actLeft != 0);
    } else if (caught) {
        // Where the trap stands, not shrunk with the monster.
        double trapX = column * kCellSize + 20 - std::trunc(g_CameraX) - x;
        // The monster's own x and y are subtracted because they are added again when drawing. If
        // the trap belongs at screen x 40 and the monster is at 35, trapX is 5 and the picture
        // lands on 40.
        double trapY = (row + 1) * kCellSize - g_TrapSet.Height - std::trunc(g_CameraY) - y;
        // The Catch animation runs once over the standing monster; after its last frame the single
        // Trapped picture replaces both.
        if (trapCatch.Frame < trapCatch.NumFrames) {
            play(smart_sheet::Stand_Ground, standGround.Of(left), step, true, left);
            renderer.DrawAnimation(g_TrapSet.sheets[trap_sheet::Catch], &trapCatch, x + trapX, y + trapY, step, draw,
                                   false, -1, false, true, true, kWhite);
        } else {
            play(smart_sheet::Trapped, trappedAnim, step, true, left, true, trapX, trapY, false);
        }
    } else {
        play(smart_sheet::Stand_Ground, standGround.Of(left), step, true, left);
    }
}
