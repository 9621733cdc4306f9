#include "game/GameObject.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/GraphicsDevice.h"
#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

constexpr double kRowSnapSpeed = 3.0;       // how fast a walker's feet are drawn to the row line
constexpr double kCarryingRefillDepth = 20.0;  // a refilling hole less deep than this carries
constexpr double kForcedRefillDepth = 39.0;    // a hole less deep than this refills under a monster

// The cell of a coordinate: trunc(v * 0.025), kept as the product so that results match to the bit.
int CellOf(double v) { return static_cast<int>(v * 0.025); }

// What stops a walker or a climber: outside the grid (GetBlock answers a brick) or a cell of 1 to 4.
bool IsWall(int column, int row) { return GameObject::IsSolid(GameObject::GetBlock(column, row), 0); }

// A refilling hole that is more than half full carries a falling object.
bool RefillingHoleCarries(int column, int row) {
    if (GameObject::GetBlock(column, row) != cell::HoleRefilling) return false;
    return std::any_of(g_Holes.begin(), g_Holes.end(), [&](const HoleRecord& hole) {
        return hole.column == column && hole.row == row && hole.depth < kCarryingRefillDepth;
    });
}

// The floors every faller lands on, at the top line of the probe cell (column, row): outside the
// grid, a brick, concrete, ice or the top of a ladder; a hand bar in the cell above (the faller
// hangs with its feet on the bar cell's bottom line); a refilling hole that is more than half
// full; a chasing monster, also one standing in a hole (its head is the floor).
bool CarriesEveryone(int column, int row) {
    return GameObject::IsSolid(GameObject::GetBlock(column, row), 1) ||
           GameObject::GetBlock(column, row - 1) == cell::HandBar || RefillingHoleCarries(column, row) ||
           GameObject::GetCollide(column, row) == cell::Monster;
}

// A chasing monster standing over a hole that is not dug through makes it refill at once, and
// walks over it. True when that happened at (column, row), a cell that holds a hole.
bool ForceRefillUnderMonster(int column, int row) {
    if (GameObject::GetCollide(column, row - 1) != cell::Monster) return false;
    return GameObject::ForceRefill(column, row);
}

// The nearest floor line at or below the feet y in the column of x, probing every 40 pixels down
// to the limit; `carries` tells whether a probe cell gives a floor on its top line. Feet at or
// above the top, or at or below the limit, find the limit.
template <typename Carries>
int FindFloor(double x, double y, int limitY, Carries carries) {
    if (y <= 0.0 || y >= limitY) return limitY;
    const int column = CellOf(x);
    int line = 0;
    for (int p = static_cast<int>(y);; p += kCellSize) {
        const int row = (p - 1) / kCellSize;
        if (carries(column, row)) line = row * kCellSize;
        if (line >= y) return line;
        if (p >= limitY) return limitY;
    }
}

// Moves the feet down toward the floor line; true when they land on it.
bool Descend(double& y, double vy, double dt, int groundY) {
    const double d = vy * dt;
    if (groundY >= y && y + d >= groundY && vy > 0.0) {
        y = groundY;
        return true;
    }
    if (d > 0.0) y += d;
    return false;
}

}  // namespace

int GameObject::GetBlock(int column, int row) {
    return InsideGrid(column, row) ? g_Level[GridIndex(column, row)] : cell::Brick;
}

int GameObject::GetBaseBlock(int column, int row) {
    return InsideGrid(column, row) ? g_LevelBase[GridIndex(column, row)] : cell::Brick;
}

int GameObject::GetHoleDepth(int column, int row) {
    return InsideGrid(column, row) ? g_HoleDepth[GridIndex(column, row)] : 0;
}

int GameObject::GetCollide(int column, int row) {
    return InsideGrid(column, row) ? g_CollideList[GridIndex(column, row)] : 0;
}

int GameObject::GetStoneman(int column, int row) {
    return InsideGrid(column, row) ? g_StonemanList[GridIndex(column, row)] : 0;
}

bool GameObject::IsSolid(int code, int mode) {
    const bool block = code >= cell::Brick && code <= cell::Ice;
    switch (mode) {
        case 0: return block;
        case 1: return block || code == cell::Ladder;
        default: return false;
    }
}

int GameObject::RandomRange(int lo, int hi, int step) {
    assert(step >= 1 && hi >= lo && "RandomRange needs a range with a value in it");
    return lo + step * (platform::Rand() % ((hi - lo) / step + 1));
}

int GameObject::CellCentreOffset(int column, double x, int mode) {
    const int offset = static_cast<int>(column * kCellSize + 20 - x);
    switch (mode) {
        case 0: return std::abs(offset);
        case 1: return offset;
        default: return 0;
    }
}

void GameObject::SnapToColumn(double& x, double speed, double dt) {
    const double centre = CellOf(x) * kCellSize + 20;
    if (x < centre) x = std::min(x + speed * dt, centre);
    if (x > centre) x = std::max(x - speed * dt, centre);
}

void GameObject::SnapToRow(double& y, double speed, double dt) {
    const double top = CellOf(y) * kCellSize;
    const double middle = top + 20;
    if (y < middle)
        y = std::max(y - speed * dt, top);
    else if (y > middle)
        y = std::min(y + speed * dt, top + kCellSize);
}

bool GameObject::MoveRight(double& x, double& y, double vx, int endX, double dt) {
    if (vx <= 0.0) return false;
    const int t = static_cast<int>(x);
    const int column = t / kCellSize;
    const int row = CellOf(y - 20);
    if (IsWall(column + 1, row) && t >= column * kCellSize + 20) return true;
    // Probe every 40 pixels ahead for a wall with a free cell before it; the centre of that cell
    // is where the walker stops.
    for (int p = t;; p += kCellSize) {
        const int c = p / kCellSize;
        if (IsWall(c, row) && !IsWall(c - 1, row)) {
            const int stop = (c - 1) * kCellSize + 20;
            if (stop >= x) {
                if (x + vx * dt < stop) break;
                x = stop;
                return true;
            }
        }
        if (p >= endX) break;
    }
    x += vx * dt;
    SnapToRow(y, kRowSnapSpeed, dt);
    return false;
}

// Not quite the mirror of MoveRight at the grid's left edge: the probes p / 40 truncate toward
// zero, so the wall outside column 0 is never probed and a walker there may pass its centre
// before the first test stops it.
bool GameObject::MoveLeft(double& x, double& y, double vx, int endX, double dt) {
    if (vx >= 0.0) return false;
    const int t = static_cast<int>(x);
    const int column = t / kCellSize;
    const int row = CellOf(y - 20);
    if (IsWall(column - 1, row) && t <= column * kCellSize + 20) return true;
    for (int p = t;; p -= kCellSize) {
        const int c = p / kCellSize;
        if (IsWall(c, row) && !IsWall(c + 1, row)) {
            const int stop = (c + 1) * kCellSize + 20;
            if (stop <= x) {
                if (x + vx * dt > stop) break;
                x = stop;
                return true;
            }
        }
        if (p <= endX) break;
    }
    x += vx * dt;
    SnapToRow(y, kRowSnapSpeed, dt);
    return false;
}

// The column searched is the stored `column`, not the one of x.
bool GameObject::MoveUp(double /*x*/, double& y, double vy, int limitY, double dt) {
    if (y <= 0.0 || y >= limitY) {
        ceilingY = 0;
    } else {
        // The bottom line of the nearest wall cell at or above the head; the cell the head is in
        // reaches lower than y and is passed over.
        int line = limitY;
        for (int p = static_cast<int>(y);; p -= kCellSize) {
            const int r = (p - 1) / kCellSize;
            if (IsWall(column, r)) line = r * kCellSize + kCellSize;
            if (line <= y) {
                ceilingY = line;
                break;
            }
            if (p <= 0) {
                ceilingY = 0;
                break;
            }
        }
    }
    const double d = vy * dt;
    if (ceilingY <= y && y + d <= ceilingY && vy < 0.0) {
        y = ceilingY;
        return true;
    }
    if (d < 0.0) y += d;
    return false;
}

void GameObject::StandAt(double x, double footY) {
    posx = x;
    posy_ground = footY;
    posy = footY - Height;
    vx = 0.0;
    TakeFeetCell();
    OnGround = 1;
    OnLadder = OnHBar = 0;
    actRight = actLeft = facingLeft = actUp = actDown = 0;
}

void GameObject::TakeFeetCell() {
    column = static_cast<int>(posx * 0.025);
    row = static_cast<int>((posy_ground - 1) * 0.025);
}

void GameObject::TakeBodyCell() {
    column = static_cast<int>(posx * 0.025);
    row = static_cast<int>((posy_ground - 20) * 0.025);
}

void GameObject::PlaceCollideRect() {
    const int half = CollideRect_Width / 2;
    collideRect = {static_cast<int>(posx - half), static_cast<int>(posy_ground - CollideRect_Height),
                   static_cast<int>(posx + half), static_cast<int>(posy_ground)};
}

bool GameObject::Fall(double x, double& y, double vy, int limitY, double dt) {
    groundY = FindFloor(x, y, limitY, [](int c, int r) {
        return CarriesEveryone(c, r) || GetBlock(c, r - 1) == cell::Exit;
    });
    return Descend(y, vy, dt, groundY);
}

bool GameObject::FallMonster(double x, double& y, double vy, int limitY, double dt, bool inHole) {
    groundY = FindFloor(x, y, limitY, [inHole](int c, int r) {
        bool carried = CarriesEveryone(c, r) || (inHole && cell::IsHole(GetBlock(c, r - 1)));
        if (cell::IsHole(GetBlock(c, r)) && ForceRefillUnderMonster(c, r)) carried = true;
        return carried;
    });
    return Descend(y, vy, dt, groundY);
}

bool GameObject::ForceRefill(int column, int row) {
    bool forced = false;
    for (HoleRecord& hole : g_Holes) {
        if (hole.column != column || hole.row != row || hole.depth >= kForcedRefillDepth) continue;
        hole.openTimer = 0.0;
        hole.delay = 0.0;
        PutCell(g_Level, column, row, cell::HoleRefilling);
        forced = true;
    }
    return forced;
}

void GameObject::DrawDebugInfo() {
    if (!pSystemFont) return;
    char lines[8][48];
    std::snprintf(lines[0], sizeof lines[0], "posx: %f", posx);
    std::snprintf(lines[1], sizeof lines[1], "posy_ground: %f", posy_ground);
    std::snprintf(lines[2], sizeof lines[2], "OnLadder: %d", OnLadder);
    std::snprintf(lines[3], sizeof lines[3], "OnHBar: %d", OnHBar);
    std::snprintf(lines[4], sizeof lines[4], "OnGround: %d", OnGround);
    std::snprintf(lines[5], sizeof lines[5], "column: %d", column);
    std::snprintf(lines[6], sizeof lines[6], "row: %d", row);
    std::snprintf(lines[7], sizeof lines[7], "ID: %d", ID);
    // Above the monster on the screen, the first line lowest.
    int x = static_cast<int>(std::trunc(posx) - std::trunc(g_CameraX));
    int y = static_cast<int>(std::trunc(posy - 40) - std::trunc(g_CameraY));
    for (int k = 0; k < 8; ++k) pSystemFont->DrawText(lines[k], x, y - 10 * k, 0xFFFFFFFFu);
}
