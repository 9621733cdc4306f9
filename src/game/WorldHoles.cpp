// Holes: dug by the hero beside and below him, or thirteen at once by a bomb's blast; each digs
// open after its delay, stands open for its time, then refills, and whoever is in it when it is
// nearly full dies. The holes live in g_Level as 101 (digging or open) and 102 (refilling) and in
// g_HoleDepth as their depth.
#include <algorithm>
#include <cmath>

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameSound.h"
#include "game/GameState.h"
#include "game/GameWorld.h"
#include "game/Hero.h"
#include "game/LevelGrids.h"
#include "game/RIP.h"
#include "platform/Random.h"

namespace {

constexpr double kFullDepth = 40.0;
constexpr double kStartDelay = 10.0;     // before a hero's hole digs, and before any hole refills
constexpr double kRefillSpeed = 1.5;
constexpr double kDeadlyDepth = 15.0;    // a refilling hole shallower than this kills
constexpr double kDustInterval = 4.0;

// The cell of a mover's body.
bool InCell(const GameObject& mover, const HoleRecord& hole) {
    // The row is measured 20 pixels above the ground point, so a mover standing on the bottom edge
    // of a cell counts as inside that cell, not the one below.
    return static_cast<int>(mover.posx * 0.025) == hole.column &&
           static_cast<int>((mover.posy_ground - 20) * 0.025) == hole.row;
}

// Offsets from the bomb's cell, with the open time and dig speed of the hole made there.
struct BlastCell {
    int dc, dr;
    int openTime;
    double digSpeed;
};

// The diamond from the top down: the lower a cell, the sooner it refills.
constexpr BlastCell kBlast[] = {
    {0, -2, 600, 100000}, {-1, -1, 575, 100000}, {0, -1, 550, 10000}, {1, -1, 525, 10000},
    {-2, 0, 500, 10000},  {-1, 0, 475, 10000},   {0, 0, 450, 10000},  {1, 0, 425, 10000},
    {2, 0, 400, 10000},   {-1, 1, 375, 10000},   {0, 1, 350, 10000},  {1, 1, 325, 10000},
    {0, 2, 300, 10000},
};

}  // namespace

// Only the two brick codes can be dug. A cell that is already a hole has another code, so a blast
// passing over it neither restarts nor doubles it.
void GameWorld::DigHole(int column, int row, double digSpeed, int openTime, bool withDelay) {
    if (!InsideGrid(column, row)) return;
    const int code = g_Level[GridIndex(column, row)];
    if (code != cell::Brick && code != cell::Brick2) return;
    HoleRecord hole;
    // The brick code is kept because the cell is overwritten below and must get the same kind of
    // brick back after refilling.
    hole.oldCode = code;
    hole.column = column;
    hole.row = row;
    hole.openTimer = openTime;
    hole.digSpeed = digSpeed;
    hole.delay = withDelay ? kStartDelay : 0.0;
    hole.withDelay = withDelay;
    g_Holes.push_back(hole);
    g_Level[GridIndex(column, row)] = cell::HoleOpen;
}

void GameWorld::DigBlast(int column, int row) {
    for (const BlastCell& blast : kBlast)
        DigHole(column + blast.dc, row + blast.dr, blast.digSpeed, blast.openTime, false);
}

void GameWorld::UpdateHoles() {
    const double dt = g_StepTime;
    for (size_t i = 0; i < g_Holes.size(); ++i) {
        HoleRecord& hole = g_Holes[i];
        const int code = GetBlock(hole.column, hole.row);
        if (code == cell::HoleOpen && hole.depth < kFullDepth) {
            hole.delay -= dt;
            if (hole.delay <= 0.0) {
                hole.delay = 0.0;
                hole.depth = std::min(hole.depth + dt * hole.digSpeed, kFullDepth);
            }
            hole.dustTimer -= dt;
            if (hole.dustTimer < 0.0) {
                // With a start delay: CommonEffects::AddFoam(column, row, depth, 0), the dust of the dig.
                hole.dustTimer = kDustInterval;
            }
        } else if (code == cell::HoleRefilling && hole.depth > 0.0) {
            hole.delay -= dt;
            if (hole.delay <= 0.0) {
                hole.delay = 0.0;
                hole.depth = std::max(hole.depth - kRefillSpeed * dt, 0.0);
                if (hole.depth < kDeadlyDepth) KillInHole(hole);
            }
            hole.dustTimer -= dt;
            if (hole.dustTimer < 0.0) {
                // CommonEffects::AddFoam(column, row, depth, 1), the foam of the refill.
                hole.dustTimer = kDustInterval;
            }
        }
        PutCell(g_HoleDepth, hole.column, hole.row, static_cast<int>(hole.depth));
    }

    for (size_t i = 0; i < g_Holes.size();) {
        HoleRecord& hole = g_Holes[i];
        const int code = GetBlock(hole.column, hole.row);
        // The edge foam (CommonEffects::AddEdgeFoam(column, row, depth, side)) follows the depth
        // in steps of 4 or 5 pixels; the steps' random sizes are drawn whether or not it shows.
        if (code == cell::HoleOpen && hole.foamDepth < kFullDepth) {
            while (hole.depth - hole.foamDepth >= hole.foamStep) {
                // AddEdgeFoam(min(trunc(foamStep + foamDepth), 37), side 0)
                hole.foamDepth += hole.foamStep;
                hole.foamStep = RandomRange(4, 5, 1);
            }
            if (hole.depth == kFullDepth) {
                // AddEdgeFoam(depth - 3, side 0) when foamStep / 4 <= depth - foamDepth; then
                // AddEdgeFoam(depth, side 1)
                hole.foamStep = 3.0;
                hole.foamDepth = kFullDepth;
            }
            if (hole.depth > 1.0 && !hole.digFoamDone) hole.digFoamDone = 1;  // AddEdgeFoam(depth, side 3)
        } else if (code == cell::HoleRefilling && hole.foamDepth > 0.0) {
            while (hole.foamDepth - hole.depth >= hole.foamStep) {
                // AddEdgeFoam(max(trunc(foamDepth - foamStep), 3), side 0)
                hole.foamDepth -= hole.foamStep;
                hole.foamStep = RandomRange(4, 5, 1);
            }
            // At depth 0: AddEdgeFoam(0, side 4).
            if (!hole.refillFoamDone && hole.delay == 0.0) hole.refillFoamDone = 1;  // AddEdgeFoam(depth, side 2)
        }
        if (hole.openTimer > 0.0 && hole.depth == kFullDepth) {
            hole.openTimer -= dt;
            // At or below 0: with whole steps the timer lands on 0 exactly.
            if (hole.openTimer <= 0.0) {
                hole.openTimer = 0.0;
                hole.delay = kStartDelay;
                PutCell(g_Level, hole.column, hole.row, cell::HoleRefilling);
            }
        }
        if (hole.openTimer <= 0.0 && hole.depth == 0.0) {
            PutCell(g_Level, hole.column, hole.row, hole.oldCode);
            g_Holes.erase(g_Holes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void GameWorld::KillInHole(const HoleRecord& hole) {
    if (hero && InCell(*hero, hole)) {
        // This runs on several steps for the same hole, so the tombstone, the sound and the lost
        // life depend on his not being dead yet.
        if (!hero->dead) {
            rips.push_back(std::make_unique<RIP>(hole.column, hole.row));
            game_sound::Play(sounds::hero_death2);
            if (g_Lives > 0) --g_Lives;
        }
        hero->dead = 1;
    }
    for (auto& monster : monsters) {
        // Only monsters of kind 1 die here, and one that is already climbing out is spared. The
        // dead test keeps a respawn from being booked twice.
        if (monster->monsterKind != 1 || monster->dead || monster->climbingOut || !InCell(*monster, hole)) continue;
        BookRespawn(*monster);
        monster->dead = 1;
        game_sound::PlayPanned(sounds::monstersmart_death, monster->posx);
    }
}
