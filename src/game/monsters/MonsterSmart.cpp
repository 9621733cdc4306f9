/*
 * Runs one chasing monster through each step: holes, teleports, the climb out, route decisions,
 * walking and gems. Update drives it all and switches column and row between the feet's cell and
 * the body's cell, because the stages read different ones. Several stages wait for an animation
 * frame rather than a timer, so their progress depends on the animations being advanced between
 * steps. The cell stored at the end of Update tells the gem code in the next step whether a new
 * cell was entered.
 */
#include "game/monsters/MonsterSmart.h"

#include <algorithm>
#include <cmath>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/ResourceSets.h"
#include "platform/Random.h"

namespace {

constexpr double kHoldTime = 300.0;       // in a hole before it may climb out
constexpr double kStartTrapTimer = 100.0;
constexpr double kClimbHeight = -40.0;    // the climb out rises one cell
constexpr int kClimbAngleRight = 145;     // degrees of the climb's path
constexpr int kClimbAngleLeft = 215;
constexpr int kHoleScore = 5;
constexpr double kFadeRate = 0.05;        // a dead monster shrinks away

// Outside the grid reads as 0, the same as a cell without an object.
int ObjectAt(int column, int row) { return InsideGrid(column, row) ? g_ObjectLayer[GridIndex(column, row)] : 0; }

// A random start frame so that monsters do not run in step; a one-frame sheet starts at 0.
double RandomFrame(const AnimDesc& anim) {
    // The test also keeps the remainder from dividing by zero when the sheet has no frames.
    return anim.NumFrames > 0 ? static_cast<double>(platform::Rand() % anim.NumFrames) : 0.0;
}

}  // namespace

MonsterSmart::MonsterSmart(int column, int row, int variant) : startColumn(column), startRow(row) {
    monsterKind = 1;
    this->variant = variant;
    const auto& anims = g_MonsterSmartSet.anims;
    appear = anims[smart_sheet::Appear];
    appear2 = anims[smart_sheet::Appear2];
    run.left = run.right = anims[smart_sheet::Run];
    // Each side draws its own frame, so left and right need not match.
    run.left.Frame = RandomFrame(run.left);
    run.right.Frame = RandomFrame(run.right);
    standGround.left = standGround.right = anims[smart_sheet::Stand_Ground];
    standLadder.left = standLadder.right = anims[smart_sheet::Stand_Ladder];
    standHBar.left = standHBar.right = anims[smart_sheet::Stand_HBar];
    fall.left = fall.right = anims[smart_sheet::Fall];
    climbSide.left = climbSide.right = anims[smart_sheet::ClimbSide];
    climbUp = anims[smart_sheet::ClimbUp];
    climbDown = anims[smart_sheet::ClimbDown];
    scramble.left = scramble.right = anims[smart_sheet::Scramble];
    jump.left = jump.right = anims[smart_sheet::Jump];
    trapCatch = g_TrapSet.anims[trap_sheet::Catch];
    trappedAnim = anims[smart_sheet::Trapped];
    teleportAnim = anims[smart_sheet::Teleport];

    TakeMotion(*this, g_MonsterSmartSet.motion);

    appearing = 1;
    alpha = 1.0;
    trapTimer = kStartTrapTimer;
    mayGoLeft = mayGoRight = mayGoUp = mayGoDown = 1;
    direction = -1;
    ID = ++g_MonsterIdCounter;
    // Feet on the cell's bottom line, x at its middle: column 3, row 2 gives x 140 and foot 120.
    SetPosition(column * kCellSize + 20, row * kCellSize + kCellSize);
}

// Places the monster at rest: the previous position and last cell become the current ones, so the
// placing itself does not count as movement or as entering a cell.
void MonsterSmart::SetPosition(double x, double footY) {
    StandAt(x, footY);
    prevx = posx;
    prevy = posy;
    CollideRect_Width = g_MonsterSmartSet.motion.CollideRect_Width;
    CollideRect_Height = g_MonsterSmartSet.motion.CollideRect_Height;
    PlaceCollideRect();
    vy = vy_startfall;
    groundY = static_cast<int>(footY);
    ceilingY = static_cast<int>(posy);
    lastColumn = column;
    lastRow = row;
}

// Less than 5 pixels from the middle both ways. For row 2 the middle is 100, so posy 104.9 passes
// and 105 does not.
bool MonsterSmart::Centred() const {
    return CellCentreOffset(column, posx, 0) < 5 && std::abs(std::trunc(row * kCellSize + 20 - posy)) < 5;
}

void MonsterSmart::Update() {
    const double dt = g_StepTime;
    TakeFeetCell();
    if (appear.Frame == appear.NumFrames) appearing = 0;
    UpdateBusy();

    // Only a monster off the ground is caught, and the trapped flag makes the score count once per
    // fall. The climb offsets restart at 0 because ClimbOut adds to them.
    if (cell::IsHole(GetBlock(column, row)) && !OnGround && !trapped) {
        trapped = 1;
        trapTimer = kHoldTime;
        climbingOut = 0;
        climbOffsetX = climbOffsetY = 0.0;
        g_Score += kHoleScore;
    }

    // Standing centred on another monster, off ladders and bars: no sideways step now.
    int below = GetBlock(column, row + 1);
    if (Centred() && GetCollide(column, row + 1) == cell::Monster && !cell::IsHole(below) && below != cell::Ladder &&
        below != cell::HandBar && !OnLadder && !OnHBar)
        mayGoLeft = mayGoRight = 0;

    // A step of no length skips movement and fading, but the gem and collision parts below still
    // run.
    if (dt != 0.0) {
        vx = 0.0;
        if (dead) {
            // From 1.0 this takes 20 units of step time, during which the monster neither thinks
            // nor moves.
            alpha = std::max(0.0, alpha - kFadeRate * dt);
        } else {
            // Teleport looks at the cell around the body, while HandleHole needs the one at the
            // feet. HandleHole comes before Think, so a climb starts in the direction chosen in an
            // earlier step.
            TakeBodyCell();
            Teleport();
            TakeFeetCell();
            HandleHole();
            if (!appearing && !teleporting) {
                if (OnGround) Think();
                // During the climb ClimbOut alone decides the position; physics would pull the
                // monster back down.
                if (!climbingOut) StepPhysics();
            }
        }
    }

    // Reset only after Think has read them, so a ban set earlier in the step lasts for that step.
    mayGoLeft = mayGoRight = mayGoUp = mayGoDown = 1;
    TakeBodyCell();
    if (!caught) {
        if (carriesGem)
            DropGem();
        else
            PickUpGem();
    }

    if (!climbingOut) {
        // While climbing, the rectangle stays at the hole for the first third of the jump, then
        // moves ahead to the landing cell. With 12 frames, posx 140, posy_ground 160 and direction
        // 1, it is centred on x 180 with its foot at 120 from frame 4 on.
        PlaceCollideRect();
    } else if (jump.Of(facingLeft != 0).Frame >= jump.left.NumFrames / 3) {
        int half = CollideRect_Width / 2;
        double x = posx + (direction == 0 ? -kCellSize : direction == 1 ? kCellSize : 0);
        double foot = posy_ground - kCellSize;
        collideRect = {static_cast<int>(x - half), static_cast<int>(foot - CollideRect_Height),
                       static_cast<int>(x + half), static_cast<int>(foot)};
    }
    lastColumn = column;
    lastRow = row;
}

// Inside the hero's cell busy is set but never cleared here, so a monster held by the decoy stays
// busy until the two are in different cells.
void MonsterSmart::UpdateBusy() {
    if (column == g_HeroCol && row == g_HeroRow) {
        if (g_DecoyActive && Centred()) busy = 1;
    } else {
        busy = 0;
    }
    if (g_HeroDead || g_HeroExiting || caught || g_HeroNotMoved) busy = 1;
}

// The timer stands still while the hero is in the cell directly above. Once it has run out it
// stays at 0, so the conditions are tried again every step until the three cells above hold no
// monster and a sideways direction is set.
void MonsterSmart::HandleHole() {
    if (trapped && !climbingOut) {
        bool heroAbove = g_HeroCol == column && g_HeroRow + 1 == row;
        if (!heroAbove) trapTimer -= g_StepTime;
        if (trapTimer <= 0.0) {
            trapTimer = 0.0;
            int above = GetBlock(column, row - 1);
            bool free = GetCollide(column - 1, row - 1) != cell::Monster &&
                        GetCollide(column, row - 1) != cell::Monster && GetCollide(column + 1, row - 1) != cell::Monster;
            if (free && GetBlock(column, row) == cell::HoleOpen && !IsSolid(above, 0) && !cell::IsHole(above) &&
                !heroAbove && (direction == 0 || direction == 1))
                StartClimbOut();
        }
    }
    if (climbingOut) ClimbOut();
}

void MonsterSmart::StartClimbOut() {
    climbingOut = 1;
    // ClimbOut ends on a finished frame of either side, so one left over from an earlier jump
    // would end this climb at once.
    jump.left.Frame = jump.right.Frame = 0.0;
    facingLeft = actLeft = direction == 0 ? 1 : 0;
    actRight = direction == 1 ? 1 : 0;
}

// The jump waits for the Jump animation (advanced by the drawing): it rises once the frame has
// passed jump_frame, at most a cell, and ends with the animation on the floor above the hole. A
// jump that never rises a whole cell (jump_frame past the animation's end, or a speed of 0 or
// less) still ends there.
void MonsterSmart::ClimbOut() {
    const double dt = g_StepTime;
    int angle = direction == 1 ? kClimbAngleRight : kClimbAngleLeft;
    double jumpFrame = g_MonsterSmartSet.jump_frame;
    double v = (jump.left.Frame > jumpFrame || jump.right.Frame > jumpFrame) ? g_MonsterSmartSet.jump_speed : 0.0;
    // Screen y grows downward and both angles have a negative cosine, so the offset rises. At 145
    // degrees a speed of 2 over a dt of 1 gives about -1.64 up and 1.15 right; the full 40 up
    // brings about 28 sideways, and 215 mirrors it to the left.
    climbOffsetY += g_CosTable[angle] * v * dt;
    if (climbOffsetY <= kClimbHeight) climbOffsetY = kClimbHeight;
    bool ended = jump.left.Frame == jump.left.NumFrames || jump.right.Frame == jump.right.NumFrames;
    if (ended) {
        busy = 0;
        trapped = 0;
        climbingOut = 0;
        // The top line of the hole's row is the floor beside it: row 5 puts the feet at 200.
        SetPosition(column * kCellSize + 20 + climbOffsetX, row * kCellSize);
        return;
    }
    if (climbOffsetY > kClimbHeight) climbOffsetX += g_SinTable[angle] * v * dt;
}

// Entering needs the body near the middle of the cell, under 10 pixels across and 14 down. The
// monster then snaps to the cell and waits for the animation's last frame before it is moved.
void MonsterSmart::Teleport() {
    if (!teleporting) {
        int code = GetBlock(column, row);
        if (cell::IsTeleportIn(code) && std::abs(column * kCellSize + 20 - posx) < 10 &&
            std::abs(row * kCellSize + 20 - posy) < 14) {
            teleporting = teleportOutbound = 1;
            teleportArrived = 0;
            teleportAnim.Frame = 0.0;
            SetPosition(column * kCellSize + 20, row * kCellSize + kCellSize);
        }
        return;
    }
    if (teleportOutbound) {
        if (teleportAnim.Frame != teleportAnim.NumFrames) return;
        // Read before the move, since SetPosition changes the cell. The first matching exit
        // without a monster on it wins; if every one is taken, the monster stays and looks again
        // next step.
        int exitCode = GetBlock(column, row) + cell::TeleportPairOffset;
        bool moved = false;
        ForEachCell([&](int c, int r) {
            if (moved || GetBlock(c, r) != exitCode || GetCollide(c, r) == cell::Monster) return;
            SetPosition(c * kCellSize + 20, (r + 1) * kCellSize);
            moved = true;
        });
    } else if (teleportAnim.Frame == 0.0) {
        teleporting = 0;
    }
}

void MonsterSmart::PickUpGem() {
    // Needing a fresh cell keeps the monster from taking back a gem it has just dropped while it
    // stays there.
    bool entered = column != lastColumn || row != lastRow;
    if (cell::IsGem(ObjectAt(column, row)) && entered && !carriesGem && (direction == 0 || direction == 1) && OnGround)
        carriesGem = 1;
}

void MonsterSmart::DropGem() {
    if (column == lastColumn && row == lastRow) return;
    int here = GetBlock(column, row);
    int below = GetBlock(column, row + 1);
    bool drop = false;
    // Above an unoccupied hole the gem is left behind for certain, on a hidden ladder too; over
    // solid ground it takes an empty cell and a chance of one in seven.
    if (cell::IsHole(below)) {
        drop = ObjectAt(column, row) == 0 && (here == cell::Empty || here == cell::HiddenLadder) &&
               GetCollide(column, row + 1) != cell::Monster;
    } else {
        // The chance is drawn only where a gem could be dropped.
        drop = here == cell::Empty && ObjectAt(column, row) == 0 && IsSolid(below, 1) && platform::Rand() % 7 == 0;
    }
    if (!drop) return;
    PutCell(g_ObjectLayer, column, row, gemCode);
    carriesGem = 0;
}
