/*
 * Runs a private Xvfb server, points the DISPLAY variable at it and drives the game's window there
 * through xdotool commands. Every xdotool process inherits DISPLAY, so an OwnDisplay has to be
 * ready before the window opens and before the helpers are called. Its destructor puts back an
 * earlier DISPLAY and ends the server.
 */
#include "XDisplay.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace e2e {

bool HaveXdotool() { return std::system("command -v xdotool Xvfb >/dev/null 2>&1") == 0; }

OwnDisplay::OwnDisplay(const std::string& folder) {
    const std::string numberFile = folder + "/display";
    std::string pid;
    // The shell prints the background server's process id into the pipe, while -displayfd 1 sends
    // the display number the server picked to the file.
    if (FILE* pipe = popen(("Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >" + numberFile +
                            " 2>/dev/null & echo $!").c_str(), "r")) {
        char buffer[32] = {};
        if (std::fgets(buffer, sizeof buffer, pipe)) pid = buffer;
        pclose(pipe);
    }
    pid_ = std::atoi(pid.c_str());
    // The number appears once the server is up; 200 tries, 100 ms apart, give it 20 seconds.
    for (int waited = 0; waited < 20000 && number_.empty(); waited += 100) {
        Wait(100);
        std::ifstream(numberFile) >> number_;
    }
    if (const char* display = std::getenv("DISPLAY")) previous_ = display;
    if (!number_.empty()) setenv("DISPLAY", (":" + number_).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
    if (!previous_.empty()) setenv("DISPLAY", previous_.c_str(), 1);
    if (pid_ > 0) kill(pid_, SIGTERM);
}

std::string Xdotool(const std::string& arguments) {
    std::string line;
    if (FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe)) line = buffer;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string FocusGameWindow() {
    const std::string window = Xdotool("search --sync --onlyvisible --name Glintrock");
    if (window.empty()) return window;
    Xdotool("mousemove --window " + window + " 400 300");
    Xdotool("windowfocus --sync " + window);
    return window;
}

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace e2e
