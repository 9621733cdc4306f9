// Small level grids for the tests of the grids, the movers and the level: every grid and side list
// cleared around each test, maps written as text and painted in at a chosen corner, and a game
// object with nothing of its own to stand in for a mover.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/CellCodes.h"
#include "game/GameObject.h"
#include "game/LevelGrids.h"

// The level tools' legend for the level layer; '.' and ' ' are empty.
inline uint16_t CodeOf(char c) {
    switch (c) {
        case '#': return cell::Brick;
        case '%': return cell::Brick2;
        case '=': return cell::Concrete;
        case '~': return cell::Ice;
        case 'f': return cell::FalseBrick;
        case 'H': return cell::Ladder;
        case 'h': return cell::HiddenLadder;
        case '-': return cell::HandBar;
        case 'E': return cell::Exit;
        case 'K': return cell::KeyExit;
        case 'P': return cell::HeroStart;
        case 'o': return cell::HoleOpen;
        case 'r': return cell::HoleRefilling;
        case '$': return cell::BonusPoint;
        default: return cell::Empty;
    }
}

inline void ClearGrids() {
    for (CodeGrid* grid : {&g_Level, &g_LevelBase, &g_LevelMap, &g_ObjectLayer, &g_HeroCells, &g_GemCells})
        grid->fill(0);
    for (CountGrid* grid : {&g_HoleDepth, &g_CollideList, &g_StonemanList}) grid->fill(0);
    g_BonusPoints.clear();
    g_FreeCells.clear();
    ClearLevelLists();
    g_BoundsMinCol = g_BoundsMaxCol = g_BoundsMinRow = g_BoundsMaxRow = 0;
}

// Paints the map into the three level grids (as the frame tick copies a level in), its first
// character at (column, row); cells the map does not cover keep what they hold.
inline void PaintLevel(int column, int row, const std::vector<std::string_view>& map) {
    int r = row;
    for (std::string_view line : map) {
        for (size_t i = 0; i < line.size(); ++i) {
            const int c = column + static_cast<int>(i);
            for (CodeGrid* grid : {&g_Level, &g_LevelBase, &g_LevelMap}) PutCell(*grid, c, r, CodeOf(line[i]));
        }
        ++r;
    }
}

// Sets one cell of the live level grid.
inline void SetBlock(int column, int row, int code) { PutCell(g_Level, column, row, code); }

// How many cells of the grid hold the value.
template <typename Grid>
int CountCells(const Grid& grid, int value) {
    int count = 0;
    for (auto held : grid) count += held == value;
    return count;
}

// A game object with no logic of its own.
struct PlainObject : GameObject {
    void Update() override {}
    void Render() override {}
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override { ClearGrids(); }
    void TearDown() override { ClearGrids(); }
};
