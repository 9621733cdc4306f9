// The text sources of the sound effects (".sfx") and the music (".song"), read into the
// descriptions the renderer plays. content/sounds/README.md and content/music/README.md describe
// the two formats.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A fault in a source, with "name:line: " in front of its message.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A setting that may glide: from `from` to `to` over `time` seconds (a negative time: over the
// voice's whole gate), then holding `to`. Unset it stays at `from`.
struct Ramp {
    double from = 0.0;
    double to = 0.0;
    double time = -1.0;
    bool glides = false;

    double Linear(double t, double gate) const;
    double Geometric(double t, double gate) const;  // for frequencies: even steps in pitch

private:
    double Progress(double t, double gate) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise, Fm };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
    double attack = 0.002;  // seconds, linear rise
    double decay = 0.0;     // seconds, fall to the sustain level
    double sustain = 1.0;   // level held until the gate ends
    double release = 0.02;  // seconds, fall to silence after the gate
};

// One step of a note line that sounds: its keys (MIDI numbers, several for a chord), where it
// starts and how many steps it is held, ties included.
struct NoteEvent {
    int start = 0;
    int length = 1;
    std::vector<double> keys;
    double velocity = 0.8;
};

// A note line ("C4 - E4 . x! G3+B3 ..."): its notes and its length in steps.
struct NoteLine {
    std::vector<NoteEvent> notes;
    int steps = 0;
};

// One sound generator: an oscillator or noise through a filter, shaped by an envelope.
struct Voice {
    int line = 0;  // where it starts in its source, for messages
    Wave wave = Wave::Sine;
    double duty = 0.5;     // pulse: the share of the period spent high
    double fmRatio = 1.0;  // fm: modulator frequency over carrier frequency
    Ramp fmIndex;          // fm: modulation depth
    double at = 0.0;       // seconds after the note (or the sound) starts
    double gate = -1.0;    // seconds held; negative: the note's own length
    Ramp pitch;            // Hz; when set the voice ignores the note's key
    bool hasPitch = false;
    Ramp bend;             // semitones added to the pitch
    double transpose = 0.0;
    double vibratoRate = 0.0, vibratoDepth = 0.0, vibratoDelay = 0.0;  // Hz, semitones, seconds
    double tremoloRate = 0.0, tremoloDepth = 0.0;                      // Hz, 0..1
    Envelope envelope;
    FilterType filter = FilterType::None;
    Ramp cutoff;  // Hz
    double resonance = 0.707;
    double level = 1.0;
    // Sound effects only: the voice is played once per note of this line, `noteTime` seconds a
    // step, instead of once at `pitch`.
    NoteLine notes;
    double noteTime = 0.0;
};

struct EffectSource {
    double length = 0.0;  // seconds
    bool loop = false;    // the end runs on into the start
    double echoDelay = 0.0, echoFeedback = 0.0;
    std::vector<Voice> voices;
};

struct Instrument {
    std::string name;
    double pan = 0.0;   // -1 left .. +1 right
    double send = 0.0;  // share sent to the reverb
    double gain = 1.0;
    std::vector<Voice> voices;
};

struct Lane {
    int sourceLine = 0;  // where it starts, for messages
    int instrument = 0;
    double stepsPerBeat = 4.0;
    NoteLine line;
};

struct Pattern {
    std::string name;
    int bars = 1;
    std::vector<Lane> lanes;
};

struct SongSource {
    double tempo = 120.0;  // beats per minute
    int beatsPerBar = 4;
    double stepsPerBeat = 4.0;
    double roomSize = 0.5, damping = 0.5;  // the reverb, 0..1
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<int> order;  // patterns, as played; the song loops back to the first

    double BarSeconds() const { return beatsPerBar * 60.0 / tempo; }
};

// `name` goes in front of every message. Both throw SourceError on any fault.
EffectSource ParseEffect(const std::string& text, const std::string& name);
SongSource ParseSong(const std::string& text, const std::string& name);

// "A4" -> 69, "C#3", "Bb2"; false for anything else.
bool ParseNoteName(const std::string& word, double& key);
double KeyFrequency(double key);
