// The hero's state and step: the reset, the fifteen steps of his update, his physics against the
// live grid and his teleport.
#include "game/hero/Hero.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/HeroControls.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"

namespace {

constexpr double kAppearDelay = 45.0;
constexpr double kTrapHoldTime = 120.0;
constexpr double kDigSnapSpeed = 7.0;
constexpr double kExitSnapSpeed = 5.0;
constexpr double kFallDriftSpeed = 3.0;
constexpr double kShrinkSpeed = 0.05;
constexpr int kTeleportCentreSlack = 10;
constexpr int kTeleportRowSlack = 14;

// Cells are 40 pixels wide, so 100 gives 2.5 and column 2.
int Column(double x) { return static_cast<int>(x * 0.025); }

}  // namespace

int Hero::Reset(int col, int row) {
    keyboardState = {};
    keyState.fill(0);
    prevKeyState.fill(0);
    const auto& anims = g_HeroSet.anims;
    runLeft = runRight = anims[hero_sheet::Run];
    standGroundRight = standGroundLeft = anims[hero_sheet::Stand_Ground];
    standLadderRight = standLadderLeft = anims[hero_sheet::Stand_Ladder];
    standHBarRight = standHBarLeft = anims[hero_sheet::Stand_HBar];
    fallRight = fallLeft = anims[hero_sheet::Fall];
    climbSideLeft = climbSideRight = anims[hero_sheet::ClimbSide];
    climbUp = anims[hero_sheet::ClimbUp];
    climbDown = anims[hero_sheet::ClimbDown];
    scrambleLeft = scrambleRight = anims[hero_sheet::Scramble];
    digGround = anims[hero_sheet::Dig_Ground];
    digLadder = anims[hero_sheet::Dig_Ladder];
    digHBar = anims[hero_sheet::Dig_HBar];
    exitAnim = anims[hero_sheet::Exit];
    appearAnim = anims[hero_sheet::Appear];
    teleportAnim = anims[hero_sheet::Teleport];
    catchAnim = g_TrapSet.anims[trap_sheet::Catch];
    // SetPosition at the end reads Height and vy_startfall, so the motion values have to be taken
    // before it.
    TakeMotion(*this, g_HeroSet.motion);

    digLeft = digRight = digRequest = false;
    dead = 0;
    g_HeroDead = 0;
    colourAlpha = 255.0;
    busy = 0;
    exiting = false;
    alpha = 1.0;
    teleporting = teleportOutbound = teleportArrived = 0;
    teleportCode = 0;
    itemCooldown = 0.0;
    useItemRequest = false;
    landed = 0;
    appearing = 1;
    appearSoundPlayed = false;
    appearDelay = kAppearDelay;
    caught = 0;
    appearWaveTimer = 0.0;
    trapHoldTime = kTrapHoldTime;
    g_CursorShown = 0;
    g_GodMode = 0;
    g_HeroNotMoved = 1;
    SetPosition(col * kCellSize + 20, row * kCellSize + kCellSize);
    return 0;
}

// Serves the reset and both ends of a teleport. The previous position is set equal to the new one,
// so the jump does not look like movement, and vy starts afresh, so no earlier fall speed is
// carried along.
void Hero::SetPosition(double x, double footY) {
    StandAt(x, footY);
    prevx = posx;
    prevy = posy;
    g_HeroX = posx;
    g_HeroY = posy;
    CollideRect_Width = g_HeroSet.motion.CollideRect_Width;
    CollideRect_Height = g_HeroSet.motion.CollideRect_Height;
    collideRect = {static_cast<int>(posx - CollideRect_Width / 2), static_cast<int>(posy_ground - CollideRect_Height),
                   static_cast<int>(posx + CollideRect_Width / 2), static_cast<int>(posy_ground - 2)};
    vy = vy_startfall;
    groundY = static_cast<int>(footY);
    ceilingY = static_cast<int>(footY - Height);
    g_HeroCol = column;
    g_HeroRow = row;
    g_HeroDead = 0;
    g_HeroExiting = 0;
    g_DecoyActive = 0;
}

// Only ever sets OnLadder; clearing it is left to UpdatePhysics, which also has to put the feet
// right when a ladder ends. OnHBar, in contrast, is decided anew on each call.
void Hero::DetectSupport() {
    const int code = GetBlock(column, row);
    if (code == cell::Ladder) {
        OnGround = 1;
        if (!AtLadderFoot()) OnLadder = 1;
    }
    OnHBar = code == cell::HandBar;
}

// The comparison is exact: feet even a fraction above the cell's lower line are still climbing.
bool Hero::AtLadderFoot() const {
    return GetBlock(column, row) == cell::Ladder && IsSolid(GetBlock(column, row + 1), 0) &&
           posy_ground == (row + 1) * kCellSize;
}

// Update rewinds all three copies while no dig runs, so whichever is past the frame belongs to the
// current dig.
bool Hero::DigPastFrame(int frame) const {
    return digGround.Frame > frame || digLadder.Frame > frame || digHBar.Frame > frame;
}

void Hero::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    // Sideways speed lasts one step: unless DoAction sets it again below, the hero stands still.
    vx = 0.0;
    if (!dead) {
        // The teleport test compares posy with the centre of the row, so it works on the body's
        // cell. Input, exit and physics use the cell of the feet, taken right after it.
        TakeBodyCell();
        if (appearAnim.Frame == appearAnim.NumFrames) {
            // The animation stays at its end for the rest of the level, so busy is released only
            // on the step that ends the appearing. Otherwise this would cancel the busy of a dig
            // or an exit on every step.
            if (appearing) busy = 0;
            appearing = 0;
        }
        if (appearing) {
            appearDelay -= dt;
            if (appearDelay < 0.0) appearDelay = -1.0;
            if (!appearSoundPlayed) {
                game_sound::Play(sounds::hero_appear);
                appearSoundPlayed = true;
            }
            busy = 1;
        }
        UpdateTeleport();
        TakeFeetCell();
        if (g_pMouse && !g_GamePaused) PollMouse();
        // OnGround is also set on ladders and bars, so this shuts out input only in mid-air, where
        // the hero cannot steer his fall.
        if (!teleporting && OnGround) ProcessInput();
        if (g_GemsLeft == 0 && GetBlock(column, row) == cell::Exit && OnGround) {
            if (!exiting) game_sound::Play(sounds::hero_exit);
            busy = 1;
            SnapToColumn(posx, kExitSnapSpeed, dt);
            exiting = true;
        }
        if (caught) {
            trapHoldTime = std::max(trapHoldTime - dt, 0.0);
            busy = 1;
        }
        // Skipped during the exit, because a dig that ends clears busy and would give the controls
        // back.
        if (!exiting) UpdateDig();
        if (busy) g_MouseSteer = 0;
        // Without the rewind the next dig would find its animation already at the end and stop on
        // its first step.
        if (!digLeft && !digRight) digGround.Frame = digLadder.Frame = digHBar.Frame = 0.0;
        if (!teleporting && !appearing) UpdatePhysics();
        posy = posy_ground - Height;
        collideRect = {static_cast<int>(posx - CollideRect_Width / 2), static_cast<int>(posy_ground - CollideRect_Height),
                       static_cast<int>(posx + CollideRect_Width / 2), static_cast<int>(posy_ground - 2)};
    }
    // Outside the block above, so it goes on after death: from 1 to 0 in 20 time units.
    if (dead) alpha = std::max(alpha - kShrinkSpeed * dt, 0.0);
}

// A dig holds the hero on his cell's centre and row line until its animation ends; the request
// of a dig that ends without its hole opening goes with it.
void Hero::UpdateDig() {
    const double dt = g_StepTime;
    const bool ended = digGround.Frame == digGround.NumFrames || digLadder.Frame == digLadder.NumFrames ||
                       digHBar.Frame == digHBar.NumFrames;
    for (bool* flag : {&digLeft, &digRight}) {
        if (!*flag) continue;
        busy = 1;
        SnapToColumn(posx, kDigSnapSpeed, dt);
        SnapToRow(posy_ground, kDigSnapSpeed, dt);
        if (ended) {
            *flag = false;
            digRequest = false;
            busy = 0;
            g_MouseSteer = 0;
        }
    }
}

// Order matters here: ladder state first, then sideways movement, then the fall. Column and row
// are taken again after the feet move, because the block lookups that follow depend on them.
void Hero::UpdatePhysics() {
    const double dt = g_StepTime;
    TakeFeetCell();
    DetectSupport();
    if (OnLadder) {
        // The feet have left the ladder's cells. If they climbed down into a solid cell they are
        // lifted to its top: with feet at 163.6 and row 4 solid, they go to 163 and then to 160.
        if (GetBlock(column, row) != cell::Ladder) {
            OnLadder = 0;
            posy_ground = std::floor(posy_ground);
            TakeFeetCell();
            if (IsSolid(GetBlock(column, row), 0)) {
                posy_ground = row * kCellSize;
                TakeFeetCell();
            }
        } else if (AtLadderFoot()) {
            OnLadder = 0;
        }
        // Keeps fall speed from building up during a climb, so stepping off starts a fresh fall.
        if (OnLadder) vy = vy_startfall;
    }
    const bool stoppedRight = MoveRight(posx, posy_ground, vx, kWorldWidth, dt);
    const bool stoppedLeft = MoveLeft(posx, posy_ground, vx, 0, dt);
    if (stoppedRight || stoppedLeft) actRight = actLeft = 0;
    TakeFeetCell();
    // The sideways move may have brought him to a ladder or bar, which must be known before the
    // fall is tried.
    DetectSupport();
    if (vy < vy_maxfall) vy = std::min(vy + vy_fall * dt, vy_maxfall);
    if (vy > 0.0 && !OnLadder) {
        // Tried on every step off a ladder, even when standing; success means that something holds
        // him. OnGround still has the earlier state, which tells a landing from plain standing and
        // a new fall from one already under way.
        if (Fall(posx, posy_ground, vy, kWorldHeight, dt)) {
            if (!OnGround) {
                game_sound::Stop(sounds::hero_fall);
                if (!OnHBar) game_sound::Play(sounds::hero_landing);
                // One pixel above the feet, to get the cell he is in and not the one below: feet
                // at 160 give 159 and row 3. Landing inside a hole does not set landed.
                const int feet = GetBlock(Column(posx), static_cast<int>((posy_ground - 1) * 0.025));
                if (!cell::IsHole(feet)) landed = 1;
            }
            OnGround = 1;
            vy = vy_startfall;
        } else {
            if (OnGround) game_sound::Play(sounds::hero_fall);
            OnGround = 0;
            // A dig whose support goes ends with it, so that nothing holds the hero in the air
            // and no later dig opens its hole.
            if (digLeft || digRight) {
                digLeft = digRight = digRequest = false;
                busy = 0;
            }
            SnapToColumn(posx, kFallDriftSpeed, dt);
        }
        if (OnGround && groundY < posy_ground) posy_ground = groundY;
    }
    TakeFeetCell();
}

void Hero::UpdateTeleport() {
    if (!teleporting) {
        const int code = GetBlock(column, row);
        if (!cell::IsTeleportIn(code) || CellCentreOffset(column, posx, 0) >= kTeleportCentreSlack ||
            CellCentreOffset(row, posy, 0) >= kTeleportRowSlack)
            return;
        // An entrance without an exit would hold the hero for ever: he walks over it.
        if (std::find(g_Level.begin(), g_Level.end(), code + cell::TeleportPairOffset) == g_Level.end()) return;
        teleporting = 1;
        teleportOutbound = 1;
        teleportArrived = 0;
        teleportCode = code;
        // Frame 0 also marks the end of the return leg, but teleportOutbound is set by now, so the
        // fresh start is not taken for that end.
        teleportAnim.Frame = 0.0;
        SetPosition(column * kCellSize + 20, (row + 1) * kCellSize);
        game_sound::Stop(sounds::hero_fall);
        return;
    }
    if (teleportOutbound && teleportAnim.Frame == teleportAnim.NumFrames) JumpToTeleportExit();
    if (!teleportOutbound && teleportAnim.Frame == 0.0) teleporting = 0;
}

void Hero::JumpToTeleportExit() {
    const int exitCode = teleportCode + cell::TeleportPairOffset;
    // Update comes here on each step while the outbound animation stands at its end. Once the hero
    // is on an exit cell of this code, he is not placed again.
    if (GetBlock(Column(posx), static_cast<int>((posy_ground - 1) * 0.025)) == exitCode) return;
    bool found = false;
    ForEachCell([&](int c, int r) {
        // The scan visits the remaining cells too; found keeps the first match when several exits
        // share the code.
        if (found || GetBlock(c, r) != exitCode) return;
        found = true;
        SetPosition(c * kCellSize + 20, r * kCellSize + kCellSize);
    });
}
