// Motion trails: a sprite drawn with fading copies of itself at the places it passed.
#pragma once

#include <optional>
#include <vector>

#include "engine/SpriteRenderer.h"

// One place the sprite passed, with the drawing options of that moment.
struct TrailPoint {
    int x = 0;  // the position truncated toward zero
    int y = 0;
    double age = 0.0;  // time units
    bool mirror = false;
    bool centred = false;
    std::optional<CornerColours> cornerColours;
    std::optional<Rect> source;
    std::optional<Float2> scale;
    std::optional<Float2> pivot;
    float angle = 0.0f;
    bool bilinear = false;
    std::optional<CornerOffsets> offsets;
};

// Owned by the object that draws the trail. A point's alpha is maxAlpha - age / ageDivisor x
// alphaScale (a divisor of 0 means the points do not fade); a point whose alpha falls below 0 is
// dropped.
struct Trail {
    double maxAlpha = 0.0;
    double ageDivisor = 0.0;
    double alphaScale = 0.0;
    unsigned int maxPoints = 0;  // how many points are kept and drawn
    double minDistance = 0.0;    // a new point is added only once the sprite moved farther than this
    bool drawHead = false;       // also draw the sprite itself, over the trail
    int id = 0;
    std::vector<TrailPoint> points;  // oldest first
};
