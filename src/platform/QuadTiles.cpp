#include "platform/QuadTiles.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far in texels a pixel's centre must lie from a texel's edge; the quad's length in texels may
// differ from its length in the scene by no more than kLengthSlack (the corners are floats).
constexpr double kCentreMargin = 1.0 / 32.0;
constexpr double kLengthSlack = 1.0 / 4096.0;

// True when one axis, from scene position p0 at texture coordinate c0 to p1 at c1, of a texture
// `side` texels long, runs at one texel a scene unit inside the texture with pixel centres (at
// whole numbers plus `centre`) well inside texels.
bool OneTexelAPixel(float p0, float p1, float c0, float c1, int side, float centre) {
    const double t0 = static_cast<double>(c0) * side, t1 = static_cast<double>(c1) * side;
    const double length = static_cast<double>(p1) - p0;
    if (length == 0.0 || std::abs(std::abs(t1 - t0) - std::abs(length)) > kLengthSlack || std::min(t0, t1) < 0.0 ||
        std::max(t0, t1) > side)
        return false;
    const double step = (t1 - t0) / length;  // texels a scene unit: 1 or -1, near enough
    double phase = t0 + step * (centre - p0);
    phase -= std::floor(phase);
    return phase >= kCentreMargin && phase <= 1.0 - kCentreMargin;
}

// The cuts along one axis, from scene position p0 at texture coordinate c0 to p1 at c1, of a
// texture `side` texels long, with pixel centres at whole numbers plus `centre`.
bool AxisCuts(float p0, float p1, float c0, float c1, int side, int tileSide, float centre,
              std::vector<TileCut>& cuts) {
    if (std::abs(static_cast<double>(p1) - p0) < 2.0 * tileSide || !OneTexelAPixel(p0, p1, c0, c1, side, centre))
        return false;
    const double t0 = static_cast<double>(c0) * side, t1 = static_cast<double>(c1) * side;
    const double step = (t1 - t0) / (static_cast<double>(p1) - p0);

    // The tiles' edges strictly between the ends, in the order from t0 to t1.
    std::vector<double> edges{t0};
    const int direction = t1 > t0 ? 1 : -1;
    for (int k = static_cast<int>(direction > 0 ? std::floor(t0 / tileSide) + 1 : std::ceil(t0 / tileSide) - 1);
         direction * (static_cast<double>(k) * tileSide - t1) < 0.0; k += direction)
        edges.push_back(static_cast<double>(k) * tileSide);
    edges.push_back(t1);

    cuts.clear();
    for (size_t i = 0; i < edges.size(); ++i) {
        const bool end = i + 1 == edges.size();
        const int tile = end ? -1 : static_cast<int>(std::min(edges[i], edges[i + 1]) / tileSide);
        if (i == 0)
            cuts.push_back({p0, c0, tile});
        else if (end)
            cuts.push_back({p1, c1, tile});
        else
            cuts.push_back({static_cast<float>(p0 + (edges[i] - t0) / step), static_cast<float>(edges[i] / side),
                            tile});
    }
    return true;
}

// A rectangle with sides along the axes, its texture coordinates running along its sides.
bool AlongAxes(const SpriteVertex q[4]) {
    const bool rectangle = q[0].y == q[1].y && q[2].y == q[3].y && q[1].x == q[2].x && q[3].x == q[0].x;
    const bool alongSides = q[0].u == q[3].u && q[1].u == q[2].u && q[0].v == q[1].v && q[2].v == q[3].v;
    return rectangle && alongSides;
}

}  // namespace

bool CutAlongTiles(const SpriteVertex q[4], int width, int height, int tileSide, PixelCentres centres,
                   TileCuts& cuts) {
    return AlongAxes(q) && AxisCuts(q[0].x, q[1].x, q[0].u, q[1].u, width, tileSide, centres.x, cuts.across) &&
           AxisCuts(q[0].y, q[3].y, q[0].v, q[3].v, height, tileSide, centres.y, cuts.down);
}

bool SamplesInside(const SpriteVertex q[4], int width, int height, PixelCentres centres) {
    return AlongAxes(q) && OneTexelAPixel(q[0].x, q[1].x, q[0].u, q[1].u, width, centres.x) &&
           OneTexelAPixel(q[0].y, q[3].y, q[0].v, q[3].v, height, centres.y);
}

CoordinateBounds BoundsOf(const SpriteVertex q[4]) {
    CoordinateBounds bounds{q[0].u, q[0].v, q[0].u, q[0].v};
    for (int i = 1; i < 4; ++i) {
        bounds.u0 = std::min(bounds.u0, q[i].u);
        bounds.u1 = std::max(bounds.u1, q[i].u);
        bounds.v0 = std::min(bounds.v0, q[i].v);
        bounds.v1 = std::max(bounds.v1, q[i].v);
    }
    return bounds;
}

void PieceCorners(const TileCuts& cuts, size_t i0, size_t i1, size_t j0, size_t j1, uint32_t color,
                  SpriteVertex corners[4]) {
    const TileCut& left = cuts.across[i0];
    const TileCut& right = cuts.across[i1];
    const TileCut& top = cuts.down[j0];
    const TileCut& bottom = cuts.down[j1];
    corners[0] = {left.position, top.position, 1.0f, color, left.coordinate, top.coordinate};
    corners[1] = {right.position, top.position, 1.0f, color, right.coordinate, top.coordinate};
    corners[2] = {right.position, bottom.position, 1.0f, color, right.coordinate, bottom.coordinate};
    corners[3] = {left.position, bottom.position, 1.0f, color, left.coordinate, bottom.coordinate};
}

}  // namespace platform
