/*
 * Builds each input event from a zeroed SDL_Event, so fields not set here read as 0, and pushes a
 * copy onto SDL's queue, where it waits until the program next takes events.
 */
#include "platform/SyntheticEvents.h"

#include <SDL.h>

namespace platform {

void PostKey(const std::string& name, bool down) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    // The scancode follows the current keyboard layout, so "W" can give a different place on
    // another layout.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

void PostText(char letter) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The zeroed bytes after the letter end the string; SDL text is UTF-8, so one byte can only
    // carry an ASCII character.
    event.text.text[0] = letter;
    SDL_PushEvent(&event);
}

void PostMouseMotion(int dx, int dy) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

void PostMouseButton(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void PostCloseRequest() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace platform
