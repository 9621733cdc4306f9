// Window messages: SDL events turned into the messages the game's window procedure handles.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

class Window;

enum class Message {
    Activate,  // wParam: low word 1 active, 0 inactive; high word nonzero when minimised
    Close,
    KeyDown,   // wParam: virtual-key code (auto-repeat included)
    KeyUp,     // wParam: virtual-key code
    Char,      // wParam: one UTF-16 unit
};

using WindowProc = void (*)(Message message, uint32_t wParam);

constexpr uint32_t ActivateParam(bool active, bool minimised) {
    return (active ? 1u : 0u) | (minimised ? 0x10000u : 0u);
}

// The procedure that receives the main window's messages; null sends them nowhere.
void SetWindowProc(WindowProc proc);

// Hands one SDL event to the window procedure as the messages it stands for.
// `window` is the main window (null when there is none yet).
void DispatchEvent(const SDL_Event& event, Window* window);

// Sends an activation message, unless it repeats the last one sent.
void SendActivate(bool active, bool minimised);

// Forgets the last activation sent (a new window starts inactive).
void ResetActivation();

// Where the message loop takes its events from: SDL's queue, or a script in tests.
class EventSource {
public:
    virtual ~EventSource() = default;
    // The next event without waiting; false when none waits.
    virtual bool Poll(SDL_Event& event) = 0;
    // Waits for the next event; false when none came.
    virtual bool Wait(SDL_Event& event) = 0;
};

EventSource& SdlEvents();

// The quit request: posted by the close handler, taken by the message loop.
void PostQuitMessage();
bool QuitPosted();
void ClearQuit();

}  // namespace platform
