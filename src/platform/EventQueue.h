// The window system's event queue while the game waits outside its message loop, as in the logo
// and loading screens: events are gathered so that the window stays responsive and the input
// devices see them, and they stay queued for the message loop, except input, which a screen that
// was skipped with a key may drop.
#pragma once

namespace platform {

// Gathers what the window system has into the queue (nothing is taken out).
void PumpEvents();

// Drops the waiting keyboard, text, mouse, joystick, controller and touch events. Quit requests and
// window events (close, focus, minimise) stay queued.
void FlushInputEvents();

// True when a quit request or a close of a window waits in the queue.
bool CloseRequested();

}  // namespace platform
