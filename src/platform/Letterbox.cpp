/*
 * Centres the scene in the drawable at the largest scale that keeps its proportions; a size of
 * zero or less gives a default rectangle.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenRect Letterbox(int sceneWidth, int sceneHeight, int drawableWidth, int drawableHeight) {
    if (sceneWidth <= 0 || sceneHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return {};
    // A 640x480 scene in 1920x1080 scales by min(3, 2.25) to 1440x1080 at x = 240.
    double scale = std::min(static_cast<double>(drawableWidth) / sceneWidth,
                            static_cast<double>(drawableHeight) / sceneHeight);
    int width = std::min(drawableWidth, static_cast<int>(std::lround(sceneWidth * scale)));
    int height = std::min(drawableHeight, static_cast<int>(std::lround(sceneHeight * scale)));
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

}  // namespace platform
