/*
 * Runs the game as a child process and gathers what it leaves behind. StartGame spawns it with its
 * own environment, working folder and output files, and the GameRun it returns goes to
 * WaitForExit, which collects the exit code. A pid of -1 marks a run with no process to wait for.
 * The other helpers wait for a file, read text or a PNG, and capture a shell command's output.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace e2e {

std::string MakeTempFolder(const std::string& name) {
    std::string pattern = "/tmp/qm-e2e-" + name + "-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer ending in a zero
    // byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data());
}

GameRun StartGame(const std::string& workFolder, const std::string& settingsHome,
                  const std::vector<std::string>& extraEnv) {
    GameRun run;
    run.stdoutFile = settingsHome + "/stdout.txt";
    run.stderrFile = settingsHome + "/stderr.txt";

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // The inherited value is dropped so that the child doesn't get two entries for the same
        // variable.
        if (entry.rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + settingsHome);
    for (const std::string& entry : extraEnv) env.push_back(entry);
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must stay unchanged until the spawn.
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applies to the child only. File actions run in the order added, so relative output paths
    // would be resolved inside workFolder.
    posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, run.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, run.stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* argv[] = {const_cast<char*>(QM_GAME_BINARY), nullptr};
    // posix_spawn returns an error number, not -1. With pid set to -1, WaitForExit returns at
    // once.
    if (posix_spawn(&run.pid, QM_GAME_BINARY, &actions, nullptr, argv, envp.data()) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

int WaitForExit(GameRun& run, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (run.pid > 0) {
        int status = 0;
        pid_t done = waitpid(run.pid, &status, WNOHANG);
        if (done == run.pid) {
            // The child has been reaped and its pid may be reused, so a later call must not wait
            // on it or kill it.
            run.pid = -1;
            // Death by a signal is reported the way a shell does: signal 11 gives 139.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(run.pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie remains.
            waitpid(run.pid, &status, 0);
            run.pid = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

bool WaitForFile(const std::string& path, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    struct stat info;
    while (std::chrono::steady_clock::now() < deadline) {
        // A file that exists but is still empty doesn't count.
        if (stat(path.c_str(), &info) == 0 && info.st_size > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

bool ReadPng(const std::string& path, std::vector<uint32_t>& argb, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_BGRA;  // bytes B, G, R, A: one little-endian ARGB word
    // Widened before multiplying so the product isn't cut to 32 bits. The row stride of 0 below
    // means rows packed without gaps, which matches this size.
    argb.assign(static_cast<size_t>(image.width) * image.height, 0);
    if (!png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace e2e
