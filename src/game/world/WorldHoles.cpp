// Holes: dug by the hero beside and below him, or thirteen at once by a bomb's blast; each digs
// open after its delay, stands open for its time, then refills, and whoever is in it when it is
// nearly full dies. The holes live in g_Level as 101 (digging or open) and 102 (refilling) and in
// g_HoleDepth as their depth.
#include <algorithm>
#include <cmath>

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/effects/CommonEffects.h"
#include "game/hero/Hero.h"
#include "game/hero/RIP.h"
#include "game/objects/Bomb.h"
#include "game/resources/GameSound.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

// DigHole turns a brick into a record in g_Holes, and UpdateHoles takes each record through
// digging, standing open and refilling until the brick is put back. The cell's code in g_Level
// tells the phase, while the record keeps the depth and the timers, so both must change together.
// Each step makes two passes: the first moves the depths and kills, the second draws edge foam,
// switches phases and removes finished holes. Bombs use the same path, with no delay and far
// higher dig speeds.
constexpr double kFullDepth = 40.0;
constexpr double kStartDelay = 10.0;     // before a hero's hole digs, and before any hole refills
constexpr double kRefillSpeed = 1.5;
constexpr double kDeadlyDepth = 15.0;    // a refilling hole shallower than this kills
constexpr double kDustInterval = 4.0;
constexpr double kEdgeFoamCap = 37.0;
constexpr double kEdgeFoamFloor = 3.0;

// The cell of a mover's body.
bool InCell(const GameObject& mover, const HoleRecord& hole) {
    // Taken 20 pixels above the feet, so someone standing on the floor of the hole counts as in it
    // and not in the cell below.
    return static_cast<int>(mover.posx * 0.025) == hole.column &&
           static_cast<int>((mover.posy_ground - 20) * 0.025) == hole.row;
}

// One cell of the blast as an offset from the bomb. At a speed of 10000 the full 40 pixels are dug
// in one step as soon as the step time reaches 0.004.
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

// Without an effects object the foam is left out and the hole itself goes on as usual.
void GameWorld::Foam(const HoleRecord& hole, double depth, int kind) {
    if (effects) effects->AddFoam(hole.column, hole.row, depth, kind);
}

void GameWorld::EdgeFoam(const HoleRecord& hole, double depth, int side) {
    if (effects) effects->AddEdgeFoam(hole.column, hole.row, depth, side);
}

void GameWorld::DigHole(int column, int row, double digSpeed, int openTime, bool withDelay) {
    if (!InsideGrid(column, row)) return;
    const int code = g_Level[GridIndex(column, row)];
    // Only brick can be dug. A hole carries another code, so digging the same cell again does
    // nothing and no cell gets two records.
    if (code != cell::Brick && code != cell::Brick2) return;
    HoleRecord hole;
    // Kept because g_Level is overwritten below and the same kind of brick must return after the
    // refill.
    hole.oldCode = code;
    hole.column = column;
    hole.row = row;
    hole.openTimer = openTime;
    hole.digSpeed = digSpeed;
    hole.delay = withDelay ? kStartDelay : 0.0;
    // Also decides later whether digging foam is shown, which blast holes go without.
    hole.withDelay = withDelay;
    g_Holes.push_back(hole);
    g_Level[GridIndex(column, row)] = cell::HoleOpen;
}

void GameWorld::DigBlast(int column, int row) {
    // Each cell goes through DigHole's own tests, so the parts of the diamond off the grid or not
    // on brick are skipped.
    for (const BlastCell& blast : kBlast)
        DigHole(column + blast.dc, row + blast.dr, blast.digSpeed, blast.openTime, false);
}

// Uses the same table as the digging, but asks nothing about brick: around a bomb at 5, 5 the cell
// 7, 5 is hit and 6, 7 is not.
bool GameWorld::InBlast(int centreColumn, int centreRow, int column, int row) {
    return std::any_of(std::begin(kBlast), std::end(kBlast), [&](const BlastCell& blast) {
        return centreColumn + blast.dc == column && centreRow + blast.dr == row;
    });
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
                // The cap makes the depth land on exactly 40, which the equality tests in the
                // second pass rely on.
                hole.depth = std::min(hole.depth + dt * hole.digSpeed, kFullDepth);
            }
            hole.dustTimer -= dt;
            if (hole.dustTimer < 0.0) {
                if (hole.withDelay) Foam(hole, hole.depth, 0);
                hole.dustTimer = kDustInterval;
            }
        } else if (code == cell::HoleRefilling && hole.depth > 0.0) {
            hole.delay -= dt;
            if (hole.delay <= 0.0) {
                hole.delay = 0.0;
                // Held at exactly 0 for the same reason: the removal below tests for equality.
                hole.depth = std::max(hole.depth - kRefillSpeed * dt, 0.0);
                // Runs on each step from just under 15 down to 0, so someone who falls in late is
                // caught as well.
                if (hole.depth < kDeadlyDepth) KillInHole(hole);
            }
            hole.dustTimer -= dt;
            if (hole.dustTimer < 0.0) {
                Foam(hole, hole.depth, 1);
                hole.dustTimer = kDustInterval;
            }
        }
        // Stored in whole pixels, cut off: 14.7 becomes 14.
        PutCell(g_HoleDepth, hole.column, hole.row, static_cast<int>(hole.depth));
    }

    for (size_t i = 0; i < g_Holes.size();) {
        HoleRecord& hole = g_Holes[i];
        const int code = GetBlock(hole.column, hole.row);
        // The edge foam follows the depth in steps of 4 or 5 pixels.
        if (code == cell::HoleOpen && hole.foamDepth < kFullDepth) {
            // A loop, since the depth can pass several steps at once: from 0 with steps of 4 and
            // then 5, a depth of 9 draws foam at 4 and at 9. A blast hole catches up all the way
            // in one go.
            while (hole.depth - hole.foamDepth >= hole.foamStep) {
                EdgeFoam(hole, std::min<double>(std::trunc(hole.foamStep + hole.foamDepth), kEdgeFoamCap), 0);
                hole.foamDepth += hole.foamStep;
                hole.foamStep = RandomRange(4, 5, 1);
            }
            if (hole.depth == kFullDepth) {
                // A last stretch of at least a quarter step still gets its own foam, 3 pixels
                // above the bottom.
                if (hole.foamStep * 0.25 <= hole.depth - hole.foamDepth) EdgeFoam(hole, hole.depth - 3.0, 0);
                hole.foamStep = 3.0;
                // Closes this branch for good and is the starting point for the refill, whose
                // first foam then comes at depth 37.
                hole.foamDepth = kFullDepth;
                EdgeFoam(hole, hole.depth, 1);
            }
            if (hole.depth > 1.0 && !hole.digFoamDone) {
                EdgeFoam(hole, hole.depth, 3);
                hole.digFoamDone = 1;
            }
        } else if (code == cell::HoleRefilling && hole.foamDepth > 0.0) {
            // The same in reverse, with foam drawn no shallower than 3.
            while (hole.foamDepth - hole.depth >= hole.foamStep) {
                EdgeFoam(hole, std::max<double>(std::trunc(hole.foamDepth - hole.foamStep), kEdgeFoamFloor), 0);
                hole.foamDepth -= hole.foamStep;
                hole.foamStep = RandomRange(4, 5, 1);
            }
            // Drawn once, because the hole is removed further down in this same pass.
            if (hole.depth == 0.0) EdgeFoam(hole, 0.0, 4);
            // A delay of exactly 0 means the wait is over and the refill has begun.
            if (!hole.refillFoamDone && hole.delay == 0.0) {
                EdgeFoam(hole, hole.depth, 2);
                hole.refillFoamDone = 1;
            }
        }
        // The open time runs only at full depth, so slow digging does not shorten it.
        if (hole.openTimer > 0.0 && hole.depth == kFullDepth) {
            hole.openTimer -= dt;
            // At or below 0: with whole steps the timer lands on 0 exactly.
            if (hole.openTimer <= 0.0) {
                hole.openTimer = 0.0;
                // The delay was used up by the digging and is set again for the wait before the
                // refill.
                hole.delay = kStartDelay;
                PutCell(g_Level, hole.column, hole.row, cell::HoleRefilling);
            }
        }
        // A hole not yet dug also has depth 0; its open time, still above 0, keeps it from being
        // removed.
        if (hole.openTimer <= 0.0 && hole.depth == 0.0) {
            PutCell(g_Level, hole.column, hole.row, hole.oldCode);
            g_Holes.erase(g_Holes.begin() + static_cast<std::ptrdiff_t>(i));
            // The next hole has moved into this index, so the index stays.
            continue;
        }
        ++i;
    }
}

void GameWorld::KillInHole(const HoleRecord& hole) {
    if (hero && InCell(*hero, hole)) {
        // This method is called again while the hole closes, so the grave, the sound and the lost
        // life are tied to the first time. The RIP object later asks for the restart or ends the
        // game.
        if (!hero->dead) {
            rips.push_back(std::make_unique<RIP>(hole.column, hole.row));
            game_sound::Play(sounds::hero_death2);
            if (g_Lives > 0) --g_Lives;
        }
        hero->dead = 1;
    }
    for (auto& monster : monsters) {
        // Only monsters of kind 1 die here, and one that is climbing out is spared.
        if (monster->monsterKind != 1 || monster->dead || monster->climbingOut || !InCell(*monster, hole)) continue;
        BookRespawn(*monster);
        monster->dead = 1;
        game_sound::PlayPanned(sounds::monstersmart_death, monster->posx);
    }
}

void GameWorld::UpdateBombs() {
    StepObjects(bombs, [this](Bomb& bomb) {
        if (!bomb.exploded) return;
        // From this flag on, the blast counts as deadly for CheckHeroDeath and
        // KillMonstersInBlasts, before any brick is dug.
        if (!bomb.blastStarted) {
            const int x = static_cast<int>(bomb.posx), y = static_cast<int>(bomb.posy);
            effects->AddBombField(x, y);
            effects->AddSplinterIce1(x, y);
            bomb.blastStarted = 1;
        }
        // The bricks go only when the blast delay has run below 0; the bomb is then finished.
        if (bomb.blastDelay < 0) {
            bomb.dead = 1;
            DigBlast(bomb.column, bomb.row);
        }
    });
}
