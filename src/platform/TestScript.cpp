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

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

void PushText(char letter) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.text[0] = letter;
    SDL_PushEvent(&event);
}

void PushButton(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void Shot(RenderDevice& device, const std::string& path) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!device.ReadBack(pixels, width, height)) return;
    std::string part = path + ".part";
    if (WritePng(part, pixels, width, height)) std::rename(part.c_str(), path.c_str());
}

// Where the log holds the text at or after `from`, or npos.
size_t FindInLog(const std::string& logPath, const std::string& text, size_t from) {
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
    static std::vector<SDL_Keycode> held;  // keys to let go at this present
    for (SDL_Keycode key : held) PushKey(key, false);
    held.clear();
    while (!commands.empty()) {
        if (TestClockMs() < notBefore) return;
        if (commands.front().verb == "log") {
            const size_t at = FindInLog(logPath, commands.front().argument, logFrom);
            if (at == std::string::npos) return;
            logFrom = at + commands.front().argument.size();
        }
        Command c = commands.front();
        commands.pop_front();
        if (c.verb == "wait") {
            notBefore = TestClockMs() + std::strtod(c.argument.c_str(), nullptr);
        } else if (c.verb == "key") {
            SDL_Keycode key = SDL_GetKeyFromName(c.argument.c_str());
            PushKey(key, true);
            held.push_back(key);
            return;
        } else if (c.verb == "hold" || c.verb == "letgo") {
            PushKey(SDL_GetKeyFromName(c.argument.c_str()), c.verb == "hold");
            return;
        } else if (c.verb == "type") {
            for (char letter : c.argument) {
                SDL_Keycode key = SDL_GetKeyFromName(std::string(1, letter).c_str());
                PushKey(key, true);
                PushText(letter);
                PushKey(key, false);
            }
            return;
        } else if (c.verb == "move") {
            SDL_Event event{};
            event.type = SDL_MOUSEMOTION;
            event.motion.xrel = c.dx;
            event.motion.yrel = c.dy;
            SDL_PushEvent(&event);
            return;
        } else if (c.verb == "press" || c.verb == "release") {
            PushButton(c.verb == "press");
            return;
        } else if (c.verb == "shot") {
            Shot(device, c.argument);
        } else if (c.verb == "close") {
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
            return;
        }
    }
}

}  // namespace platform
