/*
 * Runs a monster that patrols its floor, turning at walls, at edges and, for kind 3, toward a hero
 * behind it. Update derives busy from the turn animation's frame, lets Patrol choose a direction
 * and set vx, and then MoveGround moves the walker. Render advances the turn frame, so drawing
 * also decides when a turn is over and walking resumes. The direction field is the wish, while
 * actLeft and actRight are what is carried out, and they follow it only through SetDirection.
 */
#include "game/monsters/MonsterStoneman.h"

#include <algorithm>
#include <cmath>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

constexpr int kSlowerKind = 3;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

int Base(int column, int row) { return GameObject::GetBaseBlock(column, row); }

// A column is open if the walker's row has something to stand on below it, or a ladder or bar in
// the cell, and the cell itself is not in the code range from Brick to FalseBrick. Both lookups
// use the base blocks, not the current ones that Patrol reads.
bool OpenColumn(int column, int row) {
    int here = Base(column, row);
    bool passable = GameObject::IsSolid(Base(column, row + 1), 1) || here == cell::Ladder || here == cell::HandBar;
    return passable && !(here >= cell::Brick && here <= cell::FalseBrick);
}

}  // namespace

MonsterStoneman::MonsterStoneman(int column, int row, int code, int kind) {
    monsterKind = kind;
    // The random part runs from 0 to 0.1499, so the factor lies between 0.7501 and 0.9. The other
    // kind keeps 1.0.
    if (kind == kSlowerKind) speedFactor = 0.9 - (platform::Rand() % 1500) * 0.0001;
    runAnim = g_MonsterStonemanSet.anims[stoneman_sheet::Run];
    // The test for zero frames guards the remainder, which is undefined for a divisor of 0.
    runAnim.Frame = runAnim.NumFrames > 0 ? platform::Rand() % runAnim.NumFrames : 0;
    runAnim.AnimSpeed *= speedFactor;
    turnAnim = g_MonsterStonemanSet.anims[stoneman_sheet::Turn];
    turnAnim.AnimSpeed *= speedFactor;
    Height = g_MonsterStonemanSet.Height;
    vx_run_ground = g_MonsterStonemanSet.vx_run_ground;
    vx_run_ice = g_MonsterStonemanSet.vx_run_ice;
    mayGoLeft = mayGoRight = mayGoUp = mayGoDown = 1;
    alpha = 1.0;
    bool left = code == cell::WalkerKind2Left || code == cell::WalkerKind3Left;
    direction = left ? 0 : 1;
    // The turn animation starts at the end that matches the first facing, so the walker does not
    // begin with a turn.
    turnAnim.Frame = left ? turnAnim.NumFrames : 0;
    ID = ++g_MonsterIdCounter;
    SetPosition(column * kCellSize + 20, row * kCellSize + kCellSize);
}

void MonsterStoneman::SetPosition(double x, double footY) {
    StandAt(x, footY);
    CollideRect_Width = g_MonsterStonemanSet.CollideRect_Width;
    CollideRect_Height = g_MonsterStonemanSet.CollideRect_Height;
    PlaceCollideRect();
    lastColumn = column;
    lastRow = row;
}

void MonsterStoneman::Update() {
    TakeFeetCell();
    // A frame strictly between both ends means a turn is under way. Either end means the walker is
    // fully facing one side.
    if (turnAnim.Frame > 0 && turnAnim.Frame < turnAnim.NumFrames) {
        busy = 1;
    } else {
        if (busy) runAnim.Frame = 0;  // the run starts again after a turn
        busy = 0;
    }
    if (g_StepTime != 0.0) {
        // Speed is cleared on each step and set again only by SetDirection. Patrol returns early
        // during a turn, so the walker stands still until the turn is finished.
        vx = 0.0;
        if (!dead) {
            TakeBodyCell();
            if (OnGround) Patrol();
            MoveGround();
        }
    }
    TakeBodyCell();
    PlaceCollideRect();
    lastColumn = column;
    lastRow = row;
}

// At a floor's edge the walker turns on its column's centre. The facing it had on entry decides
// which side is looked at, so a turn made here is not undone by the other side's test.
void MonsterStoneman::Patrol() {
    if (busy) return;
    TakeFeetCell();
    int offset = CellCentreOffset(column, posx, 1);
    // Kind 3 turns toward a hero behind it wherever it is in the column, while the turn at an edge
    // waits for the centre. The row is compared here because SeesHeroBehind searches only along
    // the walker's own row.
    if (direction == 0) {
        if (monsterKind == kSlowerKind && row == g_HeroRow && SeesHeroBehind(column))
            direction = 1;
        else if (!IsSolid(GetBlock(column - 1, row + 1), 1) && offset >= 0)
            direction = 1;
    } else if (direction == 1) {
        if (monsterKind == kSlowerKind && row == g_HeroRow && SeesHeroBehind(column))
            direction = 0;
        else if (!IsSolid(GetBlock(column + 1, row + 1), 1) && offset <= 0)
            direction = 0;
    }
    SetDirection(direction);
}

void MonsterStoneman::SetDirection(int where) {
    if (where != 0 && where != 1) return;
    bool left = where == 0;
    facingLeft = actLeft = left ? 1 : 0;
    actRight = left ? 0 : 1;
    // Only advances the run animation, as drawing is switched off; Render then shows it with step
    // 0.
    renderer.DrawAnimation(g_MonsterStonemanSet.sheets[stoneman_sheet::Run], &runAnim, 0, 0, g_StepTime, false, true,
                           -1, false, true);
    double speed = speedFactor * (GetBlock(column, row + 1) == cell::Ice && OnGround ? vx_run_ice : vx_run_ground);
    vx = left ? -speed : speed;
}

void MonsterStoneman::MoveGround() {
    // A wall changes only direction. The flags and vx follow when Patrol next calls SetDirection,
    // and the turn picture starts from there.
    if (MoveRight(posx, posy_ground, vx, kWorldWidth, g_StepTime)) direction = 0;
    if (MoveLeft(posx, posy_ground, vx, 0, g_StepTime)) direction = 1;
    posy = posy_ground - Height;
    // A hole too shallow to stand over refills at once, under the walker's feet.
    if (cell::IsHole(GetBlock(column, row + 1))) ForceRefill(column, row + 1);
    TakeFeetCell();
}

bool MonsterStoneman::SeesHeroBehind(int from) const {
    int step = 0;
    // The search goes only against the facing: to the right when walking left, to the left when
    // walking right. A hero in front leaves step at 0 and the answer is false.
    if (posx <= g_HeroX && direction == 0) step = 1;
    if (posx > g_HeroX && direction == 1) step = -1;
    if (step == 0) return false;
    // Each column is tested for being open before it is compared with the hero's, so his own
    // column must be open too. The count ends the search after at most kGridColumns + 1 columns.
    for (int c = from, n = 0; n <= kGridColumns; c += step, ++n) {
        if (!OpenColumn(c, row)) return false;
        if (c == g_HeroCol) return true;
    }
    return false;
}

void MonsterStoneman::Render() {
    const double step = g_DrawPass == 0 ? g_StepTime : 0.0;
    const bool draw = g_DrawPass == 1;
    const double x = posx - std::trunc(g_CameraX);
    const double y = posy - std::trunc(g_CameraY);
    Float2 scale{static_cast<float>(alpha), static_cast<float>(alpha)};
    const auto& sheets = g_MonsterStonemanSet.sheets;
    auto drawAnim = [&](size_t sheet, AnimDesc& anim, bool loop, bool mirror) {
        renderer.DrawAnimation(sheets[sheet], &anim, x, y, 0.0, draw, loop, -1, mirror, true, true, kWhite, nullptr,
                               &scale);
    };
    // The Turn sheet is drawn unmirrored from one facing to the other.
    if (actRight) {
        if (turnAnim.Frame == 0) {
            drawAnim(stoneman_sheet::Run, runAnim, true, false);
        } else {
            // Facing right counts the turn down to 0 and facing left counts it up to NumFrames.
            // The clamp makes the frame land exactly on the end, which the equality tests here and
            // the busy test in Update rely on: 0.3 less 0.5 becomes 0, not -0.2.
            turnAnim.Frame = std::max(0.0, turnAnim.Frame - step * turnAnim.AnimSpeed);
            drawAnim(stoneman_sheet::Turn, turnAnim, false, false);
        }
    } else if (actLeft) {
        if (turnAnim.Frame == turnAnim.NumFrames) {
            drawAnim(stoneman_sheet::Run, runAnim, true, true);
        } else {
            turnAnim.Frame = std::min<double>(turnAnim.NumFrames, turnAnim.Frame + step * turnAnim.AnimSpeed);
            drawAnim(stoneman_sheet::Turn, turnAnim, false, false);
        }
    }
    if (debugInfo) DrawDebugInfo();
}
