// The pieces of play a player must tell apart, in each world of the default data set, on a level
// that holds them all: brick, second brick, false brick, concrete and ice in single cells, runs
// and squares, a ladder, a hand bar, the chasing monster standing in a pit before the backdrop, a
// walker, and a hole the hero digs. Each world's level is kept as three screenshots: before the
// dig, while the rubble of the hole flies and once the hole stands open. On the first, concrete is
// told from the bricks and ice from brick by value, the false brick looks like the brick, the
// chasing monster stands out from the backdrop, and each world's concrete is its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace {

namespace fs = std::filesystem;

// The level's 20 x 15 cells (the view), padded to the grid with empty cells.
const char* const kRows[] = {
    "@@@@@@@@@@@@@@@@@@@@",  //
    "@........X.........@",  //
    "@.@..@@@...~..~~~..@",  //
    "@.....@............@",  //
    "@.@@..@....~~......@",  //
    "@.@@..@....~~......@",  //
    "@..................@",  //
    "@.####::::##.====..@",  //
    "@..................@",  //
    "@..H-----..@@....@.@",  //
    "@..H.......@@....@.@",  //
    "@..H..S....@@..0.@<@",  //
    "@##H#######@@@@@@@@@",  //
    "@@@@@@@@@@@@@@@@@@@@",  //
    "@@@@@@@@@@@@@@@@@@@@",  //
};

// Cells of the level above, by column and row.
struct Cell {
    int column, row;
};
constexpr Cell kBrick{3, 7}, kFalseBrick{7, 7}, kBlock2{14, 7}, kConcrete{2, 4}, kIce{11, 4};
constexpr Cell kChasingMonster{15, 11}, kBesideTheMonster{14, 11};

// The values (luminance, 0..255) of a cell's pixels on the screen, darkest first.
std::vector<double> Values(const std::vector<uint32_t>& pixels, Cell cell) {
    std::vector<double> values;
    for (int y = cell.row * 40; y < cell.row * 40 + 40; ++y)
        for (int x = cell.column * 40; x < cell.column * 40 + 40; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y * 800 + x)];
            values.push_back(0.299 * (p >> 16 & 0xFF) + 0.587 * (p >> 8 & 0xFF) + 0.114 * (p & 0xFF));
        }
    std::sort(values.begin(), values.end());
    return values;
}

double Mean(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    return std::accumulate(from, to, 0.0) / static_cast<double>(to - from);
}

double MeanValue(const std::vector<uint32_t>& pixels, Cell cell) {
    const std::vector<double> values = Values(pixels, cell);
    return Mean(values.begin(), values.end());
}

// The mean colour of a cell, the three channels summed apart.
std::array<double, 3> MeanColour(const std::vector<uint32_t>& pixels, Cell cell) {
    std::array<double, 3> sum{};
    for (int y = cell.row * 40; y < cell.row * 40 + 40; ++y)
        for (int x = cell.column * 40; x < cell.column * 40 + 40; ++x)
            for (int i = 0; i < 3; ++i) sum[i] += pixels[static_cast<size_t>(y * 800 + x)] >> (16 - 8 * i) & 0xFF;
    for (double& channel : sum) channel /= 1600.0;
    return sum;
}

std::string PiecesLevelPack(int world) {
    std::string text = "world " + std::to_string(world) + "\n";
    const std::string empty(40, '.');
    for (int r = 0; r < 30; ++r) {
        std::string cells = r < 15 ? std::string(kRows[r]) + std::string(20, '.') : empty;
        std::string gems = empty;
        if (r == 11) gems[1] = '1';
        text += cells + " " + gems + "\n";
    }
    LevelPack pack;
    std::string error;
    EXPECT_TRUE(CompileLevelText(text, "pieces.txt", pack, error)) << error;
    std::vector<uint8_t> bytes = EncodeLevelPack(pack);
    return std::string(bytes.begin(), bytes.end());
}

TEST(PlayPiecesTest, EachWorldShowsItsPiecesApart) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    std::vector<std::array<double, 3>> concretes;
    for (int world = 0; world < 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        const e2e::GameFolderCopy game("pieces", {{"packs/run/level.qmp", PiecesLevelPack(world)}});
        e2e::GameSession session;
        session.WriteRunStrConfig("packs\\run\\level.qmp");
        const std::string name = std::string(QM_TEST_OUTPUT) + "/play-pieces-world-" + std::to_string(world + 1);
        const std::string still = name + ".png", dig = name + "-dig.png", open = name + "-open.png";
        for (const std::string& shot : {still, dig, open}) fs::remove(shot);
        // The hero digs the brick to his left once the level has faded in; the second picture is
        // taken while the hole opens, the third when it stands open.
        session.shot = open;
        session.StartScript(game.path, "pieces",
                            "wait 3000\nshot " + still + "\nkey Z\nwait 250\nshot " + dig + "\nwait 1000\nshot " +
                                open + "\n");
        ASSERT_TRUE(session.Started());
        ASSERT_TRUE(session.WaitForShot()) << session.Errors();
        EXPECT_EQ(session.Close(), 0) << session.Errors();
        EXPECT_FALSE(session.ReportedLoadFailures()) << session.Errors();

        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(e2e::ReadPng(still, pixels, width, height) && width == 800 && height == 600);
        // Concrete, which cannot be dug, is told from both bricks by its value, and ice from the
        // brick it glazes; the false brick is the brick's very picture.
        const double concrete = MeanValue(pixels, kConcrete), brick = MeanValue(pixels, kBrick);
        EXPECT_GT(std::abs(concrete - brick), 20.0);
        EXPECT_GT(std::abs(concrete - MeanValue(pixels, kBlock2)), 20.0);
        EXPECT_GT(std::abs(MeanValue(pixels, kIce) - brick), 20.0);
        EXPECT_NEAR(MeanValue(pixels, kFalseBrick), brick, 1.0);
        // The light parts of the chasing monster stand out from the backdrop behind him.
        const std::vector<double> monster = Values(pixels, kChasingMonster);
        EXPECT_GT(Mean(monster.end() - monster.size() / 4, monster.end()) - MeanValue(pixels, kBesideTheMonster), 20.0);
        concretes.push_back(MeanColour(pixels, kConcrete));
    }
    // Each world's concrete is its own stone.
    for (size_t a = 0; a < concretes.size(); ++a)
        for (size_t b = a + 1; b < concretes.size(); ++b) {
            double d = 0;
            for (int i = 0; i < 3; ++i) d += std::abs(concretes[a][i] - concretes[b][i]);
            EXPECT_GT(d, 30.0) << "the concrete of worlds " << a + 1 << " and " << b + 1 << " looks alike";
        }
}

}  // namespace
