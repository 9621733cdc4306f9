#include "LevelSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <vector>

#include "game/CellCodes.h"
#include "game/GameResources.h"
#include "game/GameState.h"
#include "game/GameWorld.h"
#include "game/Hero.h"
#include "game/HeroControls.h"
#include "game/LevelGrids.h"
#include "game/objects/Gem.h"
#include "game/objects/LevelItem.h"

namespace {

constexpr int kCells = kGridColumns * kGridRows;
constexpr int kStuckFrames = 90;
constexpr size_t kHistory = 400;

int At(int c, int r) { return GameObject::GetBlock(c, r); }
int Index(int c, int r) { return r * kGridColumns + c; }
bool Inside(int c, int r) { return c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows; }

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

// Cells near a monster that can hurt the hero now or in a moment.
std::vector<bool> DangerCells() {
    std::vector<bool> danger(kCells, false);
    auto mark = [&](int c, int r) {
        if (Inside(c, r)) danger[static_cast<size_t>(Index(c, r))] = true;
    };
    for (const auto& monster : g_GameWorld.monsters) {
        if (monster->dead) continue;
        if (monster->trapped && !monster->climbingOut) continue;
        const int c = static_cast<int>(monster->posx * 0.025);
        const int r = static_cast<int>((monster->posy_ground - 1) * 0.025);
        const int reach = monster->monsterKind == kChasingMonsters ? 2 : 1;
        for (int dx = -reach; dx <= reach; ++dx) mark(c + dx, r);
        mark(c, r - 1);
        mark(c, r + 1);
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
    for (int i = 0; i < kCells; ++i) exitOpen = exitOpen || At(i % kGridColumns, i / kGridColumns) == cell::Exit;
    if (!exitOpen) {
        for (const auto& item : g_GameWorld.items)
            if (item->kind == cell::KeyItem && !item->dead) mark(item->column, item->row);
        return target;
    }
    for (int i = 0; i < kCells; ++i)
        if (At(i % kGridColumns, i / kGridColumns) == cell::Exit) target[static_cast<size_t>(i)] = true;
    return target;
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

}  // namespace

std::string LevelSolver::History() const {
    std::string out;
    for (const std::string& line : history) out += line + "\n";
    return out;
}

namespace {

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

void LevelSolver::Reset() {
    refused.clear();
    history.clear();
    stillFrames = 0;
    lastCell = -1;
    lastMove = kWait;
    status = "reset";
}

LevelSolver::Move LevelSolver::Plan(int column, int row, const std::vector<bool>& target) {
    const std::vector<bool> danger = DangerCells();
    const std::vector<bool> items = ItemCells();
    const int start = Index(column, row);
    std::vector<double> cost(kCells, 1e18);
    std::vector<int> first(kCells, kWait);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0.0;
    open.push({0.0, start});
    double best = 1e18;
    int bestMove = kWait;
    while (!open.empty()) {
        auto [d, at] = open.top();
        open.pop();
        if (d > cost[static_cast<size_t>(at)] || d >= best) continue;
        const std::array<Edge, 6> edges = Edges(at % kGridColumns, at / kGridColumns);
        for (int move = 0; move < 6; ++move) {
            const Edge& edge = edges[static_cast<size_t>(move)];
            if (edge.to < 0) continue;
            if (at == start && refused.count({start, move})) continue;
            bool safe = !Pit(edge.to % kGridColumns, edge.to / kGridColumns);
            double extra = 0.0;
            bool reaches = false;
            for (int p : edge.passed) {
                safe = safe && !danger[static_cast<size_t>(p)];
                reaches = reaches || target[static_cast<size_t>(p)];
                if (items[static_cast<size_t>(p)]) extra += 20.0;
            }
            if (!safe) continue;
            const double next = d + edge.cost + extra;
            const int moveFromStart = at == start ? move : first[static_cast<size_t>(at)];
            if (reaches && next < best) {
                best = next;
                bestMove = moveFromStart;
            }
            if (next < cost[static_cast<size_t>(edge.to)]) {
                cost[static_cast<size_t>(edge.to)] = next;
                first[static_cast<size_t>(edge.to)] = moveFromStart;
                open.push({next, edge.to});
            }
        }
    }
    return static_cast<Move>(bestMove);
}

LevelSolver::Move LevelSolver::Defend(int column, int row) const {
    const std::array<Edge, 6> edges = Edges(column, row);
    for (const auto& monster : g_GameWorld.monsters) {
        if (monster->dead || monster->trapped || monster->monsterKind != kChasingMonsters || !monster->OnGround)
            continue;
        const int c = static_cast<int>(monster->posx * 0.025);
        const int r = static_cast<int>((monster->posy_ground - 1) * 0.025);
        const int dx = c - column;
        if (r != row || std::abs(dx) < 2 || std::abs(dx) > 5) continue;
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

LevelSolver::Move LevelSolver::Flee(int column, int row) {
    auto nearest = [](int cellIndex) {
        const int c = cellIndex % kGridColumns, r = cellIndex / kGridColumns;
        int best = 1 << 20;
        for (const auto& monster : g_GameWorld.monsters) {
            if (monster->dead || (monster->trapped && !monster->climbingOut)) continue;
            const int mc = static_cast<int>(monster->posx * 0.025);
            const int mr = static_cast<int>((monster->posy_ground - 1) * 0.025);
            best = std::min(best, std::abs(mc - c) + 2 * std::abs(mr - r));
        }
        return best;
    };
    const int start = Index(column, row);
    int bestDistance = nearest(start);
    Move bestMove = kWait;
    const std::array<Edge, 6> edges = Edges(column, row);
    for (int move : {kLeft, kRight, kUp, kDown}) {
        const Edge& edge = edges[static_cast<size_t>(move)];
        if (edge.to < 0 || refused.count({start, move}) || Pit(edge.to % kGridColumns, edge.to / kGridColumns))
            continue;
        const int distance = nearest(edge.to);
        if (distance > bestDistance) {
            bestDistance = distance;
            bestMove = static_cast<Move>(move);
        }
    }
    return bestMove;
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
    const Hero* hero = g_GameWorld.hero.get();
    if (!hero || hero->dead || hero->appearing || hero->teleporting || hero->exiting || hero->caught || hero->busy ||
        !hero->OnGround || hero->digLeft || hero->digRight) {
        stillFrames = 0;
        return;
    }
    const int column = static_cast<int>(hero->posx * 0.025);
    const int row = static_cast<int>((hero->posy_ground - 1) * 0.025);
    const int here = Index(column, row);
    if (here == lastCell && lastMove != kWait) {
        if (++stillFrames > kStuckFrames) {
            refused.insert({here, lastMove});
            stillFrames = 0;
        }
    } else if (here != lastCell) {
        stillFrames = 0;
        refused.clear();
    }
    lastCell = here;
    Move move = Defend(column, row);
    const char* why = "trap";
    const std::vector<bool> target = TargetCells();
    if (move == kWait && (target[static_cast<size_t>(here)] || cell::IsTeleportIn(At(column, row)))) {
        // In the target's cell or a teleport: onto its centre, where a gem is taken and the
        // teleport carries him.
        const double dx = column * kCellSize + 20 - hero->posx;
        const double dy = row * kCellSize + 20 - hero->posy;
        if (std::abs(dx) > 3.0)
            move = dx < 0 ? kLeft : kRight;
        else if (hero->OnLadder && std::abs(dy) > 3.0)
            move = dy < 0 ? kUp : kDown;
        why = "centre";
    }
    if (move == kWait) {
        move = Plan(column, row, target);
        why = "way";
    }
    if (move == kWait) {
        move = Flee(column, row);
        why = "flee";
    }
    lastMove = move;
    const std::string previous = status;
    status = std::string(why) + " " + kMoveNames[move] + " from " + std::to_string(column) + "," +
             std::to_string(row) + ", gems left " + std::to_string(g_GemsLeft);
    for (const auto& m : g_GameWorld.monsters) status += " m(" + std::to_string(int(m->posx*0.025)) + "," + std::to_string(int((m->posy_ground-1)*0.025)) + " g" + std::to_string(m->OnGround) + " t" + std::to_string(m->trapped) + " a" + std::to_string(m->appearing) + " k" + std::to_string(m->monsterKind) + " cr" + std::to_string(m->column) + "," + std::to_string(m->row) + " C" + std::to_string(GameObject::GetCollide(m->column, m->row)) + ")";
    if (status != previous) {
        history.push_back("frame " + std::to_string(tap) + ": " + status);
        if (history.size() > kHistory) history.pop_front();
    }
    if (move == kWait) return;
    // A dig is a tap: held, the key would dig again once this dig ends.
    if ((move == kDigLeft || move == kDigRight) && tap % 2) return;
    keys.keys[KeyOf(move) & 0xFF] = 0x80;
}
