/*
 * Keeps the SDL event queue moving during waits and looks in it for a close request.
 * CloseRequested only peeks, so the events stay for whoever handles them later.
 */
#include "platform/EventQueue.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/Clock.h"

namespace platform {

namespace {

// The longest single sleep, and so roughly how late a stop can be noticed.
constexpr int32_t kPumpMs = 10;

}  // namespace

void PumpEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PumpEvents();
}

void FlushInputEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    // Quit and window events lie outside both ranges, so a close request survives the flush.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);       // keys, typed text and the mouse
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERMOTION);  // joysticks, controllers and touch
}

bool CloseRequested() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event quit;
    if (SDL_PeepEvents(&quit, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
    // Without a buffer SDL only counts the matching events.
    int count = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    if (count <= 0) return false;
    std::vector<SDL_Event> windowEvents(static_cast<size_t>(count));
    count = SDL_PeepEvents(windowEvents.data(), count, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        if (windowEvents[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    return false;
}

bool SleepPumpingEvents(uint32_t deadline, const std::function<bool()>& stop) {
    for (;;) {
        // The clock wraps: what is left is the signed difference.
        int32_t left = static_cast<int32_t>(deadline - Milliseconds());
        // Deadline 5 with the clock at 0xFFFFFFFB leaves 10 ms. A deadline already reached returns
        // without pumping or asking stop.
        if (left <= 0) return true;
        Sleep(static_cast<uint32_t>(std::min(left, kPumpMs)));
        PumpEvents();
        // Asked after pumping, so that it sees events that came during the sleep.
        if (stop && stop()) return false;
    }
}

}  // namespace platform
