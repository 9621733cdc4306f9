// The chasing monster's motion: walking, ladders and bars, gravity, and the fall with its holes.
#include <cmath>

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/monsters/MonsterSmart.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"

namespace {

// The pull toward the column's centre is applied in small steps by Rise, Descend and the climbing
// cases, because none of these set vx for that purpose.
constexpr double kSnapSpeed = 3.0;  // toward the column's centre while climbing or falling

// Advances an animation that the drawing then shows with step 0.
void Advance(GameObject& object, const TextureStrip& sheet, AnimDesc& anim) {
    object.renderer.DrawAnimation(sheet, &anim, 0, 0, g_StepTime, false, true, -1, false, true);
}

const TextureStrip& Sheet(size_t index) { return g_MonsterSmartSet.sheets[index]; }

}  // namespace

// Sets OnLadder but never clears it; that is left to LeaveLadder and its tests. OnHBar is worked
// out afresh on each call, so it drops as soon as the feet cell is no longer a bar.
void MonsterSmart::TakeLadder() {
    TakeFeetCell();
    if (GetBlock(column, row) == cell::Ladder) OnLadder = OnGround = 1;
    OnHBar = GetBlock(column, row) == cell::HandBar;
}

void MonsterSmart::LeaveLadder() {
    if (GetBlock(column, row) != cell::Ladder) {
        OnLadder = 0;
        // Off the ladder the fraction left by climbing is dropped. If the feet cell is then solid,
        // the feet are put on that cell's top edge, so the monster stands on it and not inside it.
        posy_ground = std::floor(posy_ground);
        FollowFeet();
        TakeFeetCell();
        if (IsSolid(GetBlock(column, row), 0)) {
            posy_ground = row * kCellSize;
            FollowFeet();
            TakeFeetCell();
        }
    } else if (IsSolid(GetBlock(column, row + 1), 0) && posy_ground == (row + 1) * kCellSize) {
        OnLadder = 0;  // at the ladder's foot
    }
    // A climber's speed goes back to the starting value each step. Otherwise the gravity added in
    // StepPhysics would pile up on the ladder and be released at once on leaving it.
    if (OnLadder) vy = vy_startfall;
}

// Moves the monster by the vx that MoveDirection chose, then applies gravity. The ladder state is
// taken before the sideways move and again after it, since the move may have brought the feet into
// a ladder cell, where Descend must not run.
void MonsterSmart::StepPhysics() {
    const double dt = g_StepTime;
    TakeLadder();
    if (OnLadder) LeaveLadder();

    if (MoveRight(posx, posy_ground, vx, kWorldWidth, dt)) actRight = actLeft = 0;
    if (MoveLeft(posx, posy_ground, vx, 0, dt)) actRight = actLeft = 0;
    FollowFeet();
    TakeLadder();

    // Gravity only raises vy up to vy_maxfall. When vy comes out as exactly 0, neither Rise nor
    // Descend runs and OnGround keeps its value.
    if (vy < vy_maxfall) vy = std::min(vy + dt * vy_fall, vy_maxfall);
    if (vy < 0.0) Rise();
    if (vy > 0.0 && !OnLadder) Descend();
    TakeFeetCell();
}

// Only with negative configured speeds: the head rises until a ceiling stops it.
void MonsterSmart::Rise() {
    const double dt = g_StepTime;
    // MoveUp works on the head's height, so the feet are turned into a head position first and
    // back again afterwards.
    double head = posy_ground - Height;
    bool stopped = MoveUp(posx, head, vy, kWorldHeight, dt);
    posy_ground = head + Height;
    posy = head;
    OnGround = 0;
    if (!stopped) SnapToColumn(posx, kSnapSpeed, dt);
}

void MonsterSmart::Descend() {
    const double dt = g_StepTime;
    PutCell(g_CollideList, column, row, cell::Monster);
    if (FallMonster(posx, posy_ground, vy, kWorldHeight, dt, trapped != 0)) {
        // OnGround still holds the previous step's value here, so the landing sound or the landed
        // flag comes once, on the step that ends a fall. A monster hanging on a bar raises
        // neither.
        if (!OnGround && !OnHBar) {
            TakeFeetCell();
            if (cell::IsHole(GetBlock(column, row)))
                game_sound::Play(sounds::monstersmart_landing);
            else
                landed = 1;
        }
        OnGround = 1;
        FollowFeet();
        vy = vy_startfall;
    } else {
        OnGround = 0;
        FollowFeet();
        SnapToColumn(posx, kSnapSpeed, dt);
    }
    // The feet may not rest lower than groundY, so a landing below that line is lifted back to it.
    if (OnGround && groundY < posy_ground) {
        posy_ground = groundY;
        FollowFeet();
    }
}

// Directions are 0 left, 1 right, 2 up and 3 down; other values change nothing. Sideways only the
// flags and vx are set and StepPhysics does the moving, while up and down change posy_ground right
// here.
void MonsterSmart::MoveDirection(int where) {
    const double dt = g_StepTime;
    switch (where) {
        case 0:
        case 1: {
            bool left = where == 0;
            facingLeft = actLeft = left ? 1 : 0;
            actRight = left ? 0 : 1;
            if (OnLadder)
                Advance(*this, Sheet(smart_sheet::ClimbSide), climbSide.Of(left));
            else if (OnHBar)
                Advance(*this, Sheet(smart_sheet::Scramble), scramble.Of(left));
            else
                Advance(*this, Sheet(smart_sheet::Run), run.Of(left));
            // The ice speed needs both ice in the cell below and OnGround, so a monster in the air
            // over ice gets the ordinary speed.
            double speed = GetBlock(column, row + 1) == cell::Ice && OnGround ? vx_run_ice : vx_run_ground;
            vx = left ? -speed : speed;
            break;
        }
        case 2:
            actUp = 1;
            actDown = 0;
            if (OnLadder && !IsSolid(GetBlock(column, row - 1), 0)) Advance(*this, Sheet(smart_sheet::ClimbUp), climbUp);
            if (GetBlock(column, row) == cell::Ladder) {
                OnLadder = 1;
                // A solid cell above stops both the climb and its animation, but the monster stays
                // on the ladder.
                if (!IsSolid(GetBlock(column, row - 1), 0)) {
                    posy_ground -= dt * vy_climbup;
                    FollowFeet();
                    SnapToColumn(posx, kSnapSpeed, dt);
                }
                TakeFeetCell();
            }
            break;
        case 3:
            actUp = 0;
            actDown = 1;
            if (OnLadder) {
                Advance(*this, Sheet(smart_sheet::ClimbDown), climbDown);
            } else if (GetBlock(column, row + 1) == cell::Ladder && posy_ground >= (row + 1) * kCellSize) {
                OnLadder = 1;  // onto the ladder from its top
                // The extra pixel carries the feet over the cell border. With cells of 40, feet at
                // 200 belong to row 4 and at 201 to row 5, the ladder's row, so the climb below
                // starts in this same call. Without it LeaveLadder would find no ladder in the
                // feet cell and clear OnLadder.
                posy_ground += 1.0;
                FollowFeet();
                TakeFeetCell();
            }
            if (OnLadder && GetBlock(column, row) == cell::Ladder) {
                posy_ground += dt * vy_climbdown;
                FollowFeet();
                SnapToColumn(posx, kSnapSpeed, dt);
            }
            if (OnHBar && !IsSolid(GetBlock(column, row + 1), 0) && GetCollide(column, row + 1) != cell::Monster) {
                OnHBar = 0;  // lets go of the bar
                // Feet exactly on the cell's lower line would still count as being in the bar's
                // cell, and the next TakeLadder would set OnHBar again. One pixel down takes them
                // out of it.
                if (posy_ground == (row + 1) * kCellSize) {
                    posy_ground += 1.0;
                    FollowFeet();
                }
            }
            break;
        default:
            break;
    }
}
