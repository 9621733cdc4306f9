#include "LevelSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <vector>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroControls.h"
#include "game/objects/Gem.h"
#include "game/objects/LevelItem.h"
#include "game/resources/GameResources.h"
#include "game/world/GameWorld.h"

namespace {

constexpr int kCells = kGridColumns * kGridRows;
constexpr int kStuckFrames = 90;  // frames a move may leave the hero in his cell before it is refused
constexpr size_t kHistory = 30;   // changes of mind kept for a failure's message
// Cells kept from a chasing monster; after kPatience frames without a way only the near ones, and
// after kStall frames without a gem taken only its own.
constexpr LevelSolver::Reach kWideReach{2, true};
constexpr LevelSolver::Reach kNearReach{1, true};
constexpr LevelSolver::Reach kCloseReach{0, false};
constexpr int kPatience = 150;
constexpr int kStall = 3000;
constexpr double kLineSlack = 2.0;        // pixels from the floor line to leave a ladder sideways
constexpr double kTurnBack = 4.0;         // the cost of a way that starts back to the last cell
constexpr double kUnreached = 1e18;
constexpr double kItemDetour = 20.0;      // the cost of stepping on an item
constexpr double kFleeCostWeight = 0.05;  // safety given up for a cell less to run
constexpr int kSafeDistance = 6;          // in cells (a row counts two): no need to run
constexpr double kClimbWarning = 60.0;    // time units before a held monster may climb out
// How far (in pixels) a chasing monster on the hero's floor may be for a hole dug in its way.
constexpr double kTrapNearest = 130.0;
constexpr double kTrapFarthest = 320.0;

int At(int c, int r) { return GameObject::GetBlock(c, r); }
int Index(int c, int r) { return r * kGridColumns + c; }
bool Inside(int c, int r) { return c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows; }

// A mover's column and the row of its feet.
struct Place {
    int c, r;
};
Place FeetCell(const GameObject& mover) {
    return {static_cast<int>(mover.posx * 0.025), static_cast<int>((mover.posy_ground - 1) * 0.025)};
}

// A cell the hero cannot enter: a wall, or a hole on its way to being full.
bool Solid(int c, int r) { return GameObject::IsSolid(At(c, r), 0) || At(c, r) == cell::HoleRefilling; }

// Something holds the hero in the cell, as his fall and his ladder step see it.
bool Supported(int c, int r) {
    const int here = At(c, r);
    if (here == cell::Ladder || here == cell::HandBar || here == cell::Exit) return true;
    return GameObject::IsSolid(At(c, r + 1), 1) || At(c, r + 1) == cell::HoleRefilling ||
           GameObject::GetCollide(c, r + 1) == cell::Monster;
}

// A dug hole whose floor holds: whoever stands in it stays there until it refills.
bool Pit(int c, int r) { return At(c, r) == cell::HoleOpen && Solid(c, r + 1); }

bool MonsterAt(int c, int r) {
    return GameObject::GetCollide(c, r) == cell::Monster || GameObject::GetStoneman(c, r) == cell::Monster;
}

struct Edge {
    int to = -1;
    double cost = 0.0;
    std::vector<int> passed;  // cells on the way, the destination included
};

// Falls from the cell to where he is held, through a teleport entrance to its exit.
int Settle(int c, int r, std::vector<int>& passed, int hole = -1) {
    for (int guard = 0; guard < 2 * kGridRows; ++guard) {
        if (!Inside(c, r)) return -1;
        passed.push_back(Index(c, r));
        if (cell::IsTeleportIn(At(c, r))) {
            const int exit = At(c, r) + cell::TeleportPairOffset;
            for (int i = 0; i < kCells; ++i)
                if (At(i % kGridColumns, i / kGridColumns) == exit) {
                    c = i % kGridColumns;
                    r = i / kGridColumns;
                    passed.push_back(i);
                    break;
                }
            if (At(c, r) != exit) return Index(c, r);
        }
        const bool throughHole = Index(c, r + 1) == hole;
        if (Supported(c, r) && !throughHole) return Index(c, r);
        if (Solid(c, r + 1) && !throughHole) return Index(c, r);
        ++r;
    }
    return -1;
}

// The moves from a place, indexed by LevelSolver::Move.
std::array<Edge, 6> Edges(int c, int r) {
    std::array<Edge, 6> edges;
    const int here = At(c, r);
    for (int side : {-1, 1}) {
        Edge& walk = edges[side < 0 ? LevelSolver::kLeft : LevelSolver::kRight];
        if (!Solid(c + side, r)) {
            walk.to = Settle(c + side, r, walk.passed);
            walk.cost = 1.0 + 0.3 * static_cast<double>(walk.passed.size() - 1);
        }
        // A brick below beside him dug away, and the drop through it.
        Edge& dig = edges[side < 0 ? LevelSolver::kDigLeft : LevelSolver::kDigRight];
        const int beside = At(c + side, r);
        const int brick = At(c + side, r + 1);
        if (!GameObject::IsSolid(beside, 1) && beside != cell::HandBar && beside != cell::HoleRefilling &&
            (brick == cell::Brick || brick == cell::Brick2) && !MonsterAt(c + side, r) && Inside(c + side, r + 1)) {
            dig.passed.push_back(Index(c + side, r));
            dig.to = Settle(c + side, r + 1, dig.passed, Index(c + side, r + 1));
            dig.cost = 12.0 + 0.3 * static_cast<double>(dig.passed.size());
        }
    }
    if (here == cell::Ladder && !Solid(c, r - 1) && Inside(c, r - 1)) {
        edges[LevelSolver::kUp].to = Index(c, r - 1);
        edges[LevelSolver::kUp].passed.push_back(Index(c, r - 1));
        edges[LevelSolver::kUp].cost = 1.3;
    }
    const int below = At(c, r + 1);
    if (!Solid(c, r + 1) && (below == cell::Ladder || here == cell::Ladder || here == cell::HandBar)) {
        Edge& down = edges[LevelSolver::kDown];
        if (below == cell::Ladder) {
            down.to = Index(c, r + 1);
            down.passed.push_back(down.to);
        } else {
            down.to = Settle(c, r + 1, down.passed);
        }
        down.cost = 1.0 + 0.3 * static_cast<double>(down.passed.size());
    }
    return edges;
}

// Cells near a monster that can hurt the hero now or in a moment: `reach.chaser` cells to either
// side of a chasing monster (one of a walker), and with `reach.rows` the cells above and below.
std::vector<bool> DangerCells(LevelSolver::Reach reach) {
    std::vector<bool> danger(kCells, false);
    auto mark = [&](int c, int r) {
        if (Inside(c, r)) danger[static_cast<size_t>(Index(c, r))] = true;
    };
    for (const auto& monster : g_GameWorld.monsters) {
        if (monster->dead) continue;
        const auto [c, r] = FeetCell(*monster);
        if (monster->trapped && !monster->climbingOut) {
            // Held in its hole: harmless, walked over, until it is about to climb out beside it.
            if (monster->trapTimer < kClimbWarning)
                for (int dx = -1; dx <= 1; ++dx) mark(c + dx, r - 1);
            continue;
        }
        const int across = monster->monsterKind == kChasingMonsters ? reach.chaser : 1;
        for (int dx = -across; dx <= across; ++dx) mark(c + dx, r);
        if (reach.rows)
            for (int dy = 1; dy <= std::max(across, 1); ++dy) {
                mark(c, r - dy);
                mark(c, r + dy);
            }
        // A falling monster lands somewhere below.
        if (!monster->OnGround)
            for (int below = r + 1; below < kGridRows && !Solid(c, below); ++below) mark(c, below);
        // A monster between two cells touches both.
        const int other = static_cast<int>((monster->posx + (monster->posx - (c * kCellSize + 20) > 0 ? 20 : -20)) * 0.025);
        mark(other, r);
    }
    return danger;
}

// The cells the hero is after now.
std::vector<bool> TargetCells() {
    std::vector<bool> target(kCells, false);
    auto mark = [&](int c, int r) {
        if (Inside(c, r)) target[static_cast<size_t>(Index(c, r))] = true;
    };
    if (g_GemsLeft > 0) {
        for (const auto& gem : g_GameWorld.gems)
            if (!gem->dead) mark(gem->column, gem->row);
        return target;
    }
    bool exitOpen = false;
    for (int i = 0; i < kCells; ++i)
        if (At(i % kGridColumns, i / kGridColumns) == cell::Exit) exitOpen = target[static_cast<size_t>(i)] = true;
    // Only a locked exit: the key first.
    if (!exitOpen)
        for (const auto& item : g_GameWorld.items)
            if (item->kind == cell::KeyItem && !item->dead) mark(item->column, item->row);
    return target;
}

// How far a place is from the nearest monster that can hurt (in cells; a row counts two).
int Safety(int cellIndex) {
    const int c = cellIndex % kGridColumns, r = cellIndex / kGridColumns;
    int nearest = 1 << 20;
    for (const auto& monster : g_GameWorld.monsters) {
        if (monster->dead || (monster->trapped && !monster->climbingOut)) continue;
        const auto [mc, mr] = FeetCell(*monster);
        nearest = std::min(nearest, std::abs(mc - c) + 2 * std::abs(mr - r));
    }
    return nearest;
}

// Cells three to five to either side of a chasing monster on its own floor.
std::vector<bool> TrapPlaces() {
    std::vector<bool> places(kCells, false);
    for (const auto& monster : g_GameWorld.monsters) {
        if (monster->dead || monster->trapped || monster->monsterKind != kChasingMonsters) continue;
        const auto [c, r] = FeetCell(*monster);
        for (int dx = 3; dx <= 5; ++dx)
            for (int side : {-1, 1})
                if (Inside(c + side * dx, r)) places[static_cast<size_t>(Index(c + side * dx, r))] = true;
    }
    return places;
}

// Items other than the key are stepped around where possible: holding one, the hero could not
// take another, and the bomb's blast kills him.
std::vector<bool> ItemCells() {
    std::vector<bool> items(kCells, false);
    for (const auto& item : g_GameWorld.items)
        if (!item->dead && item->kind != cell::KeyItem && Inside(item->column, item->row))
            items[static_cast<size_t>(Index(item->column, item->row))] = true;
    return items;
}

uint16_t KeyOf(int move) {
    switch (move) {
        case LevelSolver::kLeft: return g_Keys.Left;
        case LevelSolver::kRight: return g_Keys.Right;
        case LevelSolver::kUp: return g_Keys.Up;
        case LevelSolver::kDown: return g_Keys.Down;
        case LevelSolver::kDigLeft: return g_Keys.DigLeft;
        case LevelSolver::kDigRight: return g_Keys.DigRight;
        default: return 0xFFFF;
    }
}

const char* const kMoveNames[] = {"left", "right", "up", "down", "dig left", "dig right", "wait"};

}  // namespace

std::string LevelSolver::History() const {
    std::string out;
    for (const std::string& line : history) out += line + "\n";
    return out;
}

void LevelSolver::Reset() {
    refused.clear();
    history.clear();
    waited = 0;
    sinceProgress = 0;
    gemsLeft = -1;
    stillFrames = 0;
    lastCell = -1;
    cameFrom = -1;
    lastMove = kWait;
    status = "reset";
}

LevelSolver::Ways LevelSolver::Search(int start, const std::vector<bool>& danger, const std::vector<bool>* target,
                                      bool digs) const {
    const std::vector<bool> items = ItemCells();
    Ways ways;
    ways.cost.assign(kCells, kUnreached);
    ways.first.assign(kCells, kWait);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    ways.cost[static_cast<size_t>(start)] = 0.0;
    open.push({0.0, start});
    double best = kUnreached;
    while (!open.empty()) {
        auto [d, at] = open.top();
        open.pop();
        if (d > ways.cost[static_cast<size_t>(at)] || d >= best) continue;
        const std::array<Edge, 6> edges = Edges(at % kGridColumns, at / kGridColumns);
        for (int move = 0; move < (digs ? 6 : 4); ++move) {
            const Edge& edge = edges[static_cast<size_t>(move)];
            if (edge.to < 0) continue;
            if (at == start && refused.count({start, move})) continue;
            bool safe = !Pit(edge.to % kGridColumns, edge.to / kGridColumns);
            double extra = 0.0;
            bool reaches = false;
            for (int p : edge.passed) {
                safe = safe && !danger[static_cast<size_t>(p)];
                reaches = reaches || (target && (*target)[static_cast<size_t>(p)]);
                if (items[static_cast<size_t>(p)]) extra += kItemDetour;
            }
            if (!safe) continue;
            // Going straight back to the cell he came from costs more, so that two ways of
            // nearly one cost do not turn him back and forth.
            if (at == start && edge.to == cameFrom) extra += kTurnBack;
            const double next = d + edge.cost + extra;
            const int moveFromStart = at == start ? move : ways.first[static_cast<size_t>(at)];
            if (reaches && next < best) {
                best = next;
                ways.toTarget = static_cast<Move>(moveFromStart);
            }
            if (next < ways.cost[static_cast<size_t>(edge.to)]) {
                ways.cost[static_cast<size_t>(edge.to)] = next;
                ways.first[static_cast<size_t>(edge.to)] = moveFromStart;
                open.push({next, edge.to});
            }
        }
    }
    return ways;
}

LevelSolver::Move LevelSolver::Plan(int column, int row, const std::vector<bool>& target, Reach reach) const {
    return Search(Index(column, row), DangerCells(reach), &target, true).toTarget;
}

LevelSolver::Move LevelSolver::Defend(int column, int row) const {
    const std::array<Edge, 6> edges = Edges(column, row);
    for (const auto& monster : g_GameWorld.monsters) {
        if (monster->dead || monster->trapped || monster->monsterKind != kChasingMonsters || !monster->OnGround)
            continue;
        const auto [c, r] = FeetCell(*monster);
        const int dx = c - column;
        // Near enough to come on, far enough for the hole to be dug through before it arrives
        // (one over a hole not yet dug through fills it at once).
        const double away = std::abs(monster->posx - g_GameWorld.hero->posx);
        if (r != row || away < kTrapNearest || away > kTrapFarthest) continue;
        const int side = dx < 0 ? -1 : 1;
        // Not when a hole already waits for it on the way.
        bool open = true;
        for (int x = column + side; x != c + side; x += side)
            open = open && !Solid(x, row) && !cell::IsHole(At(x, row + 1));
        const Move dig = side < 0 ? kDigLeft : kDigRight;
        if (open && edges[dig].to >= 0 && !refused.count({Index(column, row), dig})) return dig;
    }
    return kWait;
}

LevelSolver::Move LevelSolver::Flee(int column, int row) const {
    // The safest place he can run to without passing a monster, the nearer of two equally safe.
    const int start = Index(column, row);
    const Ways ways = Search(start, DangerCells(kNearReach), nullptr, false);
    int best = start;
    double bestScore = Safety(start);
    for (int i = 0; i < kCells; ++i) {
        if (ways.cost[static_cast<size_t>(i)] >= kUnreached) continue;
        const double score = Safety(i) - kFleeCostWeight * ways.cost[static_cast<size_t>(i)];
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best == start ? kWait : static_cast<Move>(ways.first[static_cast<size_t>(best)]);
}

bool LevelSolver::MonsterNear(int cellIndex) { return Safety(cellIndex) < kSafeDistance; }

LevelSolver::Move LevelSolver::Decide(const Hero& hero, int column, int row, std::string& why) {
    const int here = Index(column, row);
    const std::vector<bool> target = TargetCells();
    why = "trap";
    Move move = Defend(column, row);
    if (move != kWait) return move;
    if (target[static_cast<size_t>(here)] || cell::IsTeleportIn(At(column, row))) {
        // In the target's cell or a teleport: onto its centre, where a gem is taken and the
        // teleport carries him.
        why = "centre";
        const double dx = column * kCellSize + 20 - hero.posx;
        const double dy = row * kCellSize + 20 - hero.posy;
        if (std::abs(dx) > 3.0) return dx < 0 ? kLeft : kRight;
        if (hero.OnLadder && std::abs(dy) > 3.0) return dy < 0 ? kUp : kDown;
    }
    // Long without taking anything: ways that pass the monsters as near as can be.
    const bool stalled = sinceProgress > kStall;
    why = stalled ? "stalled way" : "way";
    move = Plan(column, row, target, stalled ? kCloseReach : kWideReach);
    waited = move == kWait ? waited + 1 : 0;
    if (move != kWait) return move;
    why = "flee";
    if (MonsterNear(here)) return Flee(column, row);
    if (waited <= kPatience) return kWait;
    // Kept from every target for a while: closer to the monsters, where a hole can be dug in
    // their way.
    why = "bold way";
    move = Plan(column, row, target, kNearReach);
    if (move != kWait) return move;
    // Still none: to a place on a monster's floor a few cells from it, where it comes on and a
    // hole can be dug in its way.
    why = "approach";
    const std::vector<bool> places = TrapPlaces();
    return places[static_cast<size_t>(here)] ? kWait : Plan(column, row, places, kWideReach);
}

void LevelSolver::Step(platform::KeyboardState& keys) {
    keys = {};
    ++tap;
    if (g_LevelComplete || g_GameOver) {
        // The panel goes with a key once it has settled; a key a frame, let go in between.
        if (tap % 2 == 0) keys.keys[g_Keys.UseItem & 0xFF] = 0x80;
        status = "level complete";
        return;
    }
    if (g_GemsLeft != gemsLeft) {
        gemsLeft = g_GemsLeft;
        sinceProgress = 0;
    }
    ++sinceProgress;
    const Hero* hero = g_GameWorld.hero.get();
    if (!hero || hero->dead || hero->appearing || hero->teleporting || hero->exiting || hero->caught || hero->busy ||
        !hero->OnGround || hero->digLeft || hero->digRight)
        return;
    const auto [column, row] = FeetCell(*hero);
    const int here = Index(column, row);
    // A move that leaves him in his cell for long is refused there until he has left it.
    if (here != lastCell) {
        cameFrom = lastCell;
        stillFrames = 0;
        refused.clear();
    } else if (lastMove != kWait && ++stillFrames > kStuckFrames) {
        refused.insert({here, lastMove});
        stillFrames = 0;
    }
    lastCell = here;
    std::string why;
    Move move = Decide(*hero, column, row, why);
    // Off a ladder sideways only with the feet on the row's floor line: halfway down a cell the
    // head meets the wall beside.
    const double aboveLine = (row + 1) * kCellSize - hero->posy_ground;
    if ((move == kLeft || move == kRight) && hero->OnLadder && aboveLine > kLineSlack) {
        move = kDown;
        why += ", down to the floor line";
    }
    lastMove = move;
    const std::string previous = status;
    status = why + " " + kMoveNames[move] + " from " + std::to_string(column) + "," + std::to_string(row) +
             ", gems left " + std::to_string(g_GemsLeft);
    for (const auto& monster : g_GameWorld.monsters) {
        const auto [c, r] = FeetCell(*monster);
        status += ", monster at " + std::to_string(c) + "," + std::to_string(r) + (monster->trapped ? " held" : "");
    }
    if (status != previous) {
        history.push_back("frame " + std::to_string(tap) + ": " + status);
        if (history.size() > kHistory) history.pop_front();
    }
    if (move == kWait) return;
    // A dig is a tap: held, the key would dig again once this dig ends.
    if ((move == kDigLeft || move == kDigRight) && tap % 2) return;
    keys.keys[KeyOf(move) & 0xFF] = 0x80;
}
