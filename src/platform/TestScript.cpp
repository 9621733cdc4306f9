#include "platform/TestScript.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/SyntheticEvents.h"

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
    std::string part = path + ".part";
    if (WritePng(part, pixels, width, height)) std::rename(part.c_str(), path.c_str());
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

void RunTestScript(RenderDevice& device) {
    static const char* path = std::getenv("QUARRYMOSS_SCRIPT");
    if (!path) return;
    KeepFocus();
    static std::deque<Command> commands = Load(path);
    static uint32_t notBefore = 0;
    static std::vector<std::string> held;  // keys to let go at this present
    for (const std::string& key : held) PostKey(key, false);
    held.clear();
    while (!commands.empty()) {
        if (static_cast<int32_t>(Milliseconds() - notBefore) < 0) return;
        Command c = commands.front();
        commands.pop_front();
        if (c.verb == "wait") {
            notBefore = Milliseconds() + static_cast<uint32_t>(std::strtoul(c.argument.c_str(), nullptr, 10));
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
