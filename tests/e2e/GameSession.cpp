/*
 * Runs the game as a child process around one settings folder, which the constructor makes and the
 * destructor removes. Configuration and script files go in before the start; the environment then
 * tells the game where to put its clock and screenshot. The waiting methods poll the files the
 * game writes, and closing resets the process id, so that one session can start the game again on
 * the same settings.
 */
#include "GameSession.h"

#include <signal.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace e2e {

namespace fs = std::filesystem;

namespace {

// The -1 lies below a first count of 0, so a wait begun before the game has written its clock can
// end at present 0.
struct Clock {
    long presents = -1;
    double ms = 0.0;
};

// The clock as the game last wrote it; no presents yet while it has not.
Clock ReadClock(const std::string& file) {
    Clock clock;
    std::ifstream in(file);
    // A read that gets only the first number drops it too, so a half-written file counts as no
    // clock.
    if (!(in >> clock.presents >> clock.ms)) clock = {};
    return clock;
}

}  // namespace

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

GameSession::GameSession() : home(MakeTempFolder("settings")) {}

GameSession::~GameSession() {
    // The game has to be closed before its settings folder is deleted.
    if (run.pid > 0) Close();
    fs::remove_all(home);
}

std::string GameSession::SettingsFile(const std::string& name) const {
    return home + "/Brindlewick/Quarrymoss/" + name;
}

void GameSession::WriteConfig(const std::string& text) const {
    fs::create_directories(SettingsFile(""));
    std::ofstream(SettingsFile("Config.ini"), std::ios::binary) << text;
}

void GameSession::WriteRunStrConfig(const std::string& pack) const {
    WriteConfig("[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\nDebugCheats=0\r\n"
                "RunStr=" + pack + "\r\n");
}

bool GameSession::ReportedLoadFailures() const {
    // Failures are looked for in the error output, which is why this works with LoadingLog=0; both
    // spellings count.
    const std::string errors = Errors();
    return errors.find("Can't load") != std::string::npos || errors.find("can't load from") != std::string::npos;
}

void GameSession::Start(const std::string& gameFolder, const std::string& shotName, int frame,
                        const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env = extraEnv;
    env.push_back("QUARRYMOSS_CLOCK=" + home + "/clock");
    if (!shotName.empty()) {
        shot = shotName.front() == '/' ? shotName : std::string(QM_TEST_OUTPUT) + "/" + shotName;
        // A picture left by an earlier run would end WaitForShot at once.
        fs::remove(shot);
        env.push_back("QUARRYMOSS_SCREENSHOT=" + shot);
        env.push_back("QUARRYMOSS_SCREENSHOT_FRAME=" + std::to_string(frame));
    }
    run = StartGame(gameFolder, home, env);
}

void GameSession::StartScript(const std::string& gameFolder, const std::string& name, const std::string& script) {
    const std::string file = home + "/" + name + ".script";
    std::ofstream(file) << script;
    Start(gameFolder, {}, 10, {"QUARRYMOSS_SCRIPT=" + file});
}

// Both conditions must hold: from present 120 at 2000 ms, a call with 500 ms and 1 present returns
// at present 121 or later, once the clock shows 2500 ms.
bool GameSession::WaitGameTime(double ms, long presents) const {
    const std::string file = home + "/clock";
    const Clock start = ReadClock(file);
    Clock last = start;
    auto stalled = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const Clock now = ReadClock(file);
        if (now.presents >= start.presents + presents && now.ms >= start.ms + ms) return true;
        // Each change in the count renews the minute, so a slow game may take longer in total as
        // long as it keeps presenting.
        if (now.presents != last.presents) stalled = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        if (std::chrono::steady_clock::now() > stalled) return false;
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool GameSession::WaitForLog(const std::string& text, int count, int seconds) const {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(200))) {
        const std::string log = Log();
        int found = 0;
        // Counts from the start of the log, so lines written before the call count as well.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
        if (found >= count) return true;
    }
    return false;
}

bool GameSession::WaitForShot(int seconds) const { return !shot.empty() && WaitForFile(shot, seconds); }

bool GameSession::ReadShot(std::vector<uint32_t>& pixels) const {
    int width = 0, height = 0;
    return ReadPng(shot, pixels, width, height) && width == 800 && height == 600;
}

int GameSession::Close() {
    // kill() takes 0 or a negative id as a group of processes, so without a running game nothing
    // may be sent.
    if (run.pid <= 0) return -1;
    kill(run.pid, SIGTERM);
    int status = WaitForExit(run, 60);
    // Reset even when the wait timed out, so a second call, or the destructor, does not signal the
    // old id again.
    run.pid = -1;
    return status;
}

}  // namespace e2e
