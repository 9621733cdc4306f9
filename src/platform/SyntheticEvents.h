// Input put on the window system's queue as if the player made it: the end-to-end test scripts
// drive the game with it, and tests of the screens that read the queue. It goes the way real input
// goes, to the input devices and to the window procedure.
#pragma once

#include <string>

namespace platform {

// A key by the window system's name for it ("Return", "Escape", "Down", "W", ...); a name that no
// key has posts a key without a code.
void PostKey(const std::string& name, bool down);
// One typed character.
void PostText(char letter);
void PostMouseMotion(int dx, int dy);
// The left mouse button.
void PostMouseButton(bool down);
// The close request the window system sends when the player closes the window.
void PostCloseRequest();

}  // namespace platform
