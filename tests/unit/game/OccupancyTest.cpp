/*
 * Checks the occupancy grids that MarkMonsters and MarkHero rebuild from the objects' columns and
 * rows. Each test puts plain objects into the fixture's list or makes a hero, runs one marking
 * pass, and compares the whole grid, so a stray mark fails as surely as a lacking one. The grids
 * are globals, which is why some tests first fill them with junk values.
 */
#include "game/Occupancy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GridFixture.h"

namespace {

struct Mark {
    int column, row;
};

class OccupancyTest : public GridTest {
protected:
    GameObject& AddMonster(int kind, int column, int row) {
        auto monster = std::make_unique<PlainObject>();
        monster->monsterKind = kind;
        monster->column = column;
        monster->row = row;
        monsters.push_back(std::move(monster));
        // The reference stays good while the list grows, since the vector moves only the pointers;
        // monsters.clear() ends it.
        return *monsters.back();
    }

    // The grid holds 103 exactly in the cells given.
    static void ExpectMarks(const CountGrid& grid, const std::vector<Mark>& marks) {
        for (const Mark& mark : marks) {
            SCOPED_TRACE(std::to_string(mark.column) + "," + std::to_string(mark.row));
            EXPECT_EQ(grid[GridIndex(mark.column, mark.row)], cell::Monster);
        }
        // The two counts rule out marks elsewhere and leftovers of other values. They compare with
        // marks.size(), so a cell listed twice would fail the test.
        EXPECT_EQ(CountCells(grid, cell::Monster), static_cast<int>(marks.size()));
        EXPECT_EQ(CountCells(grid, 0), kGridCells - static_cast<int>(marks.size()));
    }

    std::vector<std::unique_ptr<GameObject>> monsters;
};

TEST_F(OccupancyTest, ChasersAndWalkersMarkTheirOwnMapsAfreshEveryTime) {
    // Neither 7 is a mark nor an empty cell, so a grid that was not wiped first fails the zero
    // count.
    g_CollideList.fill(7);
    g_StonemanList.fill(7);
    AddMonster(1, 5, 10);
    AddMonster(2, 8, 3);
    AddMonster(3, 9, 3);
    MarkMonsters(monsters);
    ExpectMarks(g_CollideList, {{5, 10}});
    ExpectMarks(g_StonemanList, {{8, 3}, {9, 3}});

    // With an empty list both grids must still be wiped of the marks from the first pass.
    monsters.clear();
    MarkMonsters(monsters);
    ExpectMarks(g_CollideList, {});
    ExpectMarks(g_StonemanList, {});
}

TEST_F(OccupancyTest, AChaserClimbingOutAlsoMarksTheCellAboveAndTheOneAheadOfIt) {
    struct Case {
        int column, row, direction;
        std::vector<Mark> marks;
    };
    // Direction 1 looks one column right and 0 one left, both in the row above: from (5, 10) that
    // is (6, 9) or (4, 9). From (39, 10) the cell ahead would be column 40, so only two marks
    // remain.
    const Case cases[] = {
        {5, 10, 1, {{5, 10}, {5, 9}, {6, 9}}},
        {5, 10, 0, {{5, 10}, {5, 9}, {4, 9}}},
        {5, 10, 2, {{5, 10}, {5, 9}}},  // climbing straight up
        // At the grid's edges nothing is written outside it (without the ring a level can reach them).
        {0, 10, 0, {{0, 10}, {0, 9}}},
        {39, 10, 1, {{39, 10}, {39, 9}}},
        {5, 0, 1, {{5, 0}}},
        {0, 0, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row) + " direction " +
                     std::to_string(c.direction));
        monsters.clear();
        GameObject& monster = AddMonster(1, c.column, c.row);
        monster.climbingOut = 1;
        monster.direction = c.direction;
        MarkMonsters(monsters);
        ExpectMarks(g_CollideList, c.marks);
    }
}

// A caught chaser marks nothing, and leaves the mark of another monster in its cell, whichever
// comes first in the list.
TEST_F(OccupancyTest, ACaughtChaserLeavesItsCellUnmarkedAndAnotherMonstersMarkStands) {
    // Cell (5, 10) has the free chaser first, (6, 10) the caught one first, and (7, 10) only a
    // caught one, so just the first two cells are marked.
    AddMonster(1, 5, 10);
    AddMonster(1, 5, 10).caught = 1;
    AddMonster(1, 6, 10).caught = 1;
    AddMonster(1, 6, 10);
    AddMonster(1, 7, 10).caught = 1;
    MarkMonsters(monsters);
    ExpectMarks(g_CollideList, {{5, 10}, {6, 10}});
}

TEST_F(OccupancyTest, TheHeroIsMarkedAtItsCellAndTheGemCellsAreCleared) {
    g_HeroCells.fill(11);
    g_GemCells.fill(373);
    PlainObject hero;
    hero.column = 3;
    hero.row = 4;
    MarkHero(hero);
    EXPECT_EQ(g_HeroCells[GridIndex(3, 4)], cell::HeroStart);
    EXPECT_EQ(CountCells(g_HeroCells, 0), kGridCells - 1);
    EXPECT_EQ(CountCells(g_GemCells, 0), kGridCells);

    // Each position lies just past one edge of the grid. All cells must then be zero, which also
    // shows that the mark left at (3, 4) by the earlier call is wiped.
    for (auto [column, row] : {std::pair{40, 4}, std::pair{-1, 0}, std::pair{0, 30}, std::pair{3, -1}}) {
        hero.column = column;
        hero.row = row;
        MarkHero(hero);
        EXPECT_EQ(CountCells(g_HeroCells, 0), kGridCells);
    }
}

}  // namespace
