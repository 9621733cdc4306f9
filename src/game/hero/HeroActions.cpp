// The hero's actions: run left and right, climb up and down, dig to either side.
#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"

namespace {

constexpr double kClimbSnapSpeed = 3.0;

constexpr int kDigSounds[] = {sounds::hero_dig, sounds::hero_dig2, sounds::hero_dig3};

}  // namespace

// Climbing moves posy_ground at once, while running only sets vx and leaves the move, with its
// wall checks, to UpdatePhysics later in the step.
void Hero::DoAction(int action) {
    if (action < kLeft || action > kDigRight) return;
    g_HeroNotMoved = 0;
    const double dt = g_StepTime;
    // A movement animation advances here and again in the update pass of Render.
    auto advance = [&](size_t sheet, AnimDesc& anim) {
        renderer.DrawAnimation(g_HeroSet.sheets[sheet], &anim, 0, 0, dt, false, true, -1, false, true);
    };
    switch (action) {
        case kLeft:
        case kRight: {
            const bool left = action == kLeft;
            facingLeft = left;
            actLeft = left;
            actRight = !left;
            if (OnLadder)
                advance(hero_sheet::ClimbSide, left ? climbSideLeft : climbSideRight);
            else if (OnHBar)
                advance(hero_sheet::Scramble, left ? scrambleLeft : scrambleRight);
            else
                advance(hero_sheet::Run, left ? runLeft : runRight);
            const double speed = GetBlock(column, row + 1) == cell::Ice && OnGround ? vx_run_ice : vx_run_ground;
            vx = left ? -speed : speed;
            break;
        }
        case kUp:
            actUp = 1;
            actDown = 0;
            // OnLadder still has its earlier value here, so the step that gets him onto the ladder
            // raises him without advancing the animation.
            if (OnLadder && !IsSolid(GetBlock(column, row - 1), 0)) advance(hero_sheet::ClimbUp, climbUp);
            if (GetBlock(column, row) == cell::Ladder) {
                OnLadder = 1;
                // Under a solid cell he takes hold of the ladder but does not rise.
                if (!IsSolid(GetBlock(column, row - 1), 0)) {
                    posy_ground -= vy_climbup * dt;
                    SnapToColumn(posx, kClimbSnapSpeed, dt);
                }
                // Another action, such as one from the mouse, can follow in the same step and
                // needs the new row.
                TakeFeetCell();
            }
            break;
        case kDown:
            actUp = 0;
            actDown = 1;
            if (OnLadder) {
                if (!IsSolid(GetBlock(column, row + 1), 0) || posy_ground < groundY)
                    advance(hero_sheet::ClimbDown, climbDown);
            } else if (GetBlock(column, row + 1) == cell::Ladder && posy_ground >= (row + 1) * kCellSize) {
                // Standing on top of a ladder: onto it.
                OnLadder = 1;
                // Feet at 160 still count as the row above the ladder. At 161 they are in its
                // cell, so UpdatePhysics keeps OnLadder instead of clearing it. The descent itself
                // starts on the next step, since row is not taken again here.
                posy_ground += 1;
            }
            if (OnLadder && GetBlock(column, row) == cell::Ladder) {
                posy_ground += vy_climbdown * dt;
                SnapToColumn(posx, kClimbSnapSpeed, dt);
            }
            if (OnHBar && !IsSolid(GetBlock(column, row + 1), 0)) {
                // Let go of the bar.
                OnHBar = 0;
                // Moves the feet past the cell line, from 120 to 121 for instance. Left on the
                // line, they would still be in the bar's cell and DetectSupport would hang him up
                // again.
                if (posy_ground == (row + 1) * kCellSize) posy_ground += 1;
            }
            break;
        case kDigLeft: Dig(-1); break;
        case kDigRight: Dig(+1); break;
        default: break;
    }
    posy = posy_ground - Height;
}

void Hero::Dig(int side) {
    // One side at a time: when the joystick asks for both in one step, the left dig comes first
    // and the right one is dropped.
    if (side < 0 ? digRight : digLeft) return;
    // The dig animation plays whether or not the dig is accepted.
    (side < 0 ? digLeft : digRight) = true;
    const int c = static_cast<int>(posx * 0.025) + side;
    // Measured half a cell above the feet: feet at 160 give 140 and row 3, so the brick to open is
    // in row 4.
    const int r = static_cast<int>((posy_ground - 20) * 0.025);
    const int beside = GetBlock(c, r);
    const int below = GetBlock(c, r + 1);
    if (IsSolid(beside, 1) || beside == cell::HandBar || beside == cell::HoleRefilling) return;
    if (below != cell::Brick && below != cell::Brick2) return;
    // A monster or stoneman in the cell beside the hero blocks the dig.
    if (GetCollide(column + side, row) == cell::Monster || GetStoneman(column + side, row) == cell::Monster) return;
    digRequest = true;
    facingLeft = side < 0;
    actLeft = actRight = 0;
    // A world index outside 0 to 2 falls back to the first sound.
    game_sound::Play(kDigSounds[g_WorldIndex >= 0 && g_WorldIndex < 3 ? g_WorldIndex : 0]);
}
