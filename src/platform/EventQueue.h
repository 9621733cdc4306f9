// The window system's event queue while the game waits outside its message loop, as in the logo
// and loading screens: events are gathered so that the window stays responsive and the input
// devices see them, and they stay queued for the message loop, except input, which a screen that
// was skipped with a key may drop.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Gathers what the window system has into the queue (nothing is taken out).
void PumpEvents();

// Drops the waiting keyboard, text, mouse, joystick, controller and touch events. Quit requests and
// window events (close, focus, minimise) stay queued.
void FlushInputEvents();

// True when a quit request or a close of a window waits in the queue.
bool CloseRequested();

// Sleeps until the clock (platform/Clock.h) reaches `deadline`, gathering events at least every
// 10 ms meanwhile, so the wait ends within a few milliseconds of its deadline however long it is.
// `stop`, when given, is asked after each gathering: true ends the wait early, and the answer is
// then false. True when the deadline came (at once when it has passed).
bool SleepPumpingEvents(uint32_t deadline, const std::function<bool()>& stop = {});

}  // namespace platform
