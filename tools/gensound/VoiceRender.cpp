/*
 * Turns one voice and one note into a mono run of samples. RenderVoice sizes its buffer from the
 * gate and the release, then takes each sample through oscillator, filter and envelope in that
 * order. Pitch, modulation depth, cutoff and tremolo are worked out once per block of samples and
 * held in between. Phases count cycles from 0 to 1, and a step is the share of a cycle passed in
 * one sample. All state lives inside the call, so equal arguments give equal samples.
 */
#include "VoiceRender.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kShortestAttack = 0.0005;  // seconds: no voice starts with a click
constexpr double kShortestRelease = 0.002;  // nor stops with one
constexpr int kControlStep = 16;            // samples between updates of pitch, cutoff and depth
constexpr double kTopOfBand = 0.45;         // the highest frequency made, in cycles a sample

double Cube(double x) { return x * x * x; }

// The envelope before the gate closes.
double HeldLevel(const Envelope& e, double attack, double t) {
    if (t < attack) return t / attack;
    const double sinceAttack = t - attack;
    // A cubed fall: with sustain 0.5, halfway through the decay gives 0.5 + 0.5 * 0.125 = 0.5625.
    // A decay of 0 never gets here, so nothing divides by it.
    if (sinceAttack < e.decay) return e.sustain + (1.0 - e.sustain) * Cube(1.0 - sinceAttack / e.decay);
    return e.sustain;
}

// Smooths the corners of the naive saw and pulse waves, which would otherwise alias.
double PolyBlep(double phase, double step) {
    // The correction reaches one step to either side of the jump: close to 1 just before it and -1
    // at it, so a saw passes through 0 instead of leaping from 1 to -1.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

// The state-variable filter in its trapezoidal form: stable while its cutoff moves.
class StateVariableFilter {
public:
    void Tune(double cutoff, double resonance, double rate) {
        // The upper limit keeps the tangent below its pole at half the sample rate.
        const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, kTopOfBand * rate) / rate);
        m_K = 1.0 / resonance;
        m_A1 = 1.0 / (1.0 + g * (g + m_K));
        m_A2 = g * m_A1;
        m_A3 = g * m_A2;
    }

    double Process(double x, FilterType type) {
        const double v3 = x - m_Ic2;
        const double v1 = m_A1 * m_Ic1 + m_A2 * v3;
        const double v2 = m_Ic2 + m_A2 * m_Ic1 + m_A3 * v3;
        // Both integrator states carry over to the next sample, so each voice needs a filter of
        // its own, tuned before its first sample.
        m_Ic1 = 2.0 * v1 - m_Ic1;
        m_Ic2 = 2.0 * v2 - m_Ic2;
        switch (type) {
            case FilterType::Lowpass: return v2;
            case FilterType::Highpass: return x - m_K * v1 - v2;
            case FilterType::Bandpass: return v1;
            case FilterType::None: break;
        }
        return x;
    }

private:
    double m_K = 1.0, m_A1 = 0.0, m_A2 = 0.0, m_A3 = 0.0;
    double m_Ic1 = 0.0, m_Ic2 = 0.0;
};

}  // namespace

std::vector<float> RenderVoice(const Voice& voice, double frequency, double gate, double velocity,
                               uint32_t seed, double rate) {
    const Envelope& envelope = voice.envelope;
    const double attack = std::max(envelope.attack, kShortestAttack);
    const double release = std::max(envelope.release, kShortestRelease);
    if (voice.gate >= 0.0) gate = voice.gate;
    // A voice that has died away before its gate closes ends there.
    const double heldFor = envelope.sustain > 0.0 ? gate : std::min(gate, attack + envelope.decay);
    // A gate of 0.5 and a release of 0.25 seconds at 44100 Hz make 33075 samples.
    std::vector<float> out(static_cast<size_t>(std::ceil((heldFor + release) * rate)));

    // The release starts from the level reached when the gate closes, even in mid-attack: an
    // attack of 0.002 cut at 0.001 seconds falls from 0.5.
    const double gateLevel = HeldLevel(envelope, attack, gate);
    double phase = 0.0, modulatorPhase = 0.0;
    // The shifts below would keep a state of zero at zero for good, hence the set bit.
    uint32_t noise = seed | 1u;
    double step = 0.0, fmIndex = 0.0, amplitude = 0.0;
    StateVariableFilter filter;

    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Sample 0 takes this branch, which sets the step and amplitude and tunes the filter
        // before their first use.
        if (i % kControlStep == 0) {
            double semitones = voice.transpose + voice.bend.Linear(t, gate);
            if (voice.vibratoDepth > 0.0 && t >= voice.vibratoDelay)
                semitones += voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * (t - voice.vibratoDelay));
            const double base = voice.hasPitch ? voice.pitch.Geometric(t, gate) : frequency;
            // Twelve semitones double the step: 441 Hz at a rate of 44100 is 0.01, an octave up
            // 0.02.
            step = std::min(base * std::exp2(semitones / 12.0) / rate, kTopOfBand);
            if (voice.wave == Wave::Fm) {
                // The sidebands reach about (index + 1) modulator frequencies above the carrier;
                // those past the top of the band would fold back as harsh, unrelated tones.
                const double highestIndex = (kTopOfBand - step) / (step * voice.fmRatio) - 1.0;
                // With a step of 0.05 and a ratio of 2 the limit is 0.4 / 0.1 - 1 = 3. A carrier
                // at the top of the band gets 0, a plain sine.
                fmIndex = std::clamp(voice.fmIndex.Linear(t, gate), 0.0, std::max(0.0, highestIndex));
            }
            if (voice.filter != FilterType::None)
                filter.Tune(voice.cutoff.Geometric(t, gate), voice.resonance, rate);
            amplitude = voice.level * velocity;
            if (voice.tremoloDepth > 0.0)
                amplitude *= 1.0 - voice.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * voice.tremoloRate * t));
        }

        double sample = 0.0;
        switch (voice.wave) {
            case Wave::Sine: sample = std::sin(kTwoPi * phase); break;
            case Wave::Triangle: sample = 1.0 - 4.0 * std::abs(Wrap(phase + 0.25) - 0.5); break;
            case Wave::Saw: sample = 2.0 * phase - 1.0 - PolyBlep(phase, step); break;
            case Wave::Square:
            case Wave::Pulse: {
                const double duty = voice.wave == Wave::Square ? 0.5 : voice.duty;
                // One correction sits on the rise at phase 0, the other on the fall at `duty`. The
                // last term removes the constant offset: a duty of 0.25 swings between 1.5 and
                // -0.5, which averages 0.
                sample = (phase < duty ? 1.0 : -1.0) + PolyBlep(phase, step) -
                         PolyBlep(Wrap(phase + 1.0 - duty), step) - (2.0 * duty - 1.0);
                break;
            }
            case Wave::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                sample = noise / 2147483648.0 - 1.0;
                break;
            case Wave::Fm:
                sample = std::sin(kTwoPi * phase + fmIndex * std::sin(kTwoPi * modulatorPhase));
                modulatorPhase = Wrap(modulatorPhase + step * voice.fmRatio);
                break;
        }
        phase = Wrap(phase + step);
        if (voice.filter != FilterType::None) sample = filter.Process(sample, voice.filter);

        // The cube leaves an eighth of the gate level halfway through the release.
        const double level = t < gate ? HeldLevel(envelope, attack, t)
                                      : gateLevel * Cube(std::max(0.0, 1.0 - (t - gate) / release));
        out[i] = static_cast<float>(sample * amplitude * level);
    }
    return out;
}
