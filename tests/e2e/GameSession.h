// One start of the real game under test: a settings folder of its own (with the player's
// "Config.ini" when the test gives one), the start in a game folder with an optional screenshot of
// one frame, the close request, and what the game left behind.
#pragma once

#include <string>
#include <vector>

#include "GameProcess.h"

namespace e2e {

// The tests that open the game's window need a display.
bool HaveDisplay();

class GameSession {
public:
    GameSession();
    // Ends a game that still runs and removes the settings folder.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A file of the settings folder.
    std::string SettingsFile(const std::string& name) const;
    void WriteConfig(const std::string& text) const;
    // A windowed start without vsync straight into play on the pack (a path below the game folder),
    // and the load failures it reported: none is the test's usual expectation.
    void WriteRunStrConfig(const std::string& pack) const;
    bool ReportedLoadFailures() const;

    // Starts the game in `gameFolder`. With a screenshot name, the picture of the given frame is
    // kept in the test output folder under that name (or at that path, when it is absolute). The
    // game writes its clock for WaitGameTime.
    void Start(const std::string& gameFolder, const std::string& shotName = {}, int frame = 10,
               const std::vector<std::string>& extraEnv = {});
    // Starts the game in `gameFolder` with the input script (platform/TestScript.h), kept in the
    // settings folder under the name.
    void StartScript(const std::string& gameFolder, const std::string& name, const std::string& script);
    bool Started() const { return run.pid > 0; }
    // Waits for the screenshot; false after the time.
    bool WaitForShot(int seconds = 120) const;
    // The screenshot as 800 x 600 ARGB words; false when it cannot be read or has another size.
    bool ReadShot(std::vector<uint32_t>& pixels) const;
    // Waits until the game's clock (platform/TestClock.h) has gone on by `ms` milliseconds and by
    // `presents` presents from now; false when the game stopped presenting for a minute.
    bool WaitGameTime(double ms, long presents = 1) const;
    // Waits until the log holds the text `count` times; false after the time.
    bool WaitForLog(const std::string& text, int count = 1, int seconds = 240) const;

    // A close request (as the window's close box sends); the exit status, -1 when the game did not
    // end within a minute.
    int Close();

    std::string Log() const { return ReadText(SettingsFile("Quarrymoss.log")); }
    std::string Errors() const { return ReadText(run.stderrFile); }

    std::string home;  // XDG_DATA_HOME of the game
    std::string shot;  // the screenshot's path, empty without one
    GameRun run;
};

}  // namespace e2e
