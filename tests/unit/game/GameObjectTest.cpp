/*
 * Runs the lookup, random, snapping, walking, climbing and falling helpers of GameObject against
 * tables of literal cases. The tests on grids first write cell codes, monster marks and hole
 * records into the global grids and g_Holes, then call a helper, which reads that shared state and
 * changes the position passed by reference. ExpectWalks and ExpectFalls make the call and compare
 * the new position and the returned flag; for falls and climbs the floor or ceiling line found is
 * compared as well. Cells are 40 units wide and high, so column c has its centre at 40c + 20 and
 * row r its top line at 40r. Cases that could see each other's holes or marks call ClearGrids
 * first.
 */
#include "game/GameObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GridFixture.h"
#include "platform/Random.h"

namespace {

using Object = GameObject;

// The movers' helpers on grids of the test's own making.
class MoverTest : public GridTest {};

TEST_F(MoverTest, AccessorsReadColumnByColumnAndAnswerAWallOrNothingOutside) {
    // The grids are stored column by column, 30 rows each: (1, 0) is 1 x 30 = 30 and (39, 29) is
    // 39 x 30 + 29 = 1199.
    static_assert(GridIndex(1, 0) == 30 && GridIndex(39, 29) == 1199);
    // The fill of 9 differs from both outside answers, 1 for a wall and 0 for nothing, so a result
    // tells whether the grid was read.
    for (CodeGrid* grid : {&g_Level, &g_LevelBase}) grid->fill(9);
    for (CountGrid* grid : {&g_HoleDepth, &g_CollideList, &g_StonemanList}) grid->fill(9);
    // The cell is written by its raw index and read back by column and row, which ties the
    // accessor to the storage order.
    g_Level[30] = cell::Ladder;
    EXPECT_EQ(Object::GetBlock(1, 0), cell::Ladder);

    struct Case {
        const char* name;
        int (*read)(int, int);
        int column, row, expected;
    };
    const Case cases[] = {
        {"GetBlock", Object::GetBlock, -1, 0, 1},          {"GetBlock", Object::GetBlock, 40, 5, 1},
        {"GetBlock", Object::GetBlock, 0, 30, 1},          {"GetBlock", Object::GetBlock, 39, 29, 9},
        {"GetBaseBlock", Object::GetBaseBlock, 0, -1, 1},  {"GetBaseBlock", Object::GetBaseBlock, 0, 0, 9},
        {"GetHoleDepth", Object::GetHoleDepth, -1, 0, 0},  {"GetHoleDepth", Object::GetHoleDepth, 0, 29, 9},
        {"GetCollide", Object::GetCollide, 40, 0, 0},      {"GetCollide", Object::GetCollide, 39, 0, 9},
        {"GetStoneman", Object::GetStoneman, 0, 30, 0},    {"GetStoneman", Object::GetStoneman, 5, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.column) + "," + std::to_string(c.row));
        EXPECT_EQ(c.read(c.column, c.row), c.expected);
    }
}

TEST(GameObjectTest, SolidCodesByMode) {
    struct Case {
        int code;
        bool mode0, mode1;
    };
    // The ladder is the one code here on which the two modes differ: solid in mode 1, open in mode
    // 0. With a mode other than these, nothing is solid.
    const Case cases[] = {
        {cell::Empty, false, false},      {cell::Brick, true, true},          {cell::Brick2, true, true},
        {cell::Concrete, true, true},     {cell::Ice, true, true},            {cell::FalseBrick, false, false},
        {cell::Ladder, false, true},      {cell::HiddenLadder, false, false}, {cell::HandBar, false, false},
        {cell::Exit, false, false},       {cell::HoleOpen, false, false},     {cell::HoleRefilling, false, false},
        {270, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Object::IsSolid(c.code, 0), c.mode0);
        EXPECT_EQ(Object::IsSolid(c.code, 1), c.mode1);
        EXPECT_FALSE(Object::IsSolid(c.code, 2));
        EXPECT_FALSE(Object::IsSolid(c.code, -1));
    }
}

TEST(GameObjectTest, RandomRangeTakesOneNumberOfTheGeneratorPerCall) {
    platform::SRand(7);
    const int k = platform::Rand();
    // The same seed is set again, so RandomRange must draw the very number kept in k. The range
    // 180 to 600 has 421 values, hence 180 + k % 421.
    platform::SRand(7);
    EXPECT_EQ(Object::RandomRange(180, 600, 1), 180 + k % 421);

    auto draws = [](int lo, int hi, int step) {
        std::set<int> seen;
        // The seed is fixed, so the 2000 draws repeat from run to run, and they are plenty to meet
        // each of at most seven values.
        for (int i = 0; i < 2000; ++i) seen.insert(Object::RandomRange(lo, hi, step));
        return seen;
    };
    platform::SRand(1);
    EXPECT_EQ(draws(2, 3, 1), (std::set<int>{2, 3}));
    EXPECT_EQ(draws(-3, 3, 1), (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    // The upper end counts only when a step lands on it: 22 / 5 is 4 whole steps, so 20 is the
    // highest value.
    EXPECT_EQ(draws(0, 22, 5), (std::set<int>{0, 5, 10, 15, 20}));
    EXPECT_EQ(draws(4, 4, 1), (std::set<int>{4}));
}

TEST(GameObjectDeathTest, RandomRangeWithoutAValueIsAProgrammingError) {
#ifdef NDEBUG
    // With NDEBUG the assert is compiled out and the calls would not die, so there is nothing to
    // test.
    GTEST_SKIP() << "asserts are off";
#else
    // This style runs the test again in a fresh process for the dying call, instead of going on in
    // a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second argument is a pattern looked for in the error output, so the death must come with
    // a message that contains this name.
    EXPECT_DEATH(Object::RandomRange(5, 4, 1), "RandomRange");
    EXPECT_DEATH(Object::RandomRange(0, 10, 0), "RandomRange");
#endif
}

TEST(GameObjectTest, CellCentreOffsetTruncatesBeforeTheSign) {
    struct Case {
        int column;
        double x;
        int mode, expected;
    };
    // The distance to the centre is taken first and then cut toward zero. For 95.3 in column 2
    // that is 95.3 - 100 = -4.7, cut to -4, so mode 0 gives 4 and mode 1, with the sign turned,
    // also 4. Cutting x first would give 5.
    const Case cases[] = {
        {2, 104.7, 0, 4}, {2, 104.7, 1, -4}, {2, 104.7, 2, 0}, {2, 95.3, 0, 4},
        {2, 95.3, 1, 4},  {0, 20.0, 0, 0},   {3, 100.0, 1, 40}, {3, 100.0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(Object::CellCentreOffset(c.column, c.x, c.mode), c.expected);
    }
}

TEST(GameObjectTest, SnapsEaseTowardTheColumnCentreAndTheNearerRowLine) {
    struct Case {
        double from, dt, expected;
    };
    // A step covers at most 3 x dt and never passes the centre: 95 goes to 98, or to 96.5 with
    // half a step, while 99.5 stops at 100.
    const Case columns[] = {{95, 1, 98}, {99.5, 1, 100}, {100, 1, 100}, {105, 1, 102},
                            {101, 1, 100}, {95, 0.5, 96.5}, {0, 1, 3}};
    for (const Case& c : columns) {
        SCOPED_TRACE(c.from);
        double x = c.from;
        Object::SnapToColumn(x, 3.0, c.dt);
        EXPECT_DOUBLE_EQ(x, c.expected);
    }
    // Row lines are the multiples of 40. At 60 and 20 both neighbouring lines are equally far
    // away, and y stays where it is.
    const Case rows[] = {{45, 1, 42}, {41, 1, 40}, {60, 1, 60}, {75, 1, 78}, {79, 1, 80}, {20, 1, 20}, {5, 1, 2}};
    for (const Case& c : rows) {
        SCOPED_TRACE(c.from);
        double y = c.from;
        Object::SnapToRow(y, 3.0, c.dt);
        EXPECT_DOUBLE_EQ(y, c.expected);
    }
}

// A start position, a horizontal speed and what one step of length 1.0 must give; stopped is the
// return value of the move.
struct WalkCase {
    double x, y, vx;
    double expectX, expectY;
    bool stopped;
};

// MoveLeft and MoveRight share a signature, so one helper serves both; endX is the world's edge on
// the side walked to. The trace names the case, since a failure is reported at a line in here.
void ExpectWalks(bool (*move)(double&, double&, double, int, double), int endX, const WalkCase& c) {
    SCOPED_TRACE("from " + std::to_string(c.x) + "," + std::to_string(c.y) + " by " + std::to_string(c.vx));
    double x = c.x, y = c.y;
    EXPECT_EQ(move(x, y, c.vx, endX, 1.0), c.stopped);
    EXPECT_DOUBLE_EQ(x, c.expectX);
    EXPECT_DOUBLE_EQ(y, c.expectY);
}

// Feet at 400 walk on row 9 (trunc(380 x 0.025)).
TEST_F(MoverTest, MoveRightStopsOnTheCentreOfTheLastFreeColumnBeforeAWall) {
    // Column 5 starts at x = 200, so the last free column is 4 with its centre at 180. A step from
    // 178 by 4 would reach 182 and is cut to 180. With the feet at 440 the row is trunc(420 x
    // 0.025) = 10, where there is no wall.
    SetBlock(5, 9, cell::Brick);
    SetBlock(6, 9, cell::Concrete);  // two cells thick
    const WalkCase cases[] = {
        {150, 400, 4, 154, 400, false},
        {178, 400, 4, 180, 400, true},
        {150, 400, 40, 180, 400, true},
        {180, 400, 4, 180, 400, true},    // at the centre already: blocked
        {185, 400, 4, 185, 400, true},    // past it: blocked too
        {150, 403, 4, 154, 400, false},   // the feet drawn to the row line while walking freely
        {150, 440, 4, 154, 440, false},   // the wall is not on row 10
        {150, 400, -4, 150, 400, false},  // the wrong way: nothing
        {150, 400, 0, 150, 400, false},
    };
    for (const WalkCase& c : cases) ExpectWalks(Object::MoveRight, kWorldWidth, c);
}

TEST_F(MoverTest, MoveLeftStopsOnTheCentreOfTheLastFreeColumnBeforeAWall) {
    SetBlock(0, 9, cell::Ice);
    // The wall ends at x = 80, so the last free column is 2 with its centre at 100. A walker at 95
    // is already past it: he is blocked there, not pulled back.
    SetBlock(1, 9, cell::Brick2);
    const WalkCase cases[] = {
        {150, 400, -4, 146, 400, false}, {102, 400, -4, 100, 400, true},  {150, 400, -60, 100, 400, true},
        {100, 400, -4, 100, 400, true},  {95, 400, -4, 95, 400, true},    {150, 397, -4, 146, 400, false},
        {150, 400, 4, 150, 400, false},
    };
    for (const WalkCase& c : cases) ExpectWalks(Object::MoveLeft, 0, c);
}

TEST_F(MoverTest, FalseBricksLaddersBarsExitsAndHolesNeverStopAWalker) {
    // The cast gives 270 the type of the cell codes, as the list needs one common type.
    for (int code : {cell::FalseBrick, cell::Ladder, cell::HiddenLadder, cell::HandBar, cell::Exit, cell::HoleOpen,
                     cell::HoleRefilling, uint16_t{270}}) {
        SCOPED_TRACE(code);
        // Column 4 reaches from 160 to 200 with its centre at 180. Both walks end beyond that
        // centre, at 190 and 170, so a code that blocked would show as a stop at or before it.
        SetBlock(4, 9, code);
        ExpectWalks(Object::MoveRight, kWorldWidth, {150, 400, 40, 190, 400, false});
        ExpectWalks(Object::MoveLeft, 0, {210, 400, -40, 170, 400, false});
    }
}

// Without the concrete ring the grid's edge is the wall. On the left the probes truncate toward
// zero and never reach the outside, so a walker may pass the centre of column 0 once.
TEST_F(MoverTest, WalkersAtTheGridsEdgesWithoutTheRing) {
    ExpectWalks(Object::MoveLeft, 0, {22, 400, -6, 16, 400, false});
    ExpectWalks(Object::MoveLeft, 0, {16, 400, -6, 16, 400, true});
    ExpectWalks(Object::MoveLeft, 0, {20, 400, -6, 20, 400, true});
    // The last column, 39, has its centre at 1580, and the probe beyond it does leave the grid. So
    // 1584 is cut to 1580, unlike on the left side.
    ExpectWalks(Object::MoveRight, kWorldWidth, {1578, 400, 6, 1580, 400, true});
    ExpectWalks(Object::MoveRight, kWorldWidth, {1580, 400, 6, 1580, 400, true});
    ExpectWalks(Object::MoveRight, kWorldWidth, {1590, 400, 6, 1590, 400, true});
}

TEST_F(MoverTest, MoveUpStopsAtTheBottomLineOfTheNearestWallAboveTheHeadInTheStoredColumn) {
    // The brick's bottom line is (2 + 1) x 40 = 120, which is the ceiling for a head below it in
    // column 5.
    SetBlock(5, 2, cell::Brick);
    struct Case {
        int column;
        double y, vy;
        double expectY;
        int ceiling;
        bool stopped;
    };
    const Case cases[] = {
        {5, 130, -3, 127, 120, false},
        {5, 122, -3, 120, 120, true},
        {5, 120, -3, 120, 120, true},
        {5, 130, 3, 130, 120, false},    // never moves down
        {5, 100, -3, 97, 0, false},      // the head inside the wall cell: that cell is passed over
        {6, 122, -3, 119, 0, false},     // the stored column, not the one of x
        {5, 0, -3, 0, 0, true},          // at the top
        {5, 1200, -3, 1197, 0, false},   // at the limit: no ceiling searched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " head " + std::to_string(c.y));
        PlainObject mover;
        mover.column = c.column;
        // The value -7 is no possible ceiling, so it shows that MoveUp sets ceilingY in every
        // case, even when the speed points down and y stays.
        mover.ceilingY = -7;
        double y = c.y;
        // The x passed is the centre of column 5 in all cases. The case with column 6 finds no
        // brick, which proves that the search goes by the stored column.
        EXPECT_EQ(mover.MoveUp(5 * 40 + 20, y, c.vy, kWorldHeight, 1.0), c.stopped);
        EXPECT_DOUBLE_EQ(y, c.expectY);
        EXPECT_EQ(mover.ceilingY, c.ceiling);
    }
}

// Feet position, vertical speed, the floor line expected in groundY, and the height and return
// value after one step.
struct FallCase {
    double x, y, vy;
    int ground;
    double expectY;
    bool landed;
};

// Each call makes a new object, so groundY comes from this one fall. The inHole flag matters only
// together with monster, because Fall has no such parameter.
void ExpectFalls(const FallCase& c, bool monster = false, bool inHole = false) {
    SCOPED_TRACE("feet " + std::to_string(c.y) + (monster ? " monster" : ""));
    PlainObject faller;
    double y = c.y;
    const bool landed = monster ? faller.FallMonster(c.x, y, c.vy, kWorldHeight, 1.0, inHole)
                                : faller.Fall(c.x, y, c.vy, kWorldHeight, 1.0);
    EXPECT_EQ(landed, c.landed);
    // The floor line is compared even when the object has not landed, since the helper looks for
    // it on every call.
    EXPECT_EQ(faller.groundY, c.ground);
    EXPECT_DOUBLE_EQ(y, c.expectY);
}

constexpr double kColumn3 = 3 * 40 + 20;

TEST_F(MoverTest, FallLandsOnTheNearestFloorLineAtOrBelowTheFeet) {
    // The brick's top line is 5 x 40 = 200. Feet at 199 falling by 2 would reach 201 and are set
    // to 200; feet at 210 have passed the line and go on toward the limit of 1200.
    SetBlock(3, 5, cell::Brick);
    const FallCase cases[] = {
        {kColumn3, 190, 2, 200, 192, false},
        {kColumn3, 199, 2, 200, 200, true},
        {kColumn3, 200, 2, 200, 200, true},   // standing on the line: lands where it is
        {kColumn3, 150, 60, 200, 200, true},
        {kColumn3, 190, 0, 200, 190, false},
        {kColumn3, 190, -2, 200, 190, false},  // never moves up
        {kColumn3, 210, 2, 1200, 212, false},  // below the brick's top line: the next floor is the limit
        {kColumn3 + 40, 190, 2, 1200, 192, false},
    };
    for (const FallCase& c : cases) {
        ExpectFalls(c);
        // On plain ground a monster must fall exactly like any other object, so each case runs
        // through both functions.
        ExpectFalls(c, true);
    }
}

TEST_F(MoverTest, WhatCarriesAFallingObject) {
    struct Case {
        int code5, code4;  // the cells (3, 5) and (3, 4) above it
        int ground, monsterGround;
    };
    // A hand bar or an exit carries from its own cell: the line is the bottom of row 4, which is
    // 200. The exit does this for Fall but not for FallMonster, and the locked exit for neither.
    const Case cases[] = {
        {cell::Brick, 0, 200, 200},    {cell::Brick2, 0, 200, 200},    {cell::Concrete, 0, 200, 200},
        {cell::Ice, 0, 200, 200},      {cell::Ladder, 0, 200, 200},    {cell::FalseBrick, 0, 1200, 1200},
        {cell::HiddenLadder, 0, 1200, 1200}, {cell::HoleOpen, 0, 1200, 1200}, {cell::HoleRefilling, 0, 1200, 1200},
        {0, cell::HandBar, 200, 200},  {0, cell::Exit, 200, 1200},     {0, cell::KeyExit, 1200, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code5) + " under " + std::to_string(c.code4));
        SetBlock(3, 5, c.code5);
        SetBlock(3, 4, c.code4);
        // Row 4 covers 160 to 200, so the feet are tried in the row above that cell and inside it;
        // the line found must be the same.
        for (double feet : {150.0, 170.0}) {
            ExpectFalls({kColumn3, feet, 2, c.ground, feet + 2, false});
            ExpectFalls({kColumn3, feet, 2, c.monsterGround, feet + 2, false}, true);
        }
    }
}

TEST_F(MoverTest, RefillingHolesMoreThanHalfFullAndChasingMonstersCarry) {
    struct Case {
        const char* name;
        int code;
        double depth;
        int holeColumn;
        bool monster;
        int ground;
    };
    // A refilling hole carries while its depth is below 20, half of a cell; at exactly 20 it does
    // not. The depth counts only from a record with the same column and row. A monster marked in
    // the cell carries without regard to the hole.
    const Case cases[] = {
        {"refilling, 19.9 deep", cell::HoleRefilling, 19.9, 3, false, 200},
        {"refilling, 20 deep", cell::HoleRefilling, 20.0, 3, false, 1200},
        {"refilling, record elsewhere", cell::HoleRefilling, 10.0, 4, false, 1200},
        {"dug", cell::HoleOpen, 5.0, 3, false, 1200},
        {"dug, with a monster in it", cell::HoleOpen, 39.0, 3, true, 200},
        {"a monster in an empty cell", cell::Empty, 0.0, 3, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share cell (3, 5), so a mark or a record left from the case before could
        // decide this one.
        ClearGrids();
        SetBlock(3, 5, c.code);
        HoleRecord hole;
        hole.column = c.holeColumn;
        hole.row = 5;
        hole.depth = c.depth;
        g_Holes.push_back(hole);
        if (c.monster) PutCell(g_CollideList, 3, 5, cell::Monster);
        ExpectFalls({kColumn3, 190, 2, c.ground, 192, false});
    }
}

// Probes go down to row 30, which is outside: the floor there is the limit line.
TEST_F(MoverTest, FallingAtTheGridsEdgesFindsTheLimit) {
    // 1590 lies in the last column and 10 in the first. Feet at 1210 are already below the limit:
    // the line is still 1200, but they are not lifted back and do not count as landed.
    const FallCase cases[] = {
        {1590, 1190, 20, 1200, 1200, true},
        {10, 1190, 20, 1200, 1200, true},
        {1590, 1210, 2, 1200, 1212, false},  // below the limit: still falling
        {kColumn3, 0, 2, 1200, 2, false},
        {1590, 10, 2, 1200, 12, false},
    };
    for (const FallCase& c : cases) {
        ExpectFalls(c);
        ExpectFalls(c, true, true);
    }
}

TEST_F(MoverTest, AMonsterHeldInAHoleStandsOnItsBottomLine) {
    SetBlock(3, 6, cell::HoleOpen);
    // The hole in row 6 reaches from 240 to 280. With inHole set its bottom line (6 + 1) x 40 =
    // 280 is the floor; without it, or for Fall, the open cell is passed through to 1200.
    ExpectFalls({kColumn3, 250, 2, 280, 252, false}, true, true);
    ExpectFalls({kColumn3, 250, 2, 1200, 252, false}, true, false);
    ExpectFalls({kColumn3, 250, 2, 1200, 252, false});
    SetBlock(3, 6, cell::HoleRefilling);
    ExpectFalls({kColumn3, 279, 2, 280, 280, true}, true, true);
}

TEST_F(MoverTest, AChasingMonsterOverAHoleNotDugThroughMakesItRefillAtOnce) {
    // 38.9 and 39.0 stand on either side of the limit: from 39 on the hole counts as dug through.
    for (double depth : {30.0, 38.9, 39.0, 39.5}) {
        SCOPED_TRACE(depth);
        ClearGrids();
        SetBlock(3, 6, cell::HoleOpen);
        // The mark is in row 5, just above the hole, where a monster with its feet at 240 stands.
        PutCell(g_CollideList, 3, 5, cell::Monster);
        HoleRecord hole;
        hole.column = 3;
        hole.row = 6;
        hole.depth = depth;
        hole.openTimer = 50.0;
        hole.delay = 10.0;
        g_Holes.push_back(hole);
        const bool forced = depth < 39.0;
        // A forced refill makes the hole's top line, 6 x 40 = 240, the floor at once, so the
        // monster lands without moving. Otherwise it falls by 2 toward 1200.
        ExpectFalls({kColumn3, 240, 2, forced ? 240 : 1200, forced ? 240.0 : 242.0, forced}, true);
        EXPECT_EQ(Object::GetBlock(3, 6), forced ? cell::HoleRefilling : cell::HoleOpen);
        // The refill has to change both the cell code and the record: both timers go to zero
        // together with the switch to HoleRefilling.
        EXPECT_EQ(g_Holes[0].openTimer, forced ? 0.0 : 50.0);
        EXPECT_EQ(g_Holes[0].delay, forced ? 0.0 : 10.0);
    }
}

// The cell above row 0 is outside the grid, not row 29 of the column before: a monster marked
// there does not make a hole in row 0 refill.
TEST_F(MoverTest, AMonsterInRowZeroReadsNothingOfTheColumnBefore) {
    SetBlock(0, 29, cell::HoleOpen);
    // With storage by columns, (1, -1) would be index 1 x 30 - 1 = 29, which is also (0, 29). The
    // mark sits there, so a lookup without a bounds check would find it.
    PutCell(g_CollideList, 0, 29, cell::Monster);
    SetBlock(1, 0, cell::HoleOpen);
    HoleRecord hole;
    hole.column = 1;
    hole.row = 0;
    // A depth of 10 is below 39, so a monster seen above this hole would force the refill. The
    // unchanged code and timer below show that none was seen.
    hole.depth = 10.0;
    hole.openTimer = 50.0;
    g_Holes.push_back(hole);
    ExpectFalls({60, 10, 2, 40, 12, false}, true, true);  // held in the hole: its bottom line
    EXPECT_EQ(Object::GetBlock(1, 0), cell::HoleOpen);
    EXPECT_EQ(g_Holes[0].openTimer, 50.0);
}

}  // namespace
