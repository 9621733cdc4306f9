#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

void RemoveOffset(std::vector<float>& samples, int channels, double rate) {
    const double pole = 1.0 - 2.0 * std::numbers::pi * 10.0 / rate;
    for (int c = 0; c < channels; ++c) {
        double previousIn = 0.0, previousOut = 0.0;
        for (size_t i = c; i < samples.size(); i += channels) {
            const double out = samples[i] - previousIn + pole * previousOut;
            previousIn = samples[i];
            previousOut = out;
            samples[i] = static_cast<float>(out);
        }
    }
}

void FoldTail(std::vector<float>& samples, int channels, size_t frames) {
    const size_t length = frames * channels;
    if (length == 0) return;
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void FadeEdges(std::vector<float>& samples, double rate, double fadeIn, double fadeOut) {
    const size_t in = std::min(samples.size(), static_cast<size_t>(fadeIn * rate));
    const size_t out = std::min(samples.size(), static_cast<size_t>(fadeOut * rate));
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {

// A second-order filter section.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The ear's weighting: highs count a little more (a shelf of +4 dB above 1.5 kHz), the deepest
// lows not at all (a high-pass at 38 Hz).
Biquad HighShelf(double rate) {
    const double a = std::pow(10.0, 4.0 / 40.0), w = 2.0 * std::numbers::pi * 1500.0 / rate;
    const double cosw = std::cos(w), alpha = std::sin(w) / 2.0 * std::sqrt(2.0), root = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * cosw + root;
    return {a * ((a + 1) + (a - 1) * cosw + root) / a0, -2 * a * ((a - 1) + (a + 1) * cosw) / a0,
            a * ((a + 1) + (a - 1) * cosw - root) / a0, 2 * ((a - 1) - (a + 1) * cosw) / a0,
            ((a + 1) - (a - 1) * cosw - root) / a0};
}

Biquad HighPass(double rate) {
    const double w = 2.0 * std::numbers::pi * 38.0 / rate, cosw = std::cos(w), alpha = std::sin(w) / (2.0 * 0.5);
    const double a0 = 1 + alpha;
    return {(1 + cosw) / 2 / a0, -(1 + cosw) / a0, (1 + cosw) / 2 / a0, -2 * cosw / a0, (1 - alpha) / a0};
}

}  // namespace

double HeardLoudness(const std::vector<float>& samples, double rate) {
    Biquad shelf = HighShelf(rate), highPass = HighPass(rate);
    std::vector<double> power(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double weighted = highPass.Process(shelf.Process(samples[i]));
        power[i] = weighted * weighted;
    }
    // The mean power of every window of 100 ms (10 ms apart); a shorter sound is one window,
    // padded with silence, for a short sound is heard as softer.
    const size_t window = static_cast<size_t>(0.1 * rate), hop = static_cast<size_t>(0.01 * rate);
    double loudest = 0.0;
    for (size_t start = 0; start == 0 || start + window <= power.size(); start += hop) {
        double sum = 0.0;
        for (size_t i = start; i < std::min(start + window, power.size()); ++i) sum += power[i];
        loudest = std::max(loudest, sum / window);
    }
    return 10.0 * std::log10(std::max(loudest, 1e-12));
}

void LimitPeaks(std::vector<float>& samples, int channels, double rate, double ceiling) {
    const size_t frames = samples.size() / channels;
    const size_t ahead = std::max<size_t>(1, static_cast<size_t>(0.003 * rate));
    const double release = 1.0 / (0.08 * rate);
    // The gain each frame needs on its own.
    std::vector<double> need(frames);
    for (size_t f = 0; f < frames; ++f) {
        double peak = 0.0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, static_cast<double>(std::abs(samples[f * channels + c])));
        need[f] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // The smallest need of the frames just ahead (a sliding minimum), then its mean over the
    // same span, so that the gain has glided down by the time a peak comes.
    std::vector<double> lowest(frames);
    std::deque<size_t> window;
    for (size_t f = frames; f-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[f]) window.pop_back();
        window.push_back(f);
        if (window.front() > f + ahead) window.pop_front();
        lowest[f] = need[window.front()];
    }
    double sum = static_cast<double>(ahead), gain = 1.0;  // full gain before the start
    for (size_t f = 0; f < frames; ++f) {
        sum += lowest[f] - (f >= ahead ? lowest[f - ahead] : 1.0);
        const double target = sum / ahead;
        gain = target < gain ? target : gain + (target - gain) * release;
        for (int c = 0; c < channels; ++c) samples[f * channels + c] = static_cast<float>(samples[f * channels + c] * gain);
    }
}

double MeanLevel(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return 10.0 * std::log10(std::max(sum / std::max<size_t>(1, samples.size()), 1e-12));
}

double Peak(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

void Scale(std::vector<float>& samples, double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}
