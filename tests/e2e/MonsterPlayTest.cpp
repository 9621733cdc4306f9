// The monsters of each world in the default data set: on a level of two chasing monsters on a
// floor and a walker of each kind below it, the chasing monsters wait for the hero's first move
// and then come for him while the walkers walk, in the whole game on the null device; and the real
// game shows the level without a load failure, kept as a screenshot to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "NullGame.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"
#include "game/GameObject.h"
#include "game/hero/Hero.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChasingMonster = 1;

std::string MonsterLevelText(int world) {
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
    return text;
}

LevelPack MonsterLevel(int world) {
    LevelPack pack;
    std::string error;
    EXPECT_TRUE(CompileLevelText(MonsterLevelText(world), "monsters.txt", pack, error)) << error;
    return pack;
}

std::string MonsterLevelPack(int world) {
    std::vector<uint8_t> bytes = EncodeLevelPack(MonsterLevel(world));
    return std::string(bytes.begin(), bytes.end());
}

class MonsterMotionTest : public NullGameTest {
protected:
    std::vector<GameObject*> Monsters(bool chasing) {
        std::vector<GameObject*> found;
        for (const auto& monster : g_GameWorld.monsters)
            if ((monster->monsterKind == kChasingMonster) == chasing) found.push_back(monster.get());
        return found;
    }
    static std::vector<double> Xs(const std::vector<GameObject*>& monsters) {
        std::vector<double> xs;
        for (const GameObject* monster : monsters) xs.push_back(monster->posx);
        return xs;
    }
};

TEST_F(MonsterMotionTest, ChasingMonstersComeForTheHeroAfterHisFirstMoveAndWalkersWalk) {
    constexpr int kKeyDigLeft = 44;  // the shipped binding; a dig leaves the hero where he stands
    for (int world = 0; world < 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        GameData& data = menu->gameData;
        data.EasyPacks = {MonsterLevel(world)};
        data.EasyPackPaths.resize(1, data.EasyPackPaths.front());
        ASSERT_TRUE(StartGame(0, 0));
        ASSERT_EQ(g_WorldIndex, world);
        const std::vector<GameObject*> chasers = Monsters(true), walkers = Monsters(false);
        ASSERT_EQ(chasers.size(), 2u);
        ASSERT_EQ(walkers.size(), 4u);
        ASSERT_TRUE(RunUntil([] { return !g_GameWorld.hero->appearing; }, 600));
        ASSERT_TRUE(RunUntil([&] { return !chasers[0]->appearing && !chasers[1]->appearing; }, 600));

        // Until the hero acts the chasing monsters stand; the walkers walk all the same.
        const std::vector<double> chasersAtRest = Xs(chasers), walkersBefore = Xs(walkers);
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(Xs(chasers), chasersAtRest);
        const std::vector<double> walkersAfter = Xs(walkers);
        for (size_t i = 0; i < walkers.size(); ++i) EXPECT_GT(std::abs(walkersAfter[i] - walkersBefore[i]), 20.0) << i;

        // His first move sets them going toward him, from his right.
        Press(kKeyDigLeft);
        Frame();
        Release(kKeyDigLeft);
        const double heroX = g_GameWorld.hero->posx;
        for (int i = 0; i < 60; ++i) Frame();
        for (size_t i = 0; i < chasers.size(); ++i) {
            EXPECT_LT(chasers[i]->posx, chasersAtRest[i] - 20.0) << i;
            EXPECT_GT(chasers[i]->posx, heroX) << i;
        }
        EXPECT_EQ(g_GameWorld.hero->posx, heroX);

        g_GameInterface.Release();
        g_GameWorld.Release();
        g_LevelObject.ReleaseTextures();
        g_GameMode = 0;
        g_LevelLoad = 1;
    }
}

TEST(MonsterPlayTest, EachWorldsMonsterLevelRunsWithoutALoadFailureAndIsKeptAsAPicture) {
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
