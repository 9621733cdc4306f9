// The SDL window behind a platform window, for the parts of the platform layer that talk to SDL.
#pragma once

#include <SDL.h>

namespace platform {

class Window;

// The SDL window, or null for a window without one (the null video system's).
SDL_Window* SdlWindowOf(Window& window);

}  // namespace platform
