/*
 * Renders parsed effects and songs into finished samples. Both paths work alike: each note and
 * voice is rendered alone by RenderVoice and mixed in at its start frame, then echo or reverb is
 * added, and the mastering steps run last, since they measure and correct the whole mix. Sounds
 * that loop are first allowed to grow past their nominal length, and FoldTail then lays the excess
 * over the start. Seeds come from a counter local to each call, so the order in which voices are
 * rendered decides their noise.
 */
#include "SoundRender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Mastering.h"
#include "RoomEffects.h"
#include "VoiceRender.h"

namespace {

constexpr double kEdgeFadeIn = 0.002, kEdgeFadeOut = 0.008;  // seconds

size_t Frame(double seconds, double rate) { return static_cast<size_t>(std::lround(seconds * rate)); }

// Adds `voice` into `out` from `at`, times `gain`, growing `out` when `grow` and cutting the
// voice off at its end otherwise.
void MixIn(std::vector<float>& out, const std::vector<float>& voice, size_t at, float gain, bool grow) {
    if (grow && out.size() < at + voice.size()) out.resize(at + voice.size(), 0.0f);
    for (size_t i = 0; i < voice.size() && at + i < out.size(); ++i) out[at + i] += gain * voice[i];
}

// A different noise for every voice played, the same every run.
uint32_t NextSeed(uint32_t& counter) { return ++counter * 2654435761u; }

}  // namespace

std::vector<float> RenderEffect(const EffectSource& effect, double rate) {
    const size_t frames = Frame(effect.length, rate);
    std::vector<float> out(frames, 0.0f);
    uint32_t seeds = 0;
    for (const Voice& voice : effect.voices) {
        if (voice.notes.notes.empty()) {
            // A voice without a duration of its own sounds to the end of the effect: at 0.5 s in
            // an effect of 2 s its gate is 1.5 s.
            const double gate = voice.gate >= 0.0 ? voice.gate : std::max(0.0, effect.length - voice.at);
            // ParseEffect lets a voice without notes through only if it has its own pitch or is
            // noise, so no key frequency is given here.
            MixIn(out, RenderVoice(voice, 0.0, gate, 1.0, NextSeed(seeds), rate), Frame(voice.at, rate), 1.0f,
                  effect.loop);
            continue;
        }
        for (const NoteEvent& note : voice.notes.notes) {
            const double start = voice.at + note.start * voice.noteTime;
            for (double key : note.keys)
                MixIn(out,
                      RenderVoice(voice, KeyFrequency(key), note.length * voice.noteTime, note.velocity,
                                  NextSeed(seeds), rate),
                      Frame(start, rate), 1.0f, effect.loop);
        }
    }
    // With a delay of 0.25 s and a feedback of 0.5, ln(0.001) / ln(0.5) is about 10 repeats, so
    // the loop grows by about 2.5 s.
    if (effect.echoDelay > 0.0) {
        // A loop keeps its echoes until they have died away (1/1000), to lay them over its start.
        if (effect.loop && effect.echoFeedback > 0.0)
            out.resize(out.size() + Frame(effect.echoDelay * std::log(1e-3) / std::log(effect.echoFeedback), rate));
        AddEcho(out, rate, effect.echoDelay, effect.echoFeedback);
    }
    RemoveOffset(out, 1, rate);
    if (effect.loop) FoldTail(out, 1, frames);
    else FadeEdges(out, rate, kEdgeFadeIn, kEdgeFadeOut);

    const double loudness = HeardLoudness(out, rate), peak = Peak(out);
    // The smaller gain wins. A sound heard at -21 dB asks for 6 dB more, a factor of 2.0, but a
    // peak of 0.5 allows only 0.708 / 0.5 = 1.42. Silence is left alone, as it has no peak to
    // divide by.
    if (peak > 0.0) Scale(out, std::min(std::pow(10.0, (kEffectLoudness - loudness) / 20.0), kEffectPeak / peak));
    return out;
}

std::vector<float> RenderSong(const SongSource& song, double rate) {
    int bars = 0;
    for (int index : song.order) bars += song.patterns[index].bars;
    const size_t frames = Frame(bars * song.BarSeconds(), rate);
    std::vector<float> left(frames, 0.0f), right(frames, 0.0f), send(frames, 0.0f);

    uint32_t seeds = 0;
    double patternStart = 0.0;  // seconds
    for (int index : song.order) {
        const Pattern& pattern = song.patterns[index];
        for (const Lane& lane : pattern.lanes) {
            const Instrument& instrument = song.instruments[lane.instrument];
            const double stepSeconds = 60.0 / song.tempo / lane.stepsPerBeat;
            // ParseSong has checked that this product is whole but for a tiny error, which the
            // rounding removes.
            const int patternSteps = static_cast<int>(std::lround(pattern.bars * song.beatsPerBar * lane.stepsPerBeat));
            // Equal power across the field; the centre keeps its level on both sides.
            const double angle = (instrument.pan + 1.0) * std::numbers::pi / 4.0;
            // Pan -1 gives an angle of 0 and gains of 1.41 and 0; pan 0 gives 45 degrees, where
            // 0.707 * 1.414 makes 1 on both sides.
            const float leftGain = static_cast<float>(instrument.gain * std::cos(angle) * std::numbers::sqrt2);
            const float rightGain = static_cast<float>(instrument.gain * std::sin(angle) * std::numbers::sqrt2);
            const float sendGain = static_cast<float>(instrument.gain * instrument.send);
            // A lane shorter than its pattern repeats to fill it.
            for (int repeat = 0; repeat < patternSteps; repeat += lane.line.steps) {
                // A lane of 6 steps in a pattern of 16 starts at 0, 6 and 12. In the last round a
                // note at 3 falls on step 15 and is cut to one step, while a note at 4 would fall
                // on 16 and ends the loop; the break is right because starts rise along a line.
                for (const NoteEvent& note : lane.line.notes) {
                    const int step = repeat + note.start;
                    if (step >= patternSteps) break;
                    const double gate = std::min(note.length, patternSteps - step) * stepSeconds;
                    for (double key : note.keys) {
                        for (const Voice& voice : instrument.voices) {
                            const std::vector<float> samples =
                                RenderVoice(voice, KeyFrequency(key), gate, note.velocity, NextSeed(seeds), rate);
                            const size_t at = Frame(patternStart + step * stepSeconds + voice.at, rate);
                            // All three buffers grow with each voice, so a release may ring on
                            // past its pattern and past the end of the song.
                            MixIn(left, samples, at, leftGain, true);
                            MixIn(right, samples, at, rightGain, true);
                            MixIn(send, samples, at, sendGain, true);
                        }
                    }
                }
            }
        }
        // Kept in seconds and rounded only when a frame is needed, so rounding errors do not add
        // up over the song.
        patternStart += pattern.bars * song.BarSeconds();
    }

    // Room for the reverb to die away before its tail is laid over the start.
    const size_t length = std::max({left.size(), right.size(), send.size()}) + Frame(6.0, rate);
    // AddReverb walks all three buffers by the length of the send, so they must be equally long.
    left.resize(length, 0.0f), right.resize(length, 0.0f), send.resize(length, 0.0f);
    AddReverb(send, left, right, rate, song.roomSize, song.damping);

    std::vector<float> stereo(2 * length);
    for (size_t i = 0; i < length; ++i) stereo[2 * i] = left[i], stereo[2 * i + 1] = right[i];
    RemoveOffset(stereo, 2, rate);
    Scale(stereo, std::pow(10.0, (kSongLevel - MeanLevel(stereo)) / 20.0));
    LimitPeaks(stereo, 2, rate, kSongPeak);
    FoldTail(stereo, 2, frames);
    // The tail laid over the start may reach a little over the ceiling.
    const double peak = Peak(stereo);
    // One gain for the whole loop treats its end and its start alike, so the seam stays smooth.
    if (peak > kSongPeak) Scale(stereo, kSongPeak / peak);
    return stereo;
}
