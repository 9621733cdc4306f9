// A display server of a test's own, for the driven tests, and keys and pointer moves sent to the
// game's window on it with xdotool, for those that need real X events.
#pragma once

#include <string>

namespace e2e {

bool HaveXdotool();

// A display server of the test's own: the game's window there keeps the focus, and the keys sent
// reach it, not one of the other tests' windows that run at the same time. The test's DISPLAY
// names it while it runs.
class OwnDisplay {
public:
    explicit OwnDisplay(const std::string& folder);
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    bool Ready() const { return !number_.empty(); }

private:
    int pid_ = 0;
    std::string number_;
    std::string previous_;
};

// Runs xdotool with the arguments; its first output line.
std::string Xdotool(const std::string& arguments);

// Waits until the game's window is shown, puts the pointer over it and gives it the focus (without
// a window manager the keys go to the window under the pointer); its id, empty when none showed.
std::string FocusGameWindow();

void Wait(int ms);

}  // namespace e2e
