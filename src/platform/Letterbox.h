// Where the scene goes in a drawable of another size: scaled to fit, centred, the aspect kept.
#pragma once

namespace platform {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

ScreenRect Letterbox(int sceneWidth, int sceneHeight, int drawableWidth, int drawableHeight);

}  // namespace platform
