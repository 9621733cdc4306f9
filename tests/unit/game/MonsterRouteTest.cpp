#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/SubStep.h"
#include "game/hero/HuntedPosition.h"
#include "game/monsters/MonsterSmart.h"

namespace {

constexpr int kStop = -1, kLeft = 0, kRight = 1, kUp = 2, kDown = 3;

class MonsterRouteTest : public Scenario {
protected:
    // The map in the level legend with '0' for the monster ('M' for one on a ladder) and 'S' for
    // the hero (both read as empty cells) and '(' for an open hole, which the layout without holes still holds as brick.
    // Returns the monster standing on its cell with the hero published on his.
    std::unique_ptr<MonsterSmart> Place(std::vector<std::string> map) {
        int monsterColumn = -1, monsterRow = -1;
        for (int r = 0; r < static_cast<int>(map.size()); ++r) {
            for (int c = 0; c < static_cast<int>(map[r].size()); ++c) {
                char& ch = map[r][c];
                if (ch == '0' || ch == 'M') monsterColumn = c, monsterRow = r, ch = ch == 'M' ? 'H' : '.';
                if (ch == 'S') g_HeroCol = c, g_HeroRow = r, ch = '.';
            }
        }
        LoadLevel(map);
        for (int i = 0; i < kGridCells; ++i)
            if (g_Level[i] == cell::HoleOpen) g_LevelBase[i] = cell::Brick;
        g_HeroX = g_HeroCol * 40 + 20;
        g_HeroY = g_HeroRow * 40;
        g_StepTime = 1.0;
        EXPECT_GE(monsterColumn, 0) << "no monster in the map";
        return std::make_unique<MonsterSmart>(monsterColumn, monsterRow, 0);
    }

    int Decide(const std::vector<std::string>& map) {
        auto monster = Place(map);
        monster->Think();
        return monster->direction;
    }
};

TEST_F(MonsterRouteTest, ItRunsAtAHeroItSeesInItsRowAndSearchesWhenAWallHidesHim) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        int direction;
    };
    const Case cases[] = {
        {"hero right in the open", {".0....S...", "##########"}, kRight},
        {"hero left in the open", {".S..H.0...", "##########"}, kLeft},
        {"across a hand bar", {".0.-..S...", "###.######"}, kRight},
        {"on the hero's own spot", {"..0.......", "##########"}, kStop},
        // Hidden by a false brick: it takes the ladder down on the right, away from him.
        {"false brick between", {"S...:0..H..@", "########H###", "############"}, kRight},
        {"concrete between, no way", {"S...@0.....@", "############"}, kStop},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) == "on the hero's own spot") {
            auto monster = Place(c.map);
            g_HeroCol = monster->column;
            g_HeroRow = monster->row;
            g_HeroX = monster->posx;
            monster->Think();
            EXPECT_EQ(monster->direction, c.direction) << c.what;
            continue;
        }
        EXPECT_EQ(Decide(c.map), c.direction) << c.what;
    }
}

TEST_F(MonsterRouteTest, UpwardItTakesTheNearestLadderToTheHerosRowAndTheRightOneOnATie) {
    // Hero three rows up; ladders two columns left and right reach his row: the right one.
    EXPECT_EQ(Decide({"@@@@@@@@@@@",
                      "....S......",
                      "###H###H###",
                      "...H...H...",
                      "...H.0.H...",
                      "###########"}),
              kRight);
    // Hero two rows up: the near ladder on the left climbs past him, the far one on the right
    // stops in his row, and the row level with him wins over the higher one.
    EXPECT_EQ(Decide({"@@@@@@@@@@@@@",
                      "...H.........",
                      "...H...S.....",
                      "...H..#####H#",
                      "...H0......H.",
                      "#############"}),
              kRight);
    // On its own ladder: up.
    EXPECT_EQ(Decide({"@@@@@@@", "..S....", "###H###", "...M...", "#######"}), kUp);
}

TEST_F(MonsterRouteTest, DownwardItTakesTheLowestRowNotBelowTheHeroAndNeverSeesHoles) {
    // Hero five rows lower: a drop two columns left lands level with him, a ladder one column
    // right reaches only two rows down. The drop.
    const std::vector<std::string> dropAndLadder = {
        "@@@@@@@@@@@@@@",
        "@@@@@@@@@@@@@@",
        "..@..0...@....",
        "....##H##.....",
        "......H.......",
        "......#.......",
        "..............",
        "............S.",
        "##############",
    };
    EXPECT_EQ(Decide(dropAndLadder), kLeft);
    // An open hole in the floor beside the monster is no way down for the search.
    std::vector<std::string> withHole = dropAndLadder;
    withHole[3][4] = '(';
    EXPECT_EQ(Decide(withHole), kLeft);
    // With the drop landing two rows below him it is out of the search's sight: the ladder.
    std::vector<std::string> deepDrop = dropAndLadder;
    deepDrop[7] = "............S.";
    deepDrop[8] = "###.##########";
    deepDrop.push_back("..............");
    deepDrop.push_back("##############");
    EXPECT_EQ(Decide(deepDrop), kRight);
    // Standing on a ladder's top with the hero below: down its own column.
    EXPECT_EQ(Decide({"@@@@@@@@@@@", "..@..0...@.", "...##H##...", ".....H.....", ".....H...S.", "###########"}),
              kDown);
}

TEST_F(MonsterRouteTest, WithTheHeroOutOfReachAboveItFallsBackToTheShortestDrop) {
    // No ladder up: of the drops on either side, the left one is shorter.
    EXPECT_EQ(Decide({"@@@@@@@@@@@",
                      "S.........@",
                      "@@@@@@@@@@@",
                      "@.........@",
                      "@....0....@",
                      "@..#####..@",
                      "@.........@",
                      "@##.......@",
                      "@.........@",
                      "@.........@",
                      "@@@@@@@@@@@"}),
              kLeft);
    // Two drops as near and as deep: the right one.
    EXPECT_EQ(Decide({"@@@@@@@@@", "S.......@", "@@@@@@@@@", "@...0...@", "@..###..@", "@.......@", "@@@@@@@@@"}),
              kRight);
}

// A ladder beside a wall offers a way off at every rung: the wall counts beside the rung itself,
// not one row lower. Kept as the game has always played it.
TEST_F(MonsterRouteTest, ALadderBesideAWallOffersEveryRungUpward) {
    auto monster = Place({"...........",
                          "..#H.......",
                          "..#H.......",
                          "..#H.......",
                          "..#M......S",
                          "###########"});
    g_HeroRow = 4;
    ASSERT_TRUE(monster->SearchUp(2));
    std::vector<int> rows;
    for (const PathCandidate& c : monster->upCandidates) rows.push_back(c.toRow);
    EXPECT_EQ(rows, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(monster->direction, kUp);
    EXPECT_EQ(monster->targetRow, 3);  // the shortest climb
}

TEST_F(MonsterRouteTest, AwayFromACellCentreItKeepsItsDirectionForThirtyUnits) {
    auto monster = Place({".0....S...", "##########"});
    monster->Think();
    ASSERT_EQ(monster->direction, kRight);
    g_HeroCol = 0;
    g_HeroX = 20;
    for (int i = 0; i < 29; ++i) {
        monster->posx = 70;  // off the cell's centre
        monster->Think();
        EXPECT_EQ(monster->direction, kRight) << "step " << i;
    }
    monster->posx = 70;
    monster->Think();
    EXPECT_EQ(monster->direction, kLeft);
}

}  // namespace
