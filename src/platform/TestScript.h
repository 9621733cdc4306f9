// Scripted input for the end-to-end tests: with QUARRYMOSS_SCRIPT naming a file, its commands are
// run one after another at the presents, as real SDL events put on the queue:
//   wait <ms>              the next command waits this long on the game's clock (TestClock.h), so
//                          a loaded machine's slow frames make the wait longer, not the game shorter
//   log <text>             the next command waits until the log holds the text, further on than
//                          where the previous "log" found its own
//   key <key name>         a press of the key (SDL's key names: Return, Escape, Down, W, ...),
//                          let go at the next present
//   hold <key> / letgo <key>  the key pressed until let go
//   type <letters>         one press and typed character for each letter
//   move <dx> <dy>         mouse motion
//   press / release        the left mouse button
//   shot <file>            the back buffer of this present, as PNG
//   close                  the window's close request
// Lines starting with '#' are skipped. The window is given the input focus whenever it lacks it.
#pragma once

#include <string>

namespace platform {

class RenderDevice;

// Called before every present, after the test clock's tick, with the path of the program's log.
void RunTestScript(RenderDevice& device, const std::string& logPath);

}  // namespace platform
