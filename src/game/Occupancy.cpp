#include "game/Occupancy.h"

#include "game/CellCodes.h"
#include "game/LevelGrids.h"

namespace {

// GameObject::monsterKind
constexpr int kChasingMonster = 1;
constexpr int kWalkingMonster = 2;
constexpr int kWalkingMonster2 = 3;
constexpr int kDirectionLeft = 0;
constexpr int kDirectionRight = 1;

// A monster caught in a trap leaves its cell unmarked: the map was just cleared, and writing 0
// there would erase the mark of another monster in the same cell.
void MarkChasing(const GameObject& monster) {
    if (!monster.caught) PutCell(g_CollideList, monster.column, monster.row, cell::Monster);
    if (!monster.climbingOut) return;
    const int above = monster.row - 1;
    PutCell(g_CollideList, monster.column, above, cell::Monster);
    if (monster.direction == kDirectionRight) PutCell(g_CollideList, monster.column + 1, above, cell::Monster);
    if (monster.direction == kDirectionLeft) PutCell(g_CollideList, monster.column - 1, above, cell::Monster);
}

}  // namespace

void MarkMonsters(const std::vector<std::unique_ptr<GameObject>>& monsters) {
    g_CollideList.fill(0);
    g_StonemanList.fill(0);
    for (const std::unique_ptr<GameObject>& monster : monsters) {
        if (monster->monsterKind == kChasingMonster)
            MarkChasing(*monster);
        else if (monster->monsterKind == kWalkingMonster || monster->monsterKind == kWalkingMonster2)
            PutCell(g_StonemanList, monster->column, monster->row, cell::Monster);
    }
}

void MarkHero(const GameObject& hero) {
    g_HeroCells.fill(0);
    g_GemCells.fill(0);
    PutCell(g_HeroCells, hero.column, hero.row, cell::HeroStart);
}
