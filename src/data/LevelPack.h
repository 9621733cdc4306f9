// Level packs (".qmp"): a 12-byte header and the levels one after another, little-endian.
//
//   offset 0  u32  0x4D51 ("QM", 0, 0)
//   offset 4  u32  not read (written 0)
//   offset 8  u32  level count N
//   offset 12      N level records of 2410 u16 words: the world, nine reserved words, the level
//                  layer and the object layer, each 30 rows of 40 cells from the top left
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kLevelColumns = 40;
constexpr int kLevelRows = 30;
constexpr int kLevelCells = kLevelColumns * kLevelRows;

// One layer of a level as the game holds it: column by column, cell (c, r) at c * 30 + r.
using LevelGrid = std::array<uint16_t, kLevelCells>;

// One level as a pack stores it. The layers are row by row: cell (c, r) at r * 40 + c.
struct LevelRecord {
    uint16_t world = 0;                   // 0 to 2: graphics, monsters and music of the level
    std::array<uint16_t, 9> reserved{};   // nothing reads them
    std::array<uint16_t, kLevelCells> level{};    // cell codes of the level layer
    std::array<uint16_t, kLevelCells> objects{};  // the object layer: gems 373 to 378, else 0
};

using LevelPack = std::vector<LevelRecord>;

constexpr uint32_t kLevelPackMagic = 0x4D51;
constexpr size_t kLevelPackHeaderBytes = 12;
constexpr size_t kLevelRecordBytes = 2 * (10 + 2 * kLevelCells);

// The levels of a pack file, as many as it holds whole (none without the header, with another
// magic or with a count of 0). True when the file held every level its header counts.
bool ParseLevelPack(const std::vector<uint8_t>& bytes, LevelPack& pack);

// The file of a pack.
std::vector<uint8_t> EncodeLevelPack(const LevelPack& pack);
