/*
 * Finds the SDL window by its id; id 0 gives null.
 */
#include "platform/SdlWindow.h"

#include "platform/Graphics.h"

namespace platform {

SDL_Window* SdlWindowOf(Window& window) {
    uint32_t id = window.Id();
    return id ? SDL_GetWindowFromID(id) : nullptr;
}

}  // namespace platform
