/*
 * Closes the sound output first, then the rest of SDL.
 */
#include "platform/Shutdown.h"

#include <SDL.h>

#include "platform/Audio.h"

namespace platform {

void Shutdown() {
    ShutdownAudio();
    SDL_Quit();
}

}  // namespace platform
