/*
 * Checks how a level is made ready and kept going, apart from drawing: its bounds and concrete
 * ring, the shapes of its tiles, its lists of bonus points, free cells and glints, and its clouds.
 * A test paints a small map into the global grids, calls ComputeBounds, InitLevel or one of the
 * smaller methods, and reads the results from the globals and the fixture's Level. InitLevel
 * changes g_Level in place, so a restart that should find the bonus points again needs a freshly
 * painted map. Random results are checked against ranges or sets of allowed values.
 */
#include "game/level/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

class LevelTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        g_WorldIndex = 2;  // no clouds unless the test asks for them
        g_FrameTime = 0.0;
        // A fixed seed keeps the random choices the same from run to run.
        platform::SRand(1);
    }
    void TearDown() override {
        g_WorldIndex = 0;
        g_FrameTime = 0.0;
        // InitLevel counts this up instead of clearing it, so it would carry over into the next
        // test.
        g_LevelsSinceLife = 0;
        GridTest::TearDown();
    }

    // Counts over all the lists, so a test need not know which of them a spawned cloud goes into.
    static int CloudCount(const Level& level) {
        int count = 0;
        for (const auto& list : level.clouds) count += static_cast<int>(list.size());
        return count;
    }

    Level level;
};

// Both ends belong to the area: columns 0 to 19 are 20 columns.
struct Area {
    int minCol, maxCol, minRow, maxRow;
};

TEST_F(LevelTest, TheUsedAreaIsWidenedAndRingedWithConcreteWhereItDoesNotReachTheEdge) {
    struct Case {
        const char* name;
        bool empty;
        Area content;
        Area bounds;
        int ringCells;
    };
    // The area grows to at least 20 by 15 cells. Columns 10 to 12 get 9 more on the left and 8 on
    // the right, giving 1 to 20; rows 10 to 12 get 6 each way, giving 4 to 18. The ring is then 2
    // * 15 + 2 * 20 = 70 cells. Content in a corner of the grid can only grow inwards, and a side
    // on the grid's edge gets no ring, which leaves 15 + 20 = 35.
    const Case cases[] = {
        {"columns 10 to 12, rows 10 to 12", false, {10, 12, 10, 12}, {1, 20, 4, 18}, 70},
        {"columns 0 to 5, rows 0 to 5", false, {0, 5, 0, 5}, {0, 19, 0, 14}, 35},
        {"columns 30 to 39, rows 20 to 29", false, {30, 39, 20, 29}, {20, 39, 15, 29}, 35},
        {"reaching column 39 and row 0", false, {30, 39, 0, 5}, {20, 39, 0, 14}, 35},
        {"the whole grid", false, {0, 39, 0, 29}, {0, 39, 0, 29}, 0},
        {"nothing at all", true, {}, {0, 19, 0, 14}, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearGrids();
        if (!c.empty) {
            // The content is brick, so whatever concrete turns up later belongs to the ring.
            for (int column = c.content.minCol; column <= c.content.maxCol; ++column)
                for (int row = c.content.minRow; row <= c.content.maxRow; ++row)
                    for (CodeGrid* grid : {&g_Level, &g_LevelBase, &g_LevelMap}) PutCell(*grid, column, row, cell::Brick);
        }
        Level::ComputeBounds();
        const Area& b = c.bounds;
        EXPECT_EQ(g_BoundsMinCol, b.minCol);
        EXPECT_EQ(g_BoundsMaxCol, b.maxCol);
        EXPECT_EQ(g_BoundsMinRow, b.minRow);
        EXPECT_EQ(g_BoundsMaxRow, b.maxRow);

        // The ring: the column left and right of the area beside its rows, the row above and below
        // it over its columns; never the corners.
        for (int column = 0; column < kGridColumns; ++column) {
            for (int row = 0; row < kGridRows; ++row) {
                const bool besideRows = row >= b.minRow && row <= b.maxRow;
                const bool overColumns = column >= b.minCol && column <= b.maxCol;
                const bool ring = (besideRows && (column == b.minCol - 1 || column == b.maxCol + 1)) ||
                                  (overColumns && (row == b.minRow - 1 || row == b.maxRow + 1));
                const int held = g_Level[GridIndex(column, row)];
                if (ring) {
                    EXPECT_EQ(held, cell::Concrete) << column << "," << row;
                } else {
                    EXPECT_NE(held, cell::Concrete) << column << "," << row;
                }
            }
        }
        // The ring is written to g_Level and g_LevelBase alike, while g_LevelMap keeps the map as
        // painted.
        EXPECT_EQ(CountCells(g_Level, cell::Concrete), c.ringCells);
        EXPECT_EQ(CountCells(g_LevelBase, cell::Concrete), c.ringCells);
        EXPECT_EQ(CountCells(g_LevelMap, cell::Concrete), 0);
    }
    // The corners of the first case's ring stay empty.
    ClearGrids();
    PaintLevel(10, 10, {"###", "###", "###"});
    Level::ComputeBounds();
    // Bounds of 1 to 20 and 4 to 18 put the ring in columns 0 and 21 and in rows 3 and 19; these
    // are the four cells where they cross.
    for (auto [column, row] : {std::pair{0, 3}, std::pair{21, 3}, std::pair{0, 19}, std::pair{21, 19}})
        EXPECT_EQ(g_Level[GridIndex(column, row)], cell::Empty);
    EXPECT_EQ(g_Level[GridIndex(0, 4)], cell::Concrete);
    EXPECT_EQ(g_Level[GridIndex(1, 3)], cell::Concrete);
}

TEST_F(LevelTest, EveryShapeOfJoinedSidesHasItsTile) {
    struct Shape {
        bool up, down, left, right;
        int variant;
    };
    // The number is no bit mask: one joined side gives 1 to 4, clockwise from the top, and the
    // shapes with more sides follow in an order of their own. It is the index into the tile
    // pictures, so the table and the order of the pictures must agree.
    const Shape shapes[] = {
        {false, false, false, false, 0}, {true, false, false, false, 1}, {false, false, false, true, 2},
        {false, true, false, false, 3},  {false, false, true, false, 4}, {true, false, false, true, 5},
        {false, true, false, true, 6},   {false, true, true, false, 7},  {true, false, true, false, 8},
        {false, false, true, true, 9},   {true, true, false, false, 10}, {true, false, true, true, 11},
        {true, true, false, true, 12},   {false, true, true, true, 13},  {true, true, true, false, 14},
        {true, true, true, true, 15},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.variant);
        ClearGrids();
        SetBlock(10, 10, cell::Brick);
        // Each side gets a different code, which also shows that unlike blocks join.
        if (s.up) SetBlock(10, 9, cell::Brick2);
        if (s.down) SetBlock(10, 11, cell::Concrete);
        if (s.left) SetBlock(9, 10, cell::Ice);
        if (s.right) SetBlock(11, 10, cell::FalseBrick);
        EXPECT_EQ(Level::AutotileCell(10, 10), s.variant);
    }
}

TEST_F(LevelTest, BlocksLookJoinedToTheOutsideOnlyAtTheLeftAndRightEdges) {
    struct Case {
        int column, row, variant;
    };
    // Variant 4 is joined on the left and 2 on the right, as if a block lay beyond columns 0 and
    // 39. Rows 0 and 29 have no such neighbour: the corner 0,0 gives 4, where a joined top as well
    // would give 8.
    const Case cases[] = {{0, 5, 4}, {39, 5, 2}, {5, 0, 0}, {5, 29, 0}, {0, 0, 4}, {39, 29, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        ClearGrids();
        SetBlock(c.column, c.row, cell::Brick);
        EXPECT_EQ(Level::AutotileCell(c.column, c.row), c.variant);
    }
}

TEST_F(LevelTest, OnlyBricksConcreteIceAndFalseBricksJoin) {
    SetBlock(10, 10, cell::Brick);
    for (int code : {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 101, 102, 10007}) {
        SCOPED_TRACE(code);
        SetBlock(11, 10, code);
        // Only the right neighbour changes, so the shape is 2 if its code joins and 0 if it does
        // not.
        EXPECT_EQ(Level::AutotileCell(10, 10), code >= 1 && code <= 5 ? 2 : 0);
    }
}

TEST_F(LevelTest, InitLevelGivesEveryCellItsShapeAndSetCellKeepsTheNeighboursInStep) {
    PaintLevel(10, 10, {"##"});
    level.InitLevel();
    EXPECT_EQ(level.TileVariant(10, 10), 2);
    EXPECT_EQ(level.TileVariant(11, 10), 4);
    EXPECT_EQ(level.TileVariant(10, 11), 1);  // an empty cell under a brick: its shape is kept all the same
    // SetCell must work out the neighbours' shapes along with its own. The brick at 10,10 was
    // joined on the right only, variant 2, and with a brick below it becomes 6. The new cell
    // already had 1 from the brick above it, and keeps it.
    level.SetCell(10, 11, cell::Brick);
    EXPECT_EQ(level.TileVariant(10, 10), 6);
    EXPECT_EQ(level.TileVariant(10, 11), 1);
    EXPECT_EQ(g_Level[GridIndex(10, 11)], cell::Brick);
}

TEST_F(LevelTest, InitLevelStartsTheLevelsCountsAfresh) {
    // None of these is a value that InitLevel leaves behind, so a forgotten reset shows.
    GameTime = 50.0;
    g_LevelsSinceLife = 2;
    g_GemPulse = 3.0;
    g_GemsLeft = 7;
    g_GemTaken = true;
    g_MonsterIdCounter = 9;
    g_CurrentItem = cell::TrapItem;
    g_HoleDepth.fill(7);
    PaintLevel(10, 10, {"P"});
    level.InitLevel();
    EXPECT_EQ(GameTime, 0.0);
    // This count goes on across levels: a start adds one to it, here 2 to 3.
    EXPECT_EQ(g_LevelsSinceLife, 3);
    EXPECT_EQ(g_GemPulse, 1.0);
    EXPECT_EQ(g_GemsLeft, 0);
    EXPECT_FALSE(g_GemTaken);
    EXPECT_EQ(g_MonsterIdCounter, 0);
    EXPECT_EQ(g_CurrentItem, 0);
    EXPECT_EQ(CountCells(g_HoleDepth, 0), kGridCells);
}

TEST_F(LevelTest, BonusPointsAreTakenOutAndFreeCellsListedFromRowTwoInsideTheBounds) {
    // The 20 bricks in row 0 fix the area's width, and the rows grow to the minimum of 15.
    // Clearing first matters for the second use, when the grids still hold the ring and the
    // emptied cells of the first start.
    auto copyLevel = [] {
        ClearGrids();
        PaintLevel(0, 0, {"####################", ".....$", "...P$", "......~"});
    };
    copyLevel();
    level.InitLevel();
    // The area: columns 0 to 19, rows 0 to 14.
    EXPECT_EQ(g_BonusPoints, (std::vector<CellPos>{{5, 1}, {4, 2}}));
    // Only g_Level loses the bonus points; the other two grids still show where they were.
    EXPECT_EQ(g_Level[GridIndex(5, 1)], cell::Empty);
    EXPECT_EQ(g_Level[GridIndex(4, 2)], cell::Empty);
    EXPECT_EQ(g_LevelBase[GridIndex(4, 2)], cell::BonusPoint);
    EXPECT_EQ(g_LevelMap[GridIndex(4, 2)], cell::BonusPoint);

    auto free = [](int column, int row) {
        return std::find(g_FreeCells.begin(), g_FreeCells.end(), CellPos{column, row}) != g_FreeCells.end();
    };
    // 20 columns by the 13 rows from 2 to 14 make 260 cells, less the hero's start and the ice.
    // The cell 4,2 counts as free, so the bonus points have to leave g_Level before the free cells
    // are gathered.
    EXPECT_EQ(g_FreeCells.size(), 20u * 13u - 2u);
    EXPECT_EQ(g_FreeCells.front(), (CellPos{0, 2}));
    EXPECT_EQ(g_FreeCells.back(), (CellPos{19, 14}));
    EXPECT_TRUE(free(4, 2));    // the bonus point's cell
    EXPECT_FALSE(free(5, 1));   // row 1
    EXPECT_FALSE(free(0, 1));
    EXPECT_FALSE(free(3, 2));   // the hero's start is taken out only later
    EXPECT_FALSE(free(6, 3));   // ice
    EXPECT_FALSE(free(20, 5));  // the ring
    EXPECT_FALSE(free(25, 5));  // outside the bounds
    EXPECT_FALSE(free(5, 16));
    EXPECT_TRUE(std::is_sorted(g_FreeCells.begin(), g_FreeCells.end(), [](const CellPos& a, const CellPos& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    }));

    // A restart, on a fresh copy of the level, lists them afresh.
    copyLevel();
    // InitLevel has to empty both lists before filling them, or the sizes would double.
    level.InitLevel();
    EXPECT_EQ(g_BonusPoints.size(), 2u);
    EXPECT_EQ(g_FreeCells.size(), 20u * 13u - 2u);
}

TEST_F(LevelTest, EveryIceCellGetsAGlintAboveItsCorner) {
    level.iceAnim.NumFrames = 5;
    level.iceAnim.AnimSpeed = 0.25;
    PaintLevel(5, 7, {"~"});
    // A full row of 40 ice cells besides the single one makes 41 glints, enough for both pictures
    // to turn up.
    PaintLevel(0, 20, {"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"});
    level.InitLevel();
    ASSERT_EQ(level.glints.size(), 41u);
    // Cells are gone through row by row, so 5,7 comes first. Its corner is at 200,280, and the
    // glint starts 10 to the left of it and 12 above: 190,268.
    const IceGlint& first = level.glints[0];
    EXPECT_EQ(first.x, 190.0);
    EXPECT_EQ(first.y, 268.0);
    EXPECT_EQ(first.anim.NumFrames, 5);
    EXPECT_EQ(first.anim.AnimSpeed, 0.25);
    std::set<int> pictures;
    for (const IceGlint& glint : level.glints) {
        EXPECT_GE(glint.timer, 180.0);
        EXPECT_LE(glint.timer, 600.0);
        pictures.insert(glint.picture);
    }
    EXPECT_EQ(pictures, (std::set<int>{0, 1}));
    // A new start replaces the glints instead of adding another 41.
    level.InitLevel();
    EXPECT_EQ(level.glints.size(), 41u);
}

TEST_F(LevelTest, TheFirstSpawnOfTheSkyBringsOneCloudOfEachLayer) {
    level.cloudAlphas = {100, 150, 200};
    // On a new Level the first waits are over within these 3 units, so a single call brings all
    // three clouds.
    level.SpawnClouds(3.0);
    ASSERT_EQ(CloudCount(level), 3);
    struct Layer {
        double divisor, scale;
        int alpha;
        double minY, maxY;
        std::set<double> speeds;
        int minNext, maxNext;
    };
    // The divisor in params[0] differs from layer to layer and identifies a cloud below, whichever
    // list it is in. The ranges of y do not overlap, so clouds of different layers start at
    // different heights.
    const Layer layers[] = {
        {2.0, 1.0, 100, 15, 84, {0.6, 0.7}, 1400, 1700},
        {3.0, 0.7, 150, 125, 194, {0.4, 0.41, 0.42, 0.43, 0.44, 0.45}, 1000, 1200},
        {3.76, 0.4, 200, 235, 304, {0.2, 0.21, 0.22, 0.23}, 1000, 1200},
    };
    for (int i = 0; i < kCloudLayers; ++i) {
        SCOPED_TRACE(i);
        const Layer& layer = layers[i];
        EXPECT_GE(level.cloudTimers[i], layer.minNext);
        EXPECT_LE(level.cloudTimers[i], layer.maxNext);
        int found = 0;
        for (const auto& list : level.clouds) {
            for (const Particle& cloud : list) {
                if (cloud.params[0] != layer.divisor) continue;
                ++found;
                EXPECT_EQ(cloud.x, -300.0);
                EXPECT_GE(cloud.y, layer.minY);
                EXPECT_LE(cloud.y, layer.maxY);
                EXPECT_EQ(cloud.scale, layer.scale);
                EXPECT_EQ(cloud.alpha, layer.alpha);
                bool known = false;
                // A speed computed in small steps may differ from the literal in its last bits,
                // hence the tolerance.
                for (double speed : layer.speeds) known = known || std::abs(cloud.motion[0] - speed) < 1e-12;
                EXPECT_TRUE(known) << cloud.motion[0];
                EXPECT_EQ(cloud.motion[1], 0.0);
            }
        }
        EXPECT_EQ(found, 1);
    }
    // The waits just set are 1000 or more, so one further unit cannot bring another cloud.
    level.SpawnClouds(1.0);
    EXPECT_EQ(CloudCount(level), 3);
}

TEST_F(LevelTest, ACloudPastTheRightIsGoneInTheSameUpdate) {
    Particle cloud;
    cloud.alpha = 100.0;
    // 1150 is the last x at which a cloud is kept: 1150.5 is removed, while 1150.0 stays with its
    // alpha unchanged.
    cloud.x = 1150.5;
    level.clouds[0].push_back(cloud);
    cloud.x = 1150.0;
    level.clouds[2].push_back(cloud);
    level.UpdateClouds(1.0);
    EXPECT_TRUE(level.clouds[0].empty());
    ASSERT_EQ(level.clouds[2].size(), 1u);
    EXPECT_EQ(level.clouds[2][0].alpha, 100.0);
}

TEST_F(LevelTest, TheSkyDriftsAWhileBeforePlayWithoutTouchingTheFrameTime) {
    g_WorldIndex = 0;
    g_FrameTime = 0.25;
    level.cloudAlphas = {100, 150, 200};
    PaintLevel(10, 10, {"P"});
    level.InitLevel();
    EXPECT_EQ(g_FrameTime, 0.25);
    // More than the first three means that InitLevel runs the sky on past at least one further
    // wait.
    EXPECT_GT(CloudCount(level), 3);
    for (const auto& list : level.clouds) {
        for (const Particle& cloud : list) {
            EXPECT_GT(cloud.x, -300.0);
            // Leaves room for one step of 3 at the fastest speed, 0.7, beyond the limit: 1150 +
            // 2.1 = 1152.1.
            EXPECT_LE(cloud.x, 1150.0 + 3.0 * 0.7);
        }
    }
    // Each start has its own sky.
    Particle stale;
    // Alpha 1 is none of the three layer alphas set above, so this cloud can be told from newly
    // spawned ones.
    stale.alpha = 1.0;
    level.clouds[0].push_back(stale);
    level.InitLevel();
    EXPECT_TRUE(std::none_of(level.clouds[0].begin(), level.clouds[0].end(),
                             [](const Particle& cloud) { return cloud.alpha == 1.0; }));
}

TEST_F(LevelTest, EachFrameMovesTheSkyOnByTheFrameTime) {
    g_WorldIndex = 1;
    g_FrameTime = 1.0;
    level.cloudAlphas = {100, 150, 200};
    // InitLevel has not run, so the clouds come from Update itself, which spawns before it moves:
    // they have already left -300 after one call.
    level.Update();
    ASSERT_EQ(CloudCount(level), 3);
    for (const auto& list : level.clouds) {
        for (const Particle& cloud : list) {
            EXPECT_GT(cloud.x, -300.0);
            EXPECT_LE(cloud.x, -299.0);
            // With a frame time of 1 the way covered is motion[0] itself, at most 0.7.
            EXPECT_EQ(cloud.x, -300.0 + cloud.motion[0]);
        }
    }
}

TEST_F(LevelTest, TheThirdWorldHasNoSky) {
    PaintLevel(10, 10, {"P"});
    level.InitLevel();
    EXPECT_EQ(CloudCount(level), 0);
    // Longer than the longest wait of 1700, so clouds would be due by now if this world had them.
    g_FrameTime = 5000.0;
    level.Update();
    EXPECT_EQ(CloudCount(level), 0);
}

}  // namespace
