/*
 * Prints the message to standard error first, then takes the first of three routes that applies:
 * the installed sink, a silent return when unattended, or SDL's error box, which blocks until it
 * is closed.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/Graphics.h"
#include "platform/SdlWindow.h"

namespace platform {

namespace {
std::function<void(const std::string&, const std::string&)> g_MessageSink;
}

// A flag other than "0" decides at once. Unset, empty or "0" leaves it to the display variables,
// where one non-empty value is enough to count as attended.
bool IsUnattended() {
    const char* flag = std::getenv("QUARRYMOSS_UNATTENDED");
    if (flag && *flag && std::string(flag) != "0") return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

void ShowMessageBox(const std::string& caption, const std::string& text, Window* owner) {
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    if (g_MessageSink) {
        g_MessageSink(caption, text);
        return;
    }
    // Tested after the sink, so that boxes are still recorded on a machine without a display.
    if (IsUnattended()) return;

    SDL_Window* sdlWindow = owner ? SdlWindowOf(*owner) : nullptr;
    // The game holds the mouse while it plays; give it back so the box can be clicked.
    SDL_SetRelativeMouseMode(SDL_FALSE);
    if (sdlWindow) SDL_SetWindowGrab(sdlWindow, SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), sdlWindow);
    SDL_ShowCursor(SDL_DISABLE);
}

void SetMessageSink(std::function<void(const std::string&, const std::string&)> sink) {
    g_MessageSink = std::move(sink);
}

}  // namespace platform
