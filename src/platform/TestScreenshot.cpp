/*
 * Saves the back buffer as PNG when the environment asks for it, either once at a counted present
 * or each time a trigger file is found. The settings are read at the first call and kept, so later
 * changes to the environment have no effect.
 */
#include "platform/TestScreenshot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

void CaptureTestScreenshot(RenderDevice& device) {
    static const char* path = std::getenv("QUARRYMOSS_SCREENSHOT");
    static const long frame = [] {
        const char* text = std::getenv("QUARRYMOSS_SCREENSHOT_FRAME");
        return text ? std::strtol(text, nullptr, 10) : 10L;
    }();
    static const char* trigger = std::getenv("QUARRYMOSS_SCREENSHOT_TRIGGER");
    static long presents = 0;
    static bool taken = false;
    if (!path) return;
    if (trigger) {
        if (!std::filesystem::exists(trigger)) return;
        std::error_code ignored;
        // Removed before the picture is taken, so each creation of the file asks for one attempt.
        std::filesystem::remove(trigger, ignored);
    } else {
        // Counting starts at 1, so a frame number of 0 never matches.
        if (taken || ++presents != frame) return;
        taken = true;
    }

    // Written aside and renamed, so that a test waiting for the file never reads half of it.
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    const std::string part = std::string(path) + ".part";
    if (device.ReadBack(pixels, width, height) && WritePng(part, pixels, width, height))
        std::rename(part.c_str(), path);
}

}  // namespace platform
