// The world's rules for the monsters: their step with the gems they carry, keeping apart, the
// removal of the dead, the bookings of killed chasing monsters and their return.
#include <algorithm>

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/Occupancy.h"
#include "game/SubStep.h"
#include "game/monsters/MonsterDeath.h"
#include "game/monsters/MonsterSmart.h"
#include "game/resources/GameSound.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

// Each monster moves in turn, and after each move the occupancy and the blocked directions are
// renewed before the next one goes. Then blasts kill, and dead monsters that have faded are
// removed and scored. A killed chasing monster is booked through BookRespawn, either on a point of
// its group or in g_PendingRespawns, and UpdateRespawns brings it back when the timer runs out.
// Gems pass between the gem list, g_ObjectLayer and the monster, and the count of gems left
// changes only if the carrier is removed.
constexpr int kChasingMonster = 1;
constexpr double kRespawnDelay = 150.0;
constexpr double kSparkleInterval = 6.0;
constexpr double kKeepApart = 40.0;  // monsters closer than this in their way block it
constexpr int kRemovalScore = 15;
constexpr int kBlastScore = 50;

// Outside the grid there is no object, so the answer is 0.
int ObjectAt(int column, int row) { return InsideGrid(column, row) ? g_ObjectLayer[GridIndex(column, row)] : 0; }

}  // namespace

void GameWorld::UpdateMonsters() {
    const double dt = g_StepTime;
    for (size_t i = 0; i < monsters.size(); ++i) {
        GameObject& monster = *monsters[i];
        monster.Update();
        if (monster.monsterKind == kChasingMonster) {
            if (monster.landed) {
                if (effects) effects->AddDust(static_cast<int>(monster.posx), static_cast<int>(monster.posy_ground));
                // Cleared here so that one landing raises dust once.
                monster.landed = 0;
            }
            // The flag and the code together tell the state: both set is carrying, the flag
            // without a code is just picked up, a code without the flag is just dropped.
            if (monster.carriesGem && monster.gemCode != 0) {
                // A carried gem marks the cell its carrier is in, as UpdateGems does for gems that
                // lie still.
                PutCell(g_GemCells, monster.column, monster.row, monster.gemCode);
                monster.sparkleTimer -= dt;
                if (monster.sparkleTimer < 0.0) {
                    monster.sparkleTimer = kSparkleInterval;
                    if (effects) effects->AddMonsterStar(static_cast<int>(monster.posx), static_cast<int>(monster.posy));
                }
            }
            if (monster.carriesGem && monster.gemCode == 0) TakeGemFrom(monster);
            // The new gem's kind is read from g_ObjectLayer, so the dropped gem's code must
            // already stand in the monster's cell by now.
            if (!monster.carriesGem && monster.gemCode != 0) {
                // Just dropped: the gem lies in the monster's cell.
                gems.push_back(std::make_unique<Gem>(monster.column * kCellSize + 20, monster.row * kCellSize + 20,
                                                     ObjectAt(monster.column, monster.row)));
                monster.gemCode = 0;
            }
        }
        // Done inside the loop so that the next monster decides by where this one has gone, not by
        // where it was.
        MarkMonsters(monsters);
        SeparateMonsters();
        g_DrawPass = 0;
        monster.Render();
    }
    SeparateMonsters();
    // Before the removal: a blast sets alpha to 0, so the monster goes in this same step and
    // brings 50 and 15, 65 points in all.
    KillMonstersInBlasts();
    std::erase_if(monsters, [this](const std::unique_ptr<GameObject>& monster) {
        // One that died in a hole stays in the list, dead, until it has faded.
        if (!monster->dead || monster->alpha != 0.0) return false;
        if (monster->monsterKind == kChasingMonster && monster->carriesGem && monster->gemCode != 0) {
            // The carried gem counts as taken.
            if (g_GemsLeft == 1) LastGemEvents(false);
            // Lowered only after the test for the last gem, which needs to see 1.
            if (g_GemsLeft > 0) --g_GemsLeft;
            g_GemTaken = true;
        }
        g_Score += kRemovalScore;
        return true;
    });
}

// A monster in the blast of a bomb flies apart, once.
void GameWorld::KillMonstersInBlasts() {
    for (auto& monster : monsters) {
        // A blast lasts longer than one step; this keeps a victim from being scored and booked
        // again.
        if (monster->dead) continue;
        const int column = static_cast<int>(monster->posx * 0.025);
        const int row = static_cast<int>((monster->posy_ground - 20) * 0.025);
        for (auto& bomb : bombs) {
            if (!bomb->blastStarted || !InBlast(bomb->column, bomb->row, column, row)) continue;
            if (monster->monsterKind == kChasingMonster) {
                BookRespawn(*monster);
                // A trap that holds the monster has nothing left to hold and goes with it.
                if (monster->caught)
                    for (auto& trap : traps)
                        if (trap->column == monster->column && trap->row == monster->row) trap->dead = 1;
            }
            monster->dead = 1;
            // The monster vanishes at once, and the MonsterDeath made below takes its place on the
            // screen.
            monster->alpha = 0.0;
            g_Score += kBlastScore;
            // The speed is 2 to 4 to either side and 4 to 6 upwards, negative because y grows
            // downwards.
            double vx = platform::Rand() % 3 + 2;
            double vy = -(platform::Rand() % 3 + 4);
            if (platform::Rand() % 2 != 0) vx = -vx;
            monsterDeaths.push_back(
                std::make_unique<MonsterDeath>(monster->posx, monster->posy, vx, vy, monster->monsterKind));
            // Two blasts over one monster count once.
            break;
        }
    }
}

// The monster has just picked up the gem of its cell: it takes the gem's code, the gem goes.
void GameWorld::TakeGemFrom(GameObject& monster) {
    for (auto& gem : gems) {
        if (gem->column != monster.column || gem->row != monster.row) continue;
        monster.gemCode = ObjectAt(monster.column, monster.row);
        PutCell(g_ObjectLayer, monster.column, monster.row, 0);
        // Fades like a gem the hero took, but g_GemsLeft is left alone: the gem is still in play
        // while carried.
        gem->dead = 1;
    }
}

// Only takes directions away, never gives one back. Moving left at 200 with another at 165 in the
// same row, the gap of 35 is within 40 and left is blocked.
void GameWorld::SeparateMonsters() {
    for (auto& a : monsters) {
        // A monster caught in a trap is neither blocked nor, by the same test below, in the way of
        // others.
        if (a->monsterKind != kChasingMonster || a->caught) continue;
        for (auto& b : monsters) {
            if (b->monsterKind != kChasingMonster || b->caught) continue;
            switch (a->direction) {
                case 0:
                    // The strict comparison also keeps a monster from blocking itself, since both
                    // loops run over the same list.
                    if (b->row == a->row && b->posx < a->posx && a->posx - b->posx <= kKeepApart) a->mayGoLeft = 0;
                    break;
                case 1:
                    if (b->row == a->row && b->posx > a->posx && b->posx - a->posx <= kKeepApart) a->mayGoRight = 0;
                    break;
                case 2:
                    if (b->column == a->column && b->posy < a->posy && a->posy - b->posy <= kKeepApart) a->mayGoUp = 0;
                    break;
                case 3:
                    if (b->column == a->column && b->posy > a->posy && b->posy - a->posy <= kKeepApart)
                        a->mayGoDown = 0;
                    break;
                default:
                    break;
            }
        }
    }
}

// A point of the chasing monster's group when it has one, else a free cell at random, else the
// cell the level started it on.
void GameWorld::BookRespawn(const GameObject& chaser) {
    // The cast is valid only for chasing monsters, so callers must test the kind first.
    const auto& monster = static_cast<const MonsterSmart&>(chaser);
    if (monster.variant >= 0 && monster.variant < kSpawnGroupCount) {
        std::vector<RespawnPoint>& group = g_SpawnGroups[monster.variant];
        if (!group.empty()) {
            // Only the count grows. The point keeps its own timer, so several monsters booked
            // there return one after another.
            ++group[platform::Rand() % group.size()].pending;
            return;
        }
    }
    // The start cell stands unless a free cell replaces it below.
    RespawnPoint record{monster.startColumn, monster.startRow, 0, kRespawnDelay};
    if (!g_FreeCells.empty()) {
        const CellPos& free = g_FreeCells[platform::Rand() % g_FreeCells.size()];
        record.column = free.column;
        record.row = free.row;
    }
    g_PendingRespawns.push_back(record);
}

void GameWorld::Respawn(int column, int row, int variant) {
    monsters.push_back(std::make_unique<MonsterSmart>(column, row, variant));
    // Init runs once the monster is in the list.
    monsters.back()->Init();
    game_sound::PlayPanned(sounds::monstersmart_appear, column * kCellSize + 20);
}

void GameWorld::UpdateRespawns() {
    const double dt = g_StepTime;
    for (int v = 0; v < kSpawnGroupCount; ++v) {
        for (RespawnPoint& point : g_SpawnGroups[v]) {
            // The timer stands still while nobody is booked.
            if (point.pending <= 0) continue;
            point.timer -= dt;
            if (point.timer > 0.0) continue;
            Respawn(point.column, point.row, v);
            --point.pending;
            // Started afresh for the next one: two bookings on one point come back a full 150
            // apart.
            point.timer = kRespawnDelay;
        }
    }
    // A monster from this list takes its place in the list as its group, within the ten groups.
    for (size_t i = 0; i < g_PendingRespawns.size();) {
        // The reference stays valid through Respawn, which adds to the monsters and not to this
        // list.
        RespawnPoint& record = g_PendingRespawns[i];
        record.timer -= dt;
        if (record.timer > 0.0) {
            ++i;
            continue;
        }
        Respawn(record.column, record.row, static_cast<int>(i) % kSpawnGroupCount);
        // Comes after the respawn, which still reads the record. The later bookings move up one
        // place, and i stays to meet the next.
        g_PendingRespawns.erase(g_PendingRespawns.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameWorld::UpdateMonsterDeaths() { StepObjects(monsterDeaths); }
