// Window messages: the window system's events turned into the messages the game's window
// procedure handles.
#pragma once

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

// Sends an activation message, unless it repeats the last one sent.
void SendActivate(bool active, bool minimised);

// Forgets the last activation sent (a new window starts inactive).
void ResetActivation();

// Where the message loop takes its events from: the window system's queue, or a script in tests.
// Each event taken goes to the window procedure as the messages it stands for; `window` is the
// main window (null when there is none yet).
class EventSource {
public:
    virtual ~EventSource() = default;
    // Hands on the next waiting event; false when none waits.
    virtual bool DispatchNext(Window* window) = 0;
    // Waits for the next event and hands it on; false when none came.
    virtual bool WaitAndDispatch(Window* window) = 0;
};

// The window system's queue.
EventSource& WindowSystemEvents();

// The quit request: posted by the close handler, taken by the message loop.
void PostQuitMessage();
bool QuitPosted();
void ClearQuit();

}  // namespace platform
