// The level's grids: 40 columns by 30 rows of 40-pixel cells, stored column by column (the cell of
// column c and row r at c * 30 + r), and the lists kept beside them for one level.
//
// Every read of a position that may lie outside the grid goes through the accessors of GameObject
// (or InsideGrid here), and every such write through PutCell, which drops a write outside.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr int kGridColumns = 40;
constexpr int kGridRows = 30;
constexpr int kGridCells = kGridColumns * kGridRows;
constexpr int kCellSize = 40;
constexpr int kWorldWidth = kGridColumns * kCellSize;  // 1600
constexpr int kWorldHeight = kGridRows * kCellSize;    // 1200

constexpr int GridIndex(int column, int row) { return column * kGridRows + row; }
constexpr bool InsideGrid(int column, int row) {
    return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

using CodeGrid = std::array<uint16_t, kGridCells>;
using CountGrid = std::array<int32_t, kGridCells>;

// Filled from the level at every level start, level step and restart.
extern CodeGrid g_Level;        // the live level layer, with holes, opened exits and grown ladders
extern CodeGrid g_LevelBase;    // without holes: the monsters' sight and route search
extern CodeGrid g_LevelMap;     // as the in-game level map draws it
extern CodeGrid g_ObjectLayer;  // gems
// Depth of the hole in each cell, 0 to 40 pixels.
extern CountGrid g_HoleDepth;
// Rebuilt every sub-step: 103 where a chasing (g_CollideList) or walking (g_StonemanList) monster
// is, 11 at the hero's cell, the code of a gem that lies or is carried there.
extern CountGrid g_CollideList;
extern CountGrid g_StonemanList;
extern CodeGrid g_HeroCells;
extern CodeGrid g_GemCells;

// Visits every cell in reading order: rows from the top, each from the left.
template <typename Visit>
void ForEachCell(Visit visit) {
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column) visit(column, row);
}

template <typename Grid, typename Value>
void PutCell(Grid& grid, int column, int row, Value value) {
    if (InsideGrid(column, row)) grid[GridIndex(column, row)] = static_cast<typename Grid::value_type>(value);
}

struct CellPos {
    int column = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
};

// One hole of the level, from its digging to its refill.
struct HoleRecord {
    int oldCode = 0;           // the brick dug away (1 or 2), put back when the hole has refilled
    int column = 0;
    int row = 0;
    double openTimer = 0.0;    // time the dug hole stays open; 0 once refilling has begun
    double depth = 0.0;        // 0 to 40: how far the brick is dug away
    double foamDepth = 0.0;    // depth up to which foam has been spawned
    double foamStep = 4.0;     // depth before the next foam burst
    double digSpeed = 0.0;     // depth per time unit while digging
    double delay = 0.0;        // time before digging or refilling moves
    double dustTimer = 0.0;    // until the next dust puff
    uint8_t digFoamDone = 0;
    uint8_t refillFoamDone = 0;
    uint8_t withDelay = 0;     // dug by the hero: a start delay and dust while digging
};

// Where a killed chasing monster comes back.
struct RespawnPoint {
    int column = 0;
    int row = 0;
    int pending = 0;  // monsters waiting to come back here
    double timer = 0.0;
};

constexpr int kSpawnGroupCount = 10;

// Per level (see Level::InitLevel and GameWorld::ResetLevelState).
extern std::vector<CellPos> g_BonusPoints;  // cells that held a bonus point (483)
extern std::vector<CellPos> g_FreeCells;    // empty cells from row 2 down inside the bounds
extern std::vector<HoleRecord> g_Holes;     // in the order they were dug
extern std::array<std::vector<RespawnPoint>, kSpawnGroupCount> g_SpawnGroups;  // by monster variant
extern std::vector<RespawnPoint> g_PendingRespawns;  // respawns at random free cells

// The used area of the level, inclusive, ringed with concrete where it does not reach the edge.
extern int g_BoundsMinCol;
extern int g_BoundsMaxCol;
extern int g_BoundsMinRow;
extern int g_BoundsMaxRow;

// Empties g_Holes, the spawn groups and the pending respawns, releasing their storage.
void ClearLevelLists();
