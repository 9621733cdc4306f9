// The SDL events behind the window messages, for the platform layer (and its tests), which alone
// sees SDL's own types.
#pragma once

#include <SDL.h>

namespace platform {

class Window;

// Hands one SDL event to the window procedure as the messages it stands for.
// `window` is the main window (null when there is none yet).
void DispatchEvent(const SDL_Event& event, Window* window);

}  // namespace platform
