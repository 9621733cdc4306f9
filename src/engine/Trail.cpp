/*
 * Each call records the sprite's position if it has moved far enough, draws the stored points with
 * an alpha that falls with age, drops the faded ones and ages the rest by dt. The points stay in
 * the caller's Trail between calls. Optional settings are copied into a point and turned back into
 * pointers for drawing, so a stored point does not depend on the caller's pointers.
 */
#include "engine/Trail.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename T>
const T* OrNull(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

template <typename T>
std::optional<T> Kept(const T* value) {
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace

void SpriteRenderer::DrawTrail(const Texture& texture, Trail* trail, double x, double y, double dt, bool mirror,
                               bool centred, uint32_t colour, const CornerColours* cornerColours, const Rect* source,
                               const Float2* scale, const Float2* pivot, float angle, bool bilinear,
                               const CornerOffsets* offsets) {
    if (!trail) return;
    std::vector<TrailPoint>& points = trail->points;

    double distance = 0.0;
    if (!points.empty()) distance = std::hypot(x - points.back().x, y - points.back().y);
    // The comparison is strict: with minDistance 5, a sprite exactly 5 away from the newest point
    // adds nothing.
    if (points.empty() || distance > trail->minDistance) {
        points.push_back({static_cast<int>(x), static_cast<int>(y), 0.0, mirror, centred, Kept(cornerColours),
                          Kept(source), Kept(scale), Kept(pivot), angle, bilinear, Kept(offsets)});
    }

    // Newest first, so the older points lie over the newer ones.
    size_t count = std::min<size_t>(trail->maxPoints, points.size());
    // Counting down keeps the indices still to be visited valid when a point is erased.
    for (size_t i = count; i-- > 0;) {
        const TrailPoint& point = points[i];
        double fade = trail->ageDivisor != 0.0 ? point.age / trail->ageDivisor * trail->alphaScale : 0.0;
        // Truncation comes before the test: maxAlpha 100 with a fade of 100.5 gives zero and is
        // still drawn, while a fade of 101 gives -1 and drops the point.
        double alpha = std::trunc(trail->maxAlpha - fade);
        if (alpha < 0.0) {
            points.erase(points.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        DrawSprite(texture, point.x, point.y, point.mirror, point.centred, ColourWithAlpha(0xFFFFFF, alpha),
                   OrNull(point.cornerColours), OrNull(point.source), OrNull(point.scale), OrNull(point.pivot),
                   point.angle, point.bilinear, OrNull(point.offsets));
    }
    while (points.size() > trail->maxPoints) points.erase(points.begin());

    if (trail->drawHead) {
        DrawSprite(texture, x, y, mirror, centred, colour, cornerColours, source, scale, pivot, angle, bilinear,
                   offsets);
    }
    for (TrailPoint& point : points) point.age += dt;
}
