// The real game starting: the logo screens, then the loading screen with the title, with the
// pictures read from the resource archives and from the disk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kConfig =
    "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\nDebugCheats=0\r\n";

// Both logos of the data set, shown at once (no fades) and briefly, so that every frame of the
// start is known: 1 the studio's logo, 2 its fade-out, 3 black, 4 the game's logo, 5, 6, then
// 7 the title alone, 8 the title with one mark at loading step 1.
constexpr const char* kQuickLogos =
    "[COMMON]\r\ncentered=1\r\n"
    "[Logo_1]\r\npath=menu/logo/studio.dds\r\nposition_X=400\r\nposition_Y=300\r\nsleep_sec=0.2\r\n"
    "[Logo_2]\r\npath=menu/logo/glintrock.dds\r\nposition_X=400\r\nposition_Y=300\r\nsleep_sec=0.2\r\nscreen=1\r\n";

struct Rgb {
    int r, g, b;
};

class LogoAndLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
        session.WriteConfig(kConfig);
    }
    void TearDown() override {
        if (!gameFolder.empty()) fs::remove_all(gameFolder);
    }

    std::string Log() const { return session.Log(); }

    // Starts the game in the folder with settings of its own, to keep the picture of the given
    // frame as the named screenshot.
    using Shot = std::unique_ptr<e2e::GameSession>;
    Shot StartShot(const std::string& folder, int frame, const std::string& name) {
        Shot shot = std::make_unique<e2e::GameSession>();
        shot->WriteConfig(kConfig);
        shot->Start(folder, name, frame);
        return shot;
    }
    // Waits for the screenshot, closes the game and reads the picture into `pixels`.
    void FinishShot(Shot& shot) {
        ASSERT_TRUE(shot->Started());
        bool taken = shot->WaitForShot();
        EXPECT_EQ(shot->Close(), 0);
        ASSERT_TRUE(taken) << shot->Errors();
        ASSERT_TRUE(shot->ReadShot(pixels));
    }

    Rgb At(int x, int y) const {
        uint32_t p = pixels[static_cast<size_t>(y) * 800 + x];
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }

    e2e::GameSession session;
    std::string gameFolder;
    std::vector<uint32_t> pixels;
};

TEST_F(LogoAndLoadingTest, StartShowsTheLogosThenTheTitleWithItsMarks) {
    gameFolder = e2e::CopyGameFolder("logos", {{"Data/Config/logo.ini", kQuickLogos}});

    // Three starts side by side, one frame kept from each.
    Shot studio = StartShot(gameFolder, 1, "start-studio-logo.png");
    Shot game = StartShot(gameFolder, 4, "start-game-logo.png");
    Shot title = StartShot(gameFolder, 8, "start-title-step-1.png");

    FinishShot(studio);
    Rgb flame = At(400, 260), corner = At(40, 40);
    EXPECT_GT(flame.r, 200);  // the candle's flame in the middle of the badge
    EXPECT_GT(flame.g, 150);
    EXPECT_LT(corner.r + corner.g + corner.b, 10);  // on black

    FinishShot(game);
    Rgb letter = At(270, 326);  // in the emerald "I"
    EXPECT_GT(letter.g, 120);
    EXPECT_GT(letter.g, letter.r + 40);
    EXPECT_LT(At(40, 40).g, 10);

    FinishShot(title);
    Rgb sky = At(400, 20), mark = At(344, 590), slot = At(356, 590);
    EXPECT_GT(sky.b, sky.r + 60);  // the title's sky
    EXPECT_GT(mark.g, 150);        // the first mark, green ...
    EXPECT_GT(mark.g, mark.r + 50);
    EXPECT_LT(slot.r + slot.g + slot.b, 200);  // ... and the slot still empty beside it
}

TEST_F(LogoAndLoadingTest, StartUpPicturesComeFromTheArchivesAndFromTheDisk) {
    // The data set as generated, with its own fading logos.
    session.Start(QM_GAME_DIR);
    ASSERT_TRUE(session.Started());
    for (int i = 0; i < 1200 && Log().find("data\\menu\\progress.dds Loaded   OK\n") == std::string::npos; ++i)
        usleep(50 * 1000);
    EXPECT_EQ(session.Close(), 0);

    std::string log = Log();
    struct Picture {
        const char* name;     // as the game asks for it
        const char* onDisk;   // where a loose copy would lie
        bool packed;
    };
    const Picture pictures[] = {
        {"data\\menu\\logo\\studio.dds", "Data/Menu/Logo/studio.dds", true},
        {"data\\menu\\logo\\glintrock.dds", "Data/Menu/Logo/glintrock.dds", false},
        {"data\\menu\\loading0_1.dds", "Data/Menu/loading0_1.dds", true},
        {"data\\menu\\loading3_2.dds", "Data/Menu/loading3_2.dds", false},
        {"data\\menu\\custom\\name.dds", "Data/Menu/Custom/name.dds", true},
        {"data\\menu\\progress.dds", "Data/Menu/progress.dds", true},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        EXPECT_NE(log.find(std::string(picture.name) + " Loaded   OK\n"), std::string::npos);
        EXPECT_EQ(fs::exists(std::string(QM_GAME_DIR) + "/" + picture.onDisk), !picture.packed);
    }
    EXPECT_TRUE(fs::exists(std::string(QM_GAME_DIR) + "/Data/data.arf"));
    EXPECT_TRUE(fs::exists(std::string(QM_GAME_DIR) + "/Data/customdata.arf"));
    EXPECT_EQ(log.find("Can't load"), std::string::npos);
}

TEST_F(LogoAndLoadingTest, ACloseDuringTheLogosEndsTheProgram) {
    // A logo that would stay for ten minutes.
    gameFolder = e2e::CopyGameFolder(
        "close", {{"Data/Config/logo.ini", "[Logo_1]\r\npath=menu/logo/studio.dds\r\nposition_X=400\r\n"
                                           "position_Y=300\r\nsleep_sec=600\r\n"}});
    session.Start(gameFolder, "start-logo-before-close.png", 1);
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForShot()) << session.Errors();
    EXPECT_EQ(session.Close(), 0);  // a close request while the logo is held
    EXPECT_NE(Log().find("\nFinished: "), std::string::npos);
}

}  // namespace
