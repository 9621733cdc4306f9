// Starts the real game as a child process in a folder of the test's choosing, with its own
// settings folder, and reads back what it left.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

struct GameRun {
    pid_t pid = -1;
    std::string stdoutFile;
    std::string stderrFile;
};

// A fresh temporary folder (removed by the caller).
std::string MakeTempFolder(const std::string& name);

// Starts the game with `workFolder` as its working folder and `settingsHome` as XDG_DATA_HOME,
// plus extra NAME=VALUE environment entries. Output goes to files in `settingsHome`.
GameRun StartGame(const std::string& workFolder, const std::string& settingsHome,
                  const std::vector<std::string>& extraEnv);

// Waits for the game to end; the exit status, or -1 when it did not end within the time.
int WaitForExit(GameRun& run, int seconds);

// Waits until the file exists and is not empty; false after the time.
bool WaitForFile(const std::string& path, int seconds);

std::string ReadText(const std::string& path);

// The output of a command (run through the shell; the test's own fixed commands only).
std::string CommandOutput(const std::string& command);

// Reads a PNG into ARGB words, top row first.
bool ReadPng(const std::string& path, std::vector<uint32_t>& argb, int& width, int& height);

}  // namespace e2e
