/*
 * Plays a scripted list of commands as input events, spread over the calls made at each present.
 * The queue and the waiting state are static variables of the runner, so the file is read once and
 * each call goes on where the last one stopped. A call first lets go of the keys tapped by the
 * call before, then runs commands until one has posted input, a wait is still running or a log
 * text is not there yet. Waits, found log texts and screenshots do not end the call.
 */
#include "platform/TestScript.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/SyntheticEvents.h"
#include "platform/TestClock.h"

namespace platform {

namespace {

struct Command {
    std::string verb;
    std::string argument;
    int dx = 0, dy = 0;
};

std::deque<Command> Load(const char* path) {
    std::deque<Command> commands;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Command c;
        words >> c.verb;
        if (c.verb == "move")
            words >> c.dx >> c.dy;
        else
            std::getline(words >> std::ws, c.argument);
        commands.push_back(c);
    }
    return commands;
}

void Shot(RenderDevice& device, const std::string& path) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!device.ReadBack(pixels, width, height)) return;
    // Written under another name and then renamed, so that whoever waits for the path does not
    // find a half-written picture.
    std::string part = path + ".part";
    if (WritePng(part, pixels, width, height)) std::rename(part.c_str(), path.c_str());
}

// Where the log holds the text at or after `from`, or npos.
size_t FindInLog(const std::string& logPath, const std::string& text, size_t from) {
    // Binary mode keeps every byte as it is, so an offset found at one present still fits the log
    // at a later one, when it has grown.
    std::ifstream in(logPath, std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    return log.find(text, from);
}

// Without a window manager (a bare X server) nothing gives the window the focus that its input
// devices need: the script asks for it.
void KeepFocus() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS)) {
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
    }
}

}  // namespace

void RunTestScript(RenderDevice& device, const std::string& logPath) {
    static const char* path = std::getenv("QUARRYMOSS_SCRIPT");
    if (!path) return;
    KeepFocus();
    static std::deque<Command> commands = Load(path);
    static double notBefore = 0.0;
    static size_t logFrom = 0;  // where the next "log" looks from
    static std::vector<std::string> held;  // keys to let go at this present
    // The release comes ahead of the wait check below, so a tapped key is down for one present
    // even when a wait follows it.
    for (const std::string& key : held) PostKey(key, false);
    held.clear();
    while (!commands.empty()) {
        if (TestClockMs() < notBefore) return;
        if (commands.front().verb == "log") {
            const size_t at = FindInLog(logPath, commands.front().argument, logFrom);
            // The command stays at the front of the queue and is tried again at the next present.
            if (at == std::string::npos) return;
            // A text of 4 characters found at 100 moves the next search to 104, so the same text
            // asked for twice needs two entries.
            logFrom = at + commands.front().argument.size();
        }
        Command c = commands.front();
        commands.pop_front();
        if (c.verb == "wait") {
            notBefore = TestClockMs() + std::strtod(c.argument.c_str(), nullptr);
        } else if (c.verb == "key") {
            PostKey(c.argument, true);
            held.push_back(c.argument);
            return;
        } else if (c.verb == "hold" || c.verb == "letgo") {
            PostKey(c.argument, c.verb == "hold");
            return;
        } else if (c.verb == "type") {
            for (char letter : c.argument) {
                const std::string key(1, letter);
                PostKey(key, true);
                PostText(letter);
                PostKey(key, false);
            }
            return;
        } else if (c.verb == "move") {
            PostMouseMotion(c.dx, c.dy);
            return;
        } else if (c.verb == "press" || c.verb == "release") {
            PostMouseButton(c.verb == "press");
            return;
        } else if (c.verb == "shot") {
            Shot(device, c.argument);
        } else if (c.verb == "close") {
            PostCloseRequest();
            return;
        }
    }
}

}  // namespace platform
