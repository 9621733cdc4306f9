/*
 * Runs one child game against a private settings folder that the constructor makes and the
 * destructor deletes. Start records the process in run and the picture's path in shot, and the
 * waiting, reading and closing methods work from those two fields, so they need an earlier Start.
 */
#include "GameSession.h"

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace e2e {

namespace fs = std::filesystem;

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

GameSession::GameSession() : home(MakeTempFolder("settings")) {}

GameSession::~GameSession() {
    // The game has to end before its folder is deleted. After an explicit Close the pid is -1 and
    // this step is skipped.
    if (run.pid > 0) Close();
    fs::remove_all(home);
}

std::string GameSession::SettingsFile(const std::string& name) const {
    return home + "/Brindlewick/Quarrymoss/" + name;
}

void GameSession::WriteConfig(const std::string& text) const {
    // An empty name yields the folder itself, which must exist because ofstream creates no
    // directories.
    fs::create_directories(SettingsFile(""));
    std::ofstream(SettingsFile("Config.ini"), std::ios::binary) << text;
}

void GameSession::WriteRunStrConfig(const std::string& pack) const {
    WriteConfig("[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\nDebugCheats=0\r\n"
                "RunStr=" + pack + "\r\n");
}

bool GameSession::ReportedLoadFailures() const {
    const std::string errors = Errors();
    return errors.find("Can't load") != std::string::npos || errors.find("can't load from") != std::string::npos;
}

void GameSession::Start(const std::string& gameFolder, const std::string& shotName, int frame,
                        const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env = extraEnv;
    if (!shotName.empty()) {
        shot = std::string(QM_TEST_OUTPUT) + "/" + shotName;
        // A picture left by an earlier run would satisfy WaitForShot at once.
        fs::remove(shot);
        env.push_back("QUARRYMOSS_SCREENSHOT=" + shot);
        env.push_back("QUARRYMOSS_SCREENSHOT_FRAME=" + std::to_string(frame));
    }
    run = StartGame(gameFolder, home, env);
}

bool GameSession::WaitForShot(int seconds) const { return !shot.empty() && WaitForFile(shot, seconds); }

bool GameSession::ReadShot(std::vector<uint32_t>& pixels) const {
    int width = 0, height = 0;
    return ReadPng(shot, pixels, width, height) && width == 800 && height == 600;
}

int GameSession::Close() {
    if (run.pid <= 0) return -1;
    kill(run.pid, SIGTERM);
    int status = WaitForExit(run, 60);
    // A later Close then returns -1 instead of signalling a pid that the system may have given to
    // another process.
    run.pid = -1;
    return status;
}

}  // namespace e2e
