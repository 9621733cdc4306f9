// The real game and what it keeps in the settings folder: the first-run copies, "data.ssp", and a
// start straight into play through "RunStr".
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "GameSession.h"
#include "platform/IniFile.h"

namespace {

namespace fs = std::filesystem;

// googletest builds a new fixture for each test, so the session, and with it the settings folder,
// is shared only by the starts within one test. That is how a second RunOnce meets what the first
// one left.
class GameDataStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    }

    std::string SettingsFile(const std::string& name) const { return session.SettingsFile(name); }
    void WriteConfig(const std::string& text) const { session.WriteConfig(text); }

    // Starts the game from the default data set, lets it draw a few frames and closes it.
    void RunOnce(const std::string& shotName) {
        session.Start(QM_GAME_DIR, shotName, 20);
        ASSERT_TRUE(session.Started());
        ASSERT_TRUE(session.WaitForShot()) << session.Errors();
        ASSERT_EQ(session.Close(), 0) << session.Errors();
    }

    e2e::GameSession session;
};

TEST_F(GameDataStartTest, AFirstStartMakesTheSettingsAndALaterStartKeepsThem) {
    RunOnce("gamedata-first-start.png");
    const std::string defaults = std::string(QM_GAME_DIR) + "/Data/Config/";
    EXPECT_EQ(e2e::ReadText(SettingsFile("Config.ini")), e2e::ReadText(defaults + "Config.ini"));
    EXPECT_EQ(e2e::ReadText(SettingsFile("Controls.ini")), e2e::ReadText(defaults + "Controls.ini"));
    std::string saved = e2e::ReadText(SettingsFile("data.ssp"));
    // The sum is 729 bytes. This is an ASSERT because substr below throws when its start lies past
    // the end of the string.
    ASSERT_GE(saved.size(), 20u + 20 * 5 + 1 + 604 + 4);
    // The explicit length 12 is needed since the literal holds zero bytes; without it the string
    // would end after "SS".
    EXPECT_EQ(saved.substr(0, 12), std::string("SS\0\0\x10\0\0\0\x0A\0\x01\x01", 12));
    int volume = platform::IniGetInt("CONFIG", "DefaultVolume", 50, SettingsFile("Config.ini"));
    // Plain char may be signed, so without the cast a byte above 127 would compare as a negative
    // number.
    EXPECT_EQ(static_cast<unsigned char>(saved[12]), volume);
    EXPECT_EQ(saved.substr(16, 4), std::string("\x64\0\0\0", 4));

    // The second start reads all three and writes back what it read.
    const std::string config = e2e::ReadText(SettingsFile("Config.ini"));
    const std::string controls = e2e::ReadText(SettingsFile("Controls.ini"));
    RunOnce("gamedata-second-start.png");
    EXPECT_EQ(e2e::ReadText(SettingsFile("Config.ini")), config);
    EXPECT_EQ(e2e::ReadText(SettingsFile("Controls.ini")), controls);
    EXPECT_EQ(e2e::ReadText(SettingsFile("data.ssp")), saved);
    EXPECT_FALSE(fs::exists(SettingsFile("data.ssp.bad")));
    EXPECT_FALSE(fs::exists(SettingsFile("data.ssp.tmp")));
}

TEST_F(GameDataStartTest, ARunStrStartSkipsTheLogoScreens) {
    // The logo pictures the data set shows, logged as they load.
    std::vector<std::string> logos;
    // A number with no path yields an empty string and is passed over, so gaps in the numbering
    // don't end the search.
    for (int i = 1; i <= 30; ++i) {
        std::string path = platform::IniGetString("Logo_" + std::to_string(i), "path", "",
                                                  std::string(QM_GAME_DIR) + "/data/config/logo.ini");
        if (!path.empty()) logos.push_back(path);
    }
    // Both starts share this text, so the RunStr line is their only difference in settings. The
    // checks on logos read the log.
    const std::string config = "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\n";

    WriteConfig(config);
    RunOnce("gamedata-menu-start.png");
    // Read before the second start, which logs to the same file.
    std::string menuLog = e2e::ReadText(SettingsFile("Quarrymoss.log"));

    WriteConfig(config + "RunStr=packs\\standard\\01-quarry.qmp\r\n");
    RunOnce("gamedata-runstr-start.png");
    std::string runLog = e2e::ReadText(SettingsFile("Quarrymoss.log"));
    // ReadText gives an empty string for a missing file, and an empty log would pass every "logo
    // not loaded" check below.
    EXPECT_NE(runLog.find("Finished: "), std::string::npos);

    // Looks for the bare file name: "a\b\logo.png" is sought as "logo.png Loaded   OK". With no
    // slash, npos + 1 wraps to 0 and the whole path is used.
    auto loaded = [](const std::string& log, const std::string& logo) {
        return log.find(logo.substr(logo.find_last_of("/\\") + 1) + " Loaded   OK") != std::string::npos;
    };
    bool menuShowsLogos = false;
    for (const std::string& logo : logos) menuShowsLogos |= loaded(menuLog, logo);
    // With no logo in the menu log, their absence from the other log would prove nothing.
    if (!menuShowsLogos) GTEST_SKIP() << "a menu start shows no logo screens to leave out";
    for (const std::string& logo : logos) {
        EXPECT_TRUE(loaded(menuLog, logo)) << logo;
        EXPECT_FALSE(loaded(runLog, logo)) << logo;
    }
}

TEST_F(GameDataStartTest, ARunStrThatNamesNoFileStartsInTheMenu) {
    // A device without end and a FIFO that nobody writes: the start neither grows nor waits.
    const std::string fifo = SettingsFile("pack.qmp");
    fs::create_directories(SettingsFile(""));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& runStr : {std::string("/dev/zero"), fifo}) {
        SCOPED_TRACE(runStr);
        WriteConfig("[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=0\r\nRunStr=" + runStr + "\r\n");
        RunOnce("gamedata-runstr-" + runStr.substr(runStr.rfind('/') + 1) + ".png");
        // The menu was built: its pointer is among the pictures it loaded.
        EXPECT_NE(session.Log().find("cursor.dds Loaded   OK"), std::string::npos) << session.Log();
    }
}

}  // namespace
