// How the chasing monster picks its way: straight at the hero along its row when it sees him,
// otherwise the nearest column of its row where it can climb up or get down, toward a row chosen
// by where the hero is. Only the layout without holes is read, so holes never enter a route.
#include <cmath>
#include <cstdlib>

#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/HuntedPosition.h"
#include "game/monsters/MonsterSmart.h"

namespace {

constexpr double kThinkInterval = 30.0;  // between decisions away from a cell centre
constexpr int kScanUp = 2;
constexpr int kScanDown = 3;
constexpr int kModeHero = 1;      // toward the hero's row
constexpr int kModeFallback = 2;  // any way at all
constexpr int kLatched = 5;       // the downward scan has passed a column without floor
constexpr int kNoDistance = 1111;
constexpr int kDeepestRow = 32;   // the downward scan gives up when i + 2 reaches it

int Base(int column, int row) { return GameObject::GetBaseBlock(column, row); }
bool IsWall(int code) { return code >= cell::Brick && code <= cell::Ice; }
bool IsWallOrFalse(int code) { return code >= cell::Brick && code <= cell::FalseBrick; }
bool IsFloor(int code) { return IsWall(code) || code == cell::Ladder; }

// Something to stand on in the row: floor or a ladder top below, or a ladder in the row.
bool Standable(int column, int row) { return IsFloor(Base(column, row + 1)) || Base(column, row) == cell::Ladder; }
bool Passable(int column, int row) { return Standable(column, row) || Base(column, row) == cell::HandBar; }

// From column to the hero's column in the row, both included, every column passable and open.
bool SeesAlongRow(int column, int row, int step) {
    for (int c = column, n = 0; n <= kGridColumns; c += step, ++n) {
        if (!Passable(c, row) || IsWallOrFalse(Base(c, row))) return false;
        if (c == g_HeroCol) return true;
    }
    return false;
}

}  // namespace

void MonsterSmart::Think() {
    actRight = actLeft = actUp = actDown = 0;
    if (busy) {
        TakeFeetCell();
        return;
    }
    const double lift = trapped ? kCellSize : 0.0;  // a held monster thinks from above its hole
    posy -= lift;
    posy_ground -= lift;
    if (trapped) --row;
    if (!climbingOut) {
        thinkTimer -= g_StepTime;
        bool centred = Centred();
        TakeBodyCell();
        if (centred || thinkTimer <= 0.0) {
            thinkTimer = kThinkInterval;
            if (row > g_HeroRow) {
                if (!SearchUp(kModeHero)) SearchDown(kModeFallback);
            } else if (row < g_HeroRow) {
                if (!SearchDown(kModeHero) && !SearchUp(kModeFallback)) SearchDown(kModeFallback);
            } else if (SeesHeroInRow(column)) {
                direction = -1;
                if (posx < g_HeroX) direction = 1;
                if (posx > g_HeroX) direction = 0;
            } else if (!SearchDown(kModeHero) && !SearchUp(kModeHero)) {
                SearchDown(kModeFallback);
            }
        }
    }
    posy += lift;
    posy_ground += lift;
    TakeFeetCell();
    if (trapped) return;
    const uint8_t mayGo[] = {mayGoLeft, mayGoRight, mayGoUp, mayGoDown};
    if (direction == -1 || (direction >= 0 && direction <= 3 && mayGo[direction])) MoveDirection(direction);
}

bool MonsterSmart::SeesHeroInRow(int from) const { return SeesAlongRow(from, row, posx <= g_HeroX ? 1 : -1); }

bool MonsterSmart::IsColumnBlocked(int c, int scan) {
    if (scan == kScanUp) return !Passable(c, row) || (c != column && IsWallOrFalse(Base(c, row)));
    if (scan != kScanDown) return false;
    if (dropLatch == kLatched || IsWall(Base(c, row))) return true;
    if (!Passable(c, row)) dropLatch = kLatched;  // this one is a drop; the next is blocked
    return false;
}

void MonsterSmart::CollectCandidates(int a, int scan, int mode) {
    const int b = a - 1;
    const int d = a + 1;
    auto either = [&](int r, auto test) { return test(Base(b, r)) || test(Base(d, r)); };
    if (scan == kScanUp) {
        if (Base(a, row) != cell::Ladder) return;
        for (int r = row - 1; r >= 0; --r) {
            if (Base(a, r) != cell::Ladder) {
                upCandidates.push_back({a, row, r});
                return;
            }
            // Ways off the ladder at this rung. The wall beside is tested in the rung's own row.
            if (either(r, IsWall)) upCandidates.push_back({a, row, r});
            if (either(r, [](int code) { return code == cell::Ladder; })) upCandidates.push_back({a, row, r});
            if (either(r - 1, [](int code) { return code == cell::HandBar; })) upCandidates.push_back({a, row, r});
        }
        return;
    }
    if (scan != kScanDown || IsWall(Base(a, row + 1))) return;
    auto sideTests = [&](int i) {
        bool climbable = Base(a, i) == cell::Ladder || Base(a, i) == cell::HandBar;
        if (climbable && either(i + 1, IsFloor)) downCandidates.push_back({a, row, i});
        if (climbable && either(i, [](int code) { return code == cell::HandBar; })) downCandidates.push_back({a, row, i});
    };
    int i = row;
    while (!IsWall(Base(a, i))) {
        if (mode == kModeFallback && i >= g_HeroRow) sideTests(i);
        if (i == g_HeroRow) sideTests(i);
        if (i + 2 >= kDeepestRow) return;
        if (mode == kModeHero && i + 1 > g_HeroRow + 1) return;
        ++i;
    }
    downCandidates.push_back({a, row, i - 1});  // lands on the first floor below
}

bool MonsterSmart::SearchUp(int mode) {
    upCandidates.clear();
    downCandidates.clear();
    targetColumn = column;
    targetRow = row;
    for (int c = column - 1; c >= 0 && !IsColumnBlocked(c, kScanUp); --c) CollectCandidates(c, kScanUp, mode);
    for (int c = column; c <= kGridColumns && !IsColumnBlocked(c, kScanUp); ++c) CollectCandidates(c, kScanUp, mode);
    direction = -1;
    if (upCandidates.empty()) return false;
    ChooseTarget(targetColumn, targetRow, kScanUp, mode);
    direction = targetColumn < column ? 0 : targetColumn > column ? 1 : 2;
    return true;
}

bool MonsterSmart::SearchDown(int mode) {
    upCandidates.clear();
    downCandidates.clear();
    targetColumn = column;
    targetRow = row;
    direction = -1;
    dropLatch = -1;
    for (int c = column - 1; c >= 0 && !IsColumnBlocked(c, kScanDown); --c) CollectCandidates(c, kScanDown, mode);
    dropLatch = -1;
    for (int c = column; c <= kGridColumns && !IsColumnBlocked(c, kScanDown); ++c)
        CollectCandidates(c, kScanDown, mode);
    if (downCandidates.empty()) return false;
    ChooseTarget(targetColumn, targetRow, kScanDown, mode);
    direction = targetColumn < column ? 0 : targetColumn > column ? 1 : 3;
    return true;
}

void MonsterSmart::ChooseTarget(int& targetCol, int& targetRowOut, int scan, int mode) const {
    const std::vector<PathCandidate>& list = scan == kScanUp ? upCandidates : downCandidates;
    auto takeWhere = [&](auto test) {
        for (const PathCandidate& c : list) {
            if (!test(c.toRow)) continue;
            targetRowOut = c.toRow;
            targetCol = c.column;
        }
    };
    if (scan == kScanUp) {
        takeWhere([&](int to) { return to < targetRowOut; });  // the highest row
        if (mode == kModeHero)
            takeWhere([&](int to) { return to > targetRowOut && to <= g_HeroRow; });  // lowest not below him
        else
            takeWhere([&](int to) { return to > targetRowOut; });  // the shortest climb
    } else if (mode == kModeHero) {
        takeWhere([&](int to) { return to >= targetRowOut && to <= g_HeroRow; });
    } else {
        takeWhere([&](int to) { return to > targetRowOut; });
        takeWhere([&](int to) { return to < targetRowOut; });  // the shortest drop
    }
    // The nearest column to that row; the later of equally near ones (the right-hand one).
    int best = kNoDistance;
    for (const PathCandidate& c : list) {
        int distance = std::abs(column - c.column);
        if (c.toRow != targetRowOut || distance > best) continue;
        targetCol = c.column;
        best = distance;
    }
}
