#include "BlockCompression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kTexels = 16;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// One block's pixels as the colour fit sees them: colour, how much its error counts (0: not at
// all) and whether it is to be the transparent index of a DXT1 block.
struct BlockPixels {
    std::array<Rgb, kTexels> colour;
    std::array<double, kTexels> weight{};
    std::array<bool, kTexels> transparent{};
    std::array<uint32_t, kTexels> alpha{};
};

uint16_t To565(const Rgb& c) {
    auto q = [](double v, int levels) {
        return static_cast<uint32_t>(std::clamp(std::lround(v * levels / 255.0), 0L, static_cast<long>(levels)));
    };
    return static_cast<uint16_t>(q(c.r, 31) << 11 | q(c.g, 63) << 5 | q(c.b, 31));
}

// The 8-bit channels of a 5:6:5 colour, widened by repeating the bits as the samplers do.
std::array<uint32_t, 3> Expand565(uint16_t c) {
    uint32_t r = c >> 11, g = c >> 5 & 0x3F, b = c & 0x1F;
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

// The palette a decoder makes of two end colours; three colours and transparent black when
// `threeColours` (DXT1 blocks whose first colour is not above the second).
std::array<std::array<uint32_t, 3>, 4> Palette(uint16_t c0, uint16_t c1, bool threeColours) {
    std::array<std::array<uint32_t, 3>, 4> p{Expand565(c0), Expand565(c1), {}, {}};
    for (int ch = 0; ch < 3; ++ch) {
        if (threeColours) {
            p[2][ch] = (p[0][ch] + p[1][ch]) / 2;
        } else {
            p[2][ch] = (2 * p[0][ch] + p[1][ch]) / 3;
            p[3][ch] = (p[0][ch] + 2 * p[1][ch]) / 3;
        }
    }
    return p;
}

struct ColourFit {
    uint16_t c0 = 0, c1 = 0;
    std::array<int, kTexels> index{};
    double error = std::numeric_limits<double>::infinity();
};

// Picks every pixel's nearest palette colour for the end colours and sums the weighted error.
ColourFit Evaluate(const BlockPixels& px, uint16_t c0, uint16_t c1, bool threeColours) {
    ColourFit fit;
    fit.c0 = c0;
    fit.c1 = c1;
    fit.error = 0;
    const auto palette = Palette(c0, c1, threeColours);
    const int choices = threeColours ? 3 : 4;
    for (int t = 0; t < kTexels; ++t) {
        if (px.transparent[t]) {
            fit.index[t] = 3;
            continue;
        }
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < choices; ++i) {
            double dr = px.colour[t].r - palette[i][0], dg = px.colour[t].g - palette[i][1],
                   db = px.colour[t].b - palette[i][2];
            double d = dr * dr + dg * dg + db * db;
            if (d < best) best = d, fit.index[t] = i;
        }
        fit.error += px.weight[t] * best;
    }
    return fit;
}

// The end colours that best fit the pixels for the indices they have now (least squares).
bool Refit(const BlockPixels& px, const ColourFit& fit, bool threeColours, Rgb& e0, Rgb& e1) {
    static constexpr double kFour[4] = {1.0, 0.0, 2.0 / 3.0, 1.0 / 3.0};
    static constexpr double kThree[4] = {1.0, 0.0, 0.5, 0.0};
    double aa = 0, ab = 0, bb = 0;
    Rgb ax, bx;
    for (int t = 0; t < kTexels; ++t) {
        if (px.transparent[t] || px.weight[t] == 0) continue;
        double a = (threeColours ? kThree : kFour)[fit.index[t]], b = 1.0 - a, w = px.weight[t];
        aa += w * a * a, ab += w * a * b, bb += w * b * b;
        ax.r += w * a * px.colour[t].r, ax.g += w * a * px.colour[t].g, ax.b += w * a * px.colour[t].b;
        bx.r += w * b * px.colour[t].r, bx.g += w * b * px.colour[t].g, bx.b += w * b * px.colour[t].b;
    }
    double det = aa * bb - ab * ab;
    if (std::fabs(det) < 1e-9) return false;
    auto solve = [&](double x, double y, double& v0, double& v1) {
        v0 = std::clamp((x * bb - y * ab) / det, 0.0, 255.0);
        v1 = std::clamp((y * aa - x * ab) / det, 0.0, 255.0);
    };
    solve(ax.r, bx.r, e0.r, e1.r);
    solve(ax.g, bx.g, e0.g, e1.g);
    solve(ax.b, bx.b, e0.b, e1.b);
    return true;
}

// Moves the end colours one 5:6:5 step at a time, a channel at a time, while that lowers the error.
// Rounding to 5:6:5 can make the two ends of a block of little contrast (a flat fill, a soft
// gradient) one and the same colour; a step or two apart, their blends come closer to the pixels.
ColourFit Polish(const BlockPixels& px, ColourFit best, bool threeColours) {
    static constexpr int kShift[3] = {11, 5, 0};
    static constexpr int kTop[3] = {31, 63, 31};
    for (int round = 0; round < 16 && best.error > 0; ++round) {
        ColourFit next = best;
        for (int end = 0; end < 2; ++end) {
            const uint16_t colour = end == 0 ? best.c0 : best.c1;
            for (int ch = 0; ch < 3; ++ch) {
                const int value = colour >> kShift[ch] & kTop[ch];
                for (int step : {-1, 1}) {
                    if (value + step < 0 || value + step > kTop[ch]) continue;
                    const auto moved = static_cast<uint16_t>((colour & ~(kTop[ch] << kShift[ch])) |
                                                             (value + step) << kShift[ch]);
                    ColourFit trial = end == 0 ? Evaluate(px, moved, best.c1, threeColours)
                                               : Evaluate(px, best.c0, moved, threeColours);
                    if (trial.error < next.error) next = trial;
                }
            }
        }
        if (next.error >= best.error) break;
        best = next;
    }
    return best;
}

// End colours along the principal axis of the pixels' colours, refined by least squares and then
// step by step.
ColourFit FitColours(const BlockPixels& px, bool threeColours) {
    double total = 0;
    Rgb mean;
    for (int t = 0; t < kTexels; ++t) {
        if (px.transparent[t]) continue;
        double w = px.weight[t];
        total += w;
        mean.r += w * px.colour[t].r, mean.g += w * px.colour[t].g, mean.b += w * px.colour[t].b;
    }
    if (total <= 0) return Evaluate(px, 0, 0, threeColours);
    mean.r /= total, mean.g /= total, mean.b /= total;

    double cov[3][3] = {};
    for (int t = 0; t < kTexels; ++t) {
        if (px.transparent[t]) continue;
        double d[3] = {px.colour[t].r - mean.r, px.colour[t].g - mean.g, px.colour[t].b - mean.b};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) cov[i][j] += px.weight[t] * d[i] * d[j];
    }
    double axis[3] = {1, 1, 1};
    for (int step = 0; step < 16; ++step) {
        double next[3];
        for (int i = 0; i < 3; ++i) next[i] = cov[i][0] * axis[0] + cov[i][1] * axis[1] + cov[i][2] * axis[2];
        double length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        if (length < 1e-12) break;
        for (int i = 0; i < 3; ++i) axis[i] = next[i] / length;
    }
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int t = 0; t < kTexels; ++t) {
        if (px.transparent[t] || px.weight[t] == 0) continue;
        double s = (px.colour[t].r - mean.r) * axis[0] + (px.colour[t].g - mean.g) * axis[1] +
                   (px.colour[t].b - mean.b) * axis[2];
        lo = std::min(lo, s), hi = std::max(hi, s);
    }
    Rgb e0{mean.r + hi * axis[0], mean.g + hi * axis[1], mean.b + hi * axis[2]};
    Rgb e1{mean.r + lo * axis[0], mean.g + lo * axis[1], mean.b + lo * axis[2]};

    ColourFit best = Evaluate(px, To565(e0), To565(e1), threeColours);
    for (int round = 0; round < 3 && best.error > 0; ++round) {
        if (!Refit(px, best, threeColours, e0, e1)) break;
        ColourFit next = Evaluate(px, To565(e0), To565(e1), threeColours);
        if (next.error >= best.error) break;
        best = next;
    }
    return Polish(px, best, threeColours);
}

void PutColourBlock(ColourFit fit, bool threeColours, uint8_t* out) {
    // Four-colour blocks need the first colour above the second, three-colour blocks not above.
    if (threeColours ? fit.c0 > fit.c1 : fit.c0 < fit.c1) {
        std::swap(fit.c0, fit.c1);
        for (int& i : fit.index)
            if (i < 2 || !threeColours) i ^= 1;
    }
    if (!threeColours && fit.c0 == fit.c1) fit.index.fill(0);
    uint32_t bits = 0;
    for (int t = 0; t < kTexels; ++t) bits |= static_cast<uint32_t>(fit.index[t]) << (2 * t);
    out[0] = static_cast<uint8_t>(fit.c0), out[1] = static_cast<uint8_t>(fit.c0 >> 8);
    out[2] = static_cast<uint8_t>(fit.c1), out[3] = static_cast<uint8_t>(fit.c1 >> 8);
    for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<uint8_t>(bits >> (8 * b));
}

struct AlphaFit {
    uint32_t a0 = 0, a1 = 0;
    std::array<int, kTexels> index{};
    uint32_t error = std::numeric_limits<uint32_t>::max();
};

AlphaFit EvaluateAlpha(const BlockPixels& px, uint32_t a0, uint32_t a1) {
    uint32_t levels[8] = {a0, a1};
    if (a0 > a1) {
        for (uint32_t i = 2; i < 8; ++i) levels[i] = ((8 - i) * a0 + (i - 1) * a1) / 7;
    } else {
        for (uint32_t i = 2; i < 6; ++i) levels[i] = ((6 - i) * a0 + (i - 1) * a1) / 5;
        levels[6] = 0;
        levels[7] = 255;
    }
    AlphaFit fit{a0, a1, {}, 0};
    for (int t = 0; t < kTexels; ++t) {
        uint32_t best = std::numeric_limits<uint32_t>::max();
        for (int i = 0; i < 8; ++i) {
            int d = static_cast<int>(px.alpha[t]) - static_cast<int>(levels[i]);
            uint32_t e = static_cast<uint32_t>(d * d);
            if (e < best) best = e, fit.index[t] = i;
        }
        fit.error += best;
    }
    return fit;
}

// The better of eight levels between the extremes and six levels between the extremes other
// than 0 and 255 (which that mode has besides).
void PutAlphaBlock(const BlockPixels& px, uint8_t* out) {
    uint32_t lo = 255, hi = 0, innerLo = 255, innerHi = 0;
    for (uint32_t a : px.alpha) {
        lo = std::min(lo, a), hi = std::max(hi, a);
        if (a != 0 && a != 255) innerLo = std::min(innerLo, a), innerHi = std::max(innerHi, a);
    }
    AlphaFit fit = EvaluateAlpha(px, hi, lo);
    if (innerLo <= innerHi && fit.error > 0) {
        AlphaFit six = EvaluateAlpha(px, innerLo, innerHi);
        if (six.error < fit.error) fit = six;
    }
    uint64_t bits = 0;
    for (int t = 0; t < kTexels; ++t) bits |= static_cast<uint64_t>(fit.index[t]) << (3 * t);
    out[0] = static_cast<uint8_t>(fit.a0), out[1] = static_cast<uint8_t>(fit.a1);
    for (int b = 0; b < 6; ++b) out[2 + b] = static_cast<uint8_t>(bits >> (8 * b));
}

BlockPixels ReadBlock(const Picture& picture, int bx, int by, bool dxt1) {
    BlockPixels px;
    for (int t = 0; t < kTexels; ++t) {
        int x = std::min(bx * 4 + t % 4, picture.width - 1), y = std::min(by * 4 + t / 4, picture.height - 1);
        uint32_t p = picture.argb[static_cast<size_t>(y) * picture.width + x];
        px.alpha[t] = p >> 24;
        px.colour[t] = {static_cast<double>(p >> 16 & 0xFF), static_cast<double>(p >> 8 & 0xFF),
                        static_cast<double>(p & 0xFF)};
        px.transparent[t] = dxt1 && px.alpha[t] < 128;
        // Straight colour under no alpha is never seen, and soft edges are seen less.
        px.weight[t] = dxt1 ? 1.0 : px.alpha[t] / 255.0;
    }
    return px;
}

std::vector<uint8_t> Compress(const Picture& picture, bool dxt1) {
    const int across = (picture.width + 3) / 4, down = (picture.height + 3) / 4;
    const size_t blockBytes = dxt1 ? 8 : 16;
    std::vector<uint8_t> out(static_cast<size_t>(across) * down * blockBytes);
    if (picture.width <= 0 || picture.height <= 0) return out;
    uint8_t* block = out.data();
    for (int by = 0; by < down; ++by) {
        for (int bx = 0; bx < across; ++bx, block += blockBytes) {
            BlockPixels px = ReadBlock(picture, bx, by, dxt1);
            if (dxt1) {
                bool threeColours = std::any_of(px.transparent.begin(), px.transparent.end(), [](bool t) { return t; });
                PutColourBlock(FitColours(px, threeColours), threeColours, block);
            } else {
                PutAlphaBlock(px, block);
                PutColourBlock(FitColours(px, false), false, block + 8);
            }
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> CompressDxt1(const Picture& picture) { return Compress(picture, true); }

std::vector<uint8_t> CompressDxt5(const Picture& picture) { return Compress(picture, false); }
