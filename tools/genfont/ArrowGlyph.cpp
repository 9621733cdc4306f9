/*
 * Draws a solid triangle pointing left or right as an antialiased glyph, testing a grid of sample
 * points in every pixel and storing the share that falls inside as its coverage.
 */
#include "ArrowGlyph.h"

#include <algorithm>

namespace {

constexpr int kSamples = 4;  // per pixel and axis

// Whether (x, y) lies inside the triangle a b c (either winding).
bool Inside(double x, double y, const double a[2], const double b[2], const double c[2]) {
    auto side = [&](const double p[2], const double q[2]) { return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]); };
    const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    // The left and right arrows wind in opposite directions, so three signs of either kind will
    // do; zero, a point on an edge, counts as inside.
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

}  // namespace

GlyphBitmap ArrowGlyph(bool pointsRight, int width, int height, int advance, int capHeight) {
    GlyphBitmap glyph;
    glyph.width = width;
    glyph.height = height;
    // Centres the arrow in its advance; one wider than the advance gets a negative left.
    glyph.left = (advance - width) / 2;
    glyph.top = capHeight / 2 + height / 2;
    glyph.advance = advance;
    glyph.coverage.assign(static_cast<size_t>(width) * height, 0);
    const double back = pointsRight ? 0.0 : width, tip = pointsRight ? width : 0.0;
    const double a[2] = {back, 0.0}, b[2] = {tip, height / 2.0}, c[2] = {back, static_cast<double>(height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += Inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, a, b, c) ? 1 : 0;
            // Of 16 samples, 8 hits give 8 * 255 / 16 = 127 and 16 give 255.
            glyph.coverage[static_cast<size_t>(y) * width + x] =
                static_cast<uint8_t>(std::min(255, hits * 255 / (kSamples * kSamples)));
        }
    return glyph;
}
