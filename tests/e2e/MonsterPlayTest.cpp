// The monsters of each world in the real game: a level of a chasing monster on a floor and a walker
// of each kind below it, drawn from the default data set, kept as a screenshot to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace {

namespace fs = std::filesystem;

std::string MonsterLevelPack(int world) {
    std::string text = "world " + std::to_string(world) + "\n";
    const std::string empty(40, '.');
    for (int r = 0; r < 30; ++r) {
        std::string row = empty;
        if (r == 6) row = ".....S.....0.........0.........X........";
        if (r == 7 || r == 10) row = std::string(40, '#');
        if (r == 9) row = ".......<........>.......{........}......";
        if (r == 8 || r == 9) row[3] = 'H';
        if (r == 7) row[3] = 'H';
        text += row + " " + empty + "\n";
    }
    LevelPack pack;
    std::string error;
    EXPECT_TRUE(CompileLevelText(text, "monsters.txt", pack, error)) << error;
    std::vector<uint8_t> bytes = EncodeLevelPack(pack);
    return std::string(bytes.begin(), bytes.end());
}

TEST(MonsterPlayTest, EachWorldsMonstersAppearAndStandInItsLevel) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    for (int world = 0; world < 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        std::string game = e2e::CopyGameFolder("monsters", {{"packs/run/level.qmp", MonsterLevelPack(world)}});
        e2e::GameSession session;
        session.WriteRunStrConfig("packs\\run\\level.qmp");
        session.Start(game, "monsters-world-" + std::to_string(world + 1) + ".png", 240);
        ASSERT_TRUE(session.Started());
        ASSERT_TRUE(session.WaitForShot()) << session.Errors();
        EXPECT_EQ(session.Close(), 0) << session.Errors();
        EXPECT_FALSE(session.ReportedLoadFailures()) << session.Errors();
        fs::remove_all(game);
    }
}

}  // namespace
