// Message boxes. Every box is also written to standard error. When the game runs unattended
// (no display, or QUARRYMOSS_UNATTENDED set) a box does not wait for a click.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Window;

bool IsUnattended();

// Shows an error box with the caption and text over the window (or without owner).
void ShowMessageBox(const std::string& caption, const std::string& text, Window* owner);

// Tests record boxes instead of showing them; an empty function restores the real boxes.
void SetMessageSink(std::function<void(const std::string& caption, const std::string& text)> sink);

}  // namespace platform
