// The real game started straight into play through "RunStr": one level of each world drawn from
// the default data set, and a close in the middle of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "data/LevelPack.h"

namespace {

namespace fs = std::filesystem;

// The first level of the world's first normal pack, alone in a pack of its own.
std::string OneLevelPack(int world) {
    std::vector<fs::path> packs;
    for (const auto& entry : fs::directory_iterator(fs::path(QM_GAME_DIR) / "packs" / "standard"))
        if (entry.path().extension() == ".qmp") packs.push_back(entry.path());
    std::sort(packs.begin(), packs.end());
    for (const fs::path& path : packs) {
        std::string bytes = e2e::ReadText(path.string());
        LevelPack pack;
        if (!ParseLevelPack(std::vector<uint8_t>(bytes.begin(), bytes.end()), pack) || pack.empty() ||
            pack.front().world != world)
            continue;
        std::vector<uint8_t> one = EncodeLevelPack(LevelPack{pack.front()});
        return std::string(one.begin(), one.end());
    }
    ADD_FAILURE() << "no normal pack of world " << world;
    return {};
}

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour Average(const std::vector<uint32_t>& pixels) {
    Colour sum;
    for (uint32_t p : pixels) {
        sum.r += p >> 16 & 0xFF;
        sum.g += p >> 8 & 0xFF;
        sum.b += p & 0xFF;
    }
    double n = static_cast<double>(pixels.size());
    return {sum.r / n, sum.g / n, sum.b / n};
}

TEST(PlayStartTest, ARunStrStartDrawsTheLevelOfEachWorldAndClosesCleanly) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    std::vector<Colour> worlds;
    for (int world = 0; world < 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        std::string game = e2e::CopyGameFolder("runstr", {{"packs/run/level.qmp", OneLevelPack(world)}});
        e2e::GameSession session;
        session.WriteRunStrConfig("packs\\run\\level.qmp");
        // The level loads in the first frames, while the game's clock stands still, and then fades
        // in: the picture is taken after three seconds of the game's clock, however fast the frames.
        session.shot = std::string(QM_TEST_OUTPUT) + "/play-world-" + std::to_string(world + 1) + ".png";
        fs::remove(session.shot);
        session.StartScript(game, "shot", "wait 3000\nshot " + session.shot + "\n");
        ASSERT_TRUE(session.Started());
        ASSERT_TRUE(session.WaitForShot()) << session.Errors();
        EXPECT_EQ(session.Close(), 0) << session.Errors();

        // Nothing failed to load and the game ended as it should, its player data written.
        EXPECT_FALSE(session.ReportedLoadFailures()) << session.Errors();
        EXPECT_NE(session.Log().find("\nFinished: "), std::string::npos);
        std::string saved = e2e::ReadText(session.SettingsFile("data.ssp"));
        EXPECT_EQ(saved.substr(0, 2), "SS");

        std::vector<uint32_t> pixels;
        ASSERT_TRUE(session.ReadShot(pixels));
        Colour average = Average(pixels);
        EXPECT_GT(average.r + average.g + average.b, 60.0) << "the level is drawn, not a black screen";
        worlds.push_back(average);
        fs::remove_all(game);
    }
    // Each world has its own look.
    for (size_t a = 0; a < worlds.size(); ++a)
        for (size_t b = a + 1; b < worlds.size(); ++b) {
            double d = std::abs(worlds[a].r - worlds[b].r) + std::abs(worlds[a].g - worlds[b].g) +
                       std::abs(worlds[a].b - worlds[b].b);
            EXPECT_GT(d, 15.0) << "worlds " << a + 1 << " and " << b + 1 << " look alike";
        }
}

}  // namespace
