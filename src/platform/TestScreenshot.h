// Screenshots for the end-to-end tests: with QUARRYMOSS_SCREENSHOT set to a file name, the back
// buffer of the present numbered QUARRYMOSS_SCREENSHOT_FRAME (default 10) is written there as PNG
// (whole at once: it appears under that name only when complete); with
// QUARRYMOSS_SCREENSHOT_TRIGGER set to another file name, the back buffer of each present at which
// that file exists instead (the file is removed as the picture is taken), so that a test driving
// the game can say when, as often as it likes.
#pragma once

namespace platform {

class RenderDevice;

// Called before every present.
void CaptureTestScreenshot(RenderDevice& device);

}  // namespace platform
