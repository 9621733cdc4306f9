/*
 * Owns one picture from construction to destruction and draws it at its current position. Draw can
 * first move that position toward the target by a share of the remaining distance.
 */
#include "ui/widgets/MenuSurface.h"

#include <cmath>

#include "engine/Timer.h"

namespace {

constexpr double kGlideSpeed = 4.0;

// One coordinate's step toward its target along the line, never past it.
void Step(double& value, double target, double distance, double dt) {
    if (value == target || distance == 0.0) return;
    bool below = value < target;
    // From (0, 0) to (30, 40) with dt 1, y gains 40 / 50 * 4 = 3.2. The distance for x is then
    // measured from the new y, giving about 2.53.
    value += (target - value) / distance * dt * kGlideSpeed;
    if (below != (value < target) || value == target) value = target;
}

}  // namespace

MenuSurface::MenuSurface(double x0, double y0, const std::string& file, const Rect* rect, bool isCentred)
    : x(x0), y(y0), targetX(x0), targetY(y0), startX(x0), startY(y0), centred(isCentred), path(file) {
    if (rect) source = *rect;
    LoadTexture(picture, path, rect);
}

MenuSurface::~MenuSurface() { ReleaseTexture(picture); }

void MenuSurface::UpdateColour() {
    // The alpha must lie in 0 to 255 to fit the top byte; its fraction is dropped.
    colour = static_cast<uint32_t>(static_cast<int>(alpha)) << 24 | red << 16 | green << 8 | blue;
}

void MenuSurface::Draw(double offsetX, double offsetY, bool glide) {
    drawn = true;
    if (glide) {
        double dt = g_InterfaceFrameTime;
        Step(y, targetY, std::hypot(targetX - x, targetY - y), dt);
        Step(x, targetX, std::hypot(targetX - x, targetY - y), dt);
    }
    DrawSprite(picture, x + offsetX, y + offsetY, false, centred, colour, nullptr, source ? &*source : nullptr);
}
