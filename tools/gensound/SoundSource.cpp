/*
 * Reads the text sources of effects and songs into their structures and computes the pitches and
 * glides these describe. SplitLines cuts the text into numbered lines of words; ParseEffect and
 * ParseSong give each line a Words reader, choose by its first word, let the smaller readers take
 * what they need and refuse leftovers with End. Lines apply to the voice, instrument or pattern
 * opened last, so their order matters. Rules that need the whole source are checked after the last
 * line, and a broken rule throws a SourceError that names the source.
 */
#include "SoundSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

// How far the glide has come, 0 to 1. A negative time means that it lasts as long as the gate:
// with a gate of 2 s, t = 0.5 gives 0.25. Past the span it stays at 1.
double Ramp::Progress(double t, double gate) const {
    const double span = time >= 0.0 ? time : gate;
    // A glide that takes no time has already arrived; this also keeps the division below from a
    // zero span.
    if (span <= 0.0) return 1.0;
    return std::clamp(t / span, 0.0, 1.0);
}

double Ramp::Linear(double t, double gate) const {
    if (!glides) return from;
    return from + (to - from) * Progress(t, gate);
}

// Equal times give equal ratios, as the ear hears pitch: from 200 to 800 Hz the halfway point is
// 400, not 500. Both ends must be above zero, which holds for the frequencies ReadRamp reads.
double Ramp::Geometric(double t, double gate) const {
    if (!glides) return from;
    return from * std::pow(to / from, Progress(t, gate));
}

// Reads a capital letter, an optional # or b and an octave from -1 to 9. "A4" gives 12 * 5 + 9 =
// 69, "F#4" gives 66, and "Cb4" gives 59, the same key as "B3". `key` is written only on success.
bool ParseNoteName(const std::string& word, double& key) {
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return false;
    int semitone = kSteps[word[0] - 'A'];
    size_t at = 1;
    if (word[at] == '#') ++semitone, ++at;
    else if (word[at] == 'b') --semitone, ++at;
    int octave = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data() + at, end, octave);
    // The octave must run to the end of the word, so "C4x" fails, and so does "C#", where no
    // digits are left to read.
    if (error != std::errc() || stop != end || octave < -1 || octave > 9) return false;
    key = 12.0 * (octave + 1) + semitone;
    return true;
}

// Key 69 is A4 at 440 Hz, and 12 keys double the frequency: key 81 gives 880 Hz, key 60 about
// 261.6 Hz.
double KeyFrequency(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

namespace {

struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

// Blank lines and lines with only a comment are dropped but still counted, so the numbers in error
// messages match the source text.
std::vector<SourceLine> SplitLines(const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A comment starts with a word that starts with '#' ("F#4" is a note).
        for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                line.resize(at);
                break;
            }
        }
        std::istringstream words(line);
        SourceLine entry{number, {}};
        for (std::string word; words >> word;) entry.words.push_back(word);
        if (!entry.words.empty()) lines.push_back(std::move(entry));
    }
    return lines;
}

// The words of one source line, read from left to right.
class Words {
public:
    // Keeps references only, so the line and the name must outlive the reader.
    Words(const SourceLine& line, const std::string& name) : m_Line(line), m_Name(name) {}

    bool Done() const { return m_Next >= m_Line.words.size(); }
    int LineNumber() const { return m_Line.number; }

    // Moves on only when the word matches, which lets callers probe for optional words such as
    // "to" or "after" without losing what is there.
    bool Take(const char* word) {
        if (Done() || m_Line.words[m_Next] != word) return false;
        ++m_Next;
        return true;
    }

    std::string Word(const std::string& what) {
        if (Done()) Fail("expected " + what);
        return m_Line.words[m_Next++];
    }

    // The whole word must be a finite number: "12ms" is refused for what is left over, and "inf"
    // and "nan", which from_chars accepts, by isfinite.
    double Number(const std::string& what) {
        const std::string word = Word(what);
        double value = 0.0;
        auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || stop != word.data() + word.size() || !std::isfinite(value))
            Fail("expected " + what + ", not \"" + word + "\"");
        return value;
    }

    double Number(const std::string& what, double lowest, double highest) {
        const double value = Number(what);
        if (value < lowest || value > highest) {
            std::ostringstream message;
            message << what << " must lie within " << lowest << " .. " << highest;
            Fail(message.str());
        }
        return value;
    }

    // Accepts "4" and "4.0" but not "4.5". The range is checked first, so the cast to int cannot
    // overflow.
    int Count(const std::string& what, int lowest, int highest) {
        const double value = Number(what, lowest, highest);
        if (value != std::floor(value)) Fail(what + " must be a whole number");
        return static_cast<int>(value);
    }

    // Hz, or a note name.
    double Frequency(const std::string& what) {
        double key = 0.0;
        // The note name is tried first, and the word is consumed only if it is one. The range of 1
        // to 20000 below applies to plain numbers alone.
        if (!Done() && ParseNoteName(m_Line.words[m_Next], key)) {
            ++m_Next;
            return KeyFrequency(key);
        }
        return Number(what, 1.0, 20000.0);
    }

    void End() {
        if (!Done()) Fail("unexpected \"" + m_Line.words[m_Next] + "\"");
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw SourceError(m_Name + ":" + std::to_string(m_Line.number) + ": " + message);
    }

private:
    const SourceLine& m_Line;
    const std::string& m_Name;
    size_t m_Next = 0;
};

const double kLongest = 600.0;  // seconds: no setting of a sound lasts longer

// Reads "800 to 200 in 0.3": a value, then an optional target and an optional glide time. Without
// "to" the ramp holds its first value. When `frequency` is set, `lowest` and `highest` are not
// used and Frequency applies its own range.
Ramp ReadRamp(Words& words, const std::string& what, bool frequency, double lowest, double highest) {
    Ramp ramp;
    ramp.from = frequency ? words.Frequency(what) : words.Number(what, lowest, highest);
    ramp.to = ramp.from;
    if (words.Take("to")) {
        ramp.to = frequency ? words.Frequency(what) : words.Number(what, lowest, highest);
        ramp.glides = true;
    }
    if (words.Take("in")) ramp.time = words.Number("a glide time", 0.0, kLongest);
    return ramp;
}

// One step word: a note ("C4"), a chord ("C4+E4+G4") or a hit ("x"), with "!" for a strong and
// "?" for a soft one.
NoteEvent ReadStep(Words& words, std::string word) {
    NoteEvent note;
    // The mark stands at the end of the word and counts for the whole chord: "C4+E4!" plays both
    // notes at 1.0. It has to come off first, or the last note name would not parse.
    if (word.back() == '!' || word.back() == '?') {
        note.velocity = word.back() == '!' ? 1.0 : 0.5;
        word.pop_back();
    }
    if (word == "x") {
        // A hit has no pitch of its own and is played as key 60, which is C4.
        note.keys.push_back(60.0);
        return note;
    }
    std::istringstream parts(word);
    for (std::string part; std::getline(parts, part, '+');) {
        double key = 0.0;
        if (!ParseNoteName(part, key)) words.Fail("\"" + part + "\" is no note, rest (.) or tie (-)");
        note.keys.push_back(key);
    }
    // Reached with no keys when the word was only a mark, such as "!".
    if (note.keys.empty()) words.Fail("\"" + word + "\" is no note");
    return note;
}

// A whole number of steps, "12".
bool ParseCount(const std::string& text, int& count) {
    // Leftover characters, zero and counts above 100000 are refused. `count` may have been
    // overwritten even when the result is false.
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && stop == text.data() + text.size() && count >= 1 && count <= 100000;
}

// Appends the step words up to the end of the line, or up to `stop`, to `line`. A bar line "|"
// must fall where a bar of `barSteps` steps ends (0: anywhere).
void ReadNoteLine(Words& words, NoteLine& line, const char* stop, int barSteps) {
    while (!words.Done()) {
        if (stop && words.Take(stop)) return;
        const std::string word = words.Word("a step");
        if (word == "|") {
            // The steps are counted from the start of the lane, across all the source lines that
            // continue it. With 16 steps a bar, a bar line passes after 16 or 32 steps and fails
            // after 18.
            if (barSteps > 0 && line.steps % barSteps != 0)
                words.Fail("a bar line after " + std::to_string(line.steps) + " steps, in the middle of a bar of " +
                           std::to_string(barSteps));
            continue;
        }
        int rests = 0;
        if (word == ".") {
            ++line.steps;
        } else if (word[0] == '.' && ParseCount(word.substr(1), rests)) {
            // ".12" rests for twelve steps. A word like ".x" fails ParseCount and goes on to
            // ReadStep, which refuses it.
            line.steps += rests;
        } else if (word == "-") {
            // The last note must end exactly where the line now stands. In "C4 - . -" the first
            // tie passes, but after the rest the line is at step 3 while the note ended at 2, so
            // the second is refused. This needs a new note to start out one step long.
            if (line.notes.empty() || line.notes.back().start + line.notes.back().length != line.steps)
                words.Fail("a tie (-) must follow a note");
            ++line.notes.back().length;
            ++line.steps;
        } else {
            NoteEvent note = ReadStep(words, word);
            // The note takes the count before it is raised, so the starts in a line always rise;
            // RenderSong relies on that when it stops at the first note past the pattern.
            note.start = line.steps++;
            line.notes.push_back(std::move(note));
        }
    }
    // The words ran out before the stop word was found.
    if (stop) words.Fail(std::string("expected \"") + stop + "\"");
}

// Reads the wave and the numbers that belong to it, such as "pulse 0.25" or "fm 2 5 to 0". The
// other settings follow on lines of their own. The line number is kept because ParseEffect can
// judge the voice only once all of them are read.
Voice ReadVoiceLine(Words& words) {
    Voice voice;
    voice.line = words.LineNumber();
    const std::string wave = words.Word("a wave");
    if (wave == "sine") voice.wave = Wave::Sine;
    else if (wave == "triangle") voice.wave = Wave::Triangle;
    else if (wave == "square") voice.wave = Wave::Square;
    else if (wave == "saw") voice.wave = Wave::Saw;
    else if (wave == "noise") voice.wave = Wave::Noise;
    else if (wave == "pulse") {
        voice.wave = Wave::Pulse;
        voice.duty = words.Number("a duty", 0.01, 0.99);
    } else if (wave == "fm") {
        voice.wave = Wave::Fm;
        voice.fmRatio = words.Number("a ratio", 0.01, 64.0);
        voice.fmIndex = ReadRamp(words, "an index", false, 0.0, 100.0);
    } else {
        words.Fail("unknown wave \"" + wave + "\"");
    }
    return voice;
}

// A setting of the voice being described; false when `key` is none.
bool ReadVoiceSetting(Words& words, const std::string& key, Voice& voice, bool effect) {
    if (key == "at") {
        voice.at = words.Number("a start", 0.0, kLongest);
    } else if (key == "for") {
        voice.gate = words.Number("a duration", 0.0, kLongest);
    } else if (key == "pitch") {
        // The two zeros are unused limits, since a frequency brings its own range.
        voice.pitch = ReadRamp(words, "a pitch", true, 0.0, 0.0);
        voice.hasPitch = true;
    } else if (key == "bend") {
        voice.bend = ReadRamp(words, "semitones", false, -96.0, 96.0);
    } else if (key == "transpose") {
        voice.transpose = words.Number("semitones", -96.0, 96.0);
    } else if (key == "vibrato") {
        voice.vibratoRate = words.Number("a rate", 0.0, 100.0);
        voice.vibratoDepth = words.Number("a depth", 0.0, 24.0);
        if (words.Take("after")) voice.vibratoDelay = words.Number("a delay", 0.0, kLongest);
    } else if (key == "tremolo") {
        voice.tremoloRate = words.Number("a rate", 0.0, 100.0);
        voice.tremoloDepth = words.Number("a depth", 0.0, 1.0);
    } else if (key == "env") {
        voice.envelope.attack = words.Number("an attack", 0.0, kLongest);
        voice.envelope.decay = words.Number("a decay", 0.0, kLongest);
        voice.envelope.sustain = words.Number("a sustain level", 0.0, 1.0);
        voice.envelope.release = words.Number("a release", 0.0, kLongest);
    } else if (key == "filter") {
        const std::string type = words.Word("a filter type");
        if (type == "lowpass") voice.filter = FilterType::Lowpass;
        else if (type == "highpass") voice.filter = FilterType::Highpass;
        else if (type == "bandpass") voice.filter = FilterType::Bandpass;
        else words.Fail("unknown filter \"" + type + "\"");
        voice.cutoff = ReadRamp(words, "a cutoff", true, 0.0, 0.0);
        if (words.Take("q")) voice.resonance = words.Number("a resonance", 0.1, 30.0);
    } else if (key == "level") {
        voice.level = words.Number("a level", 0.0, 10.0);
    } else if (key == "notes" && effect) {
        // Starts from an empty line, so a second "notes" replaces the first instead of continuing
        // it.
        voice.notes = NoteLine();
        // Reads "notes C4 . E4 every 0.1": steps up to "every", then the seconds each step lasts.
        // Bar lines may stand anywhere here.
        ReadNoteLine(words, voice.notes, "every", 0);
        voice.noteTime = words.Number("a step time", 0.001, 10.0);
    } else {
        // Nothing after the key has been consumed, and the caller reports the key as unknown. In a
        // song "notes" ends here too, because its notes come from the lanes.
        return false;
    }
    return true;
}

const char* const kSongKeywords[] = {"tempo", "beats", "grid", "reverb", "instrument", "voice", "pattern", "song"};

// ParseSong tests its keywords before it looks for a lane, so a lane line of an instrument named
// "tempo" would be read as a setting.
bool IsSongKeyword(const std::string& word) {
    return std::find(std::begin(kSongKeywords), std::end(kSongKeywords), word) != std::end(kSongKeywords);
}

}  // namespace

EffectSource ParseEffect(const std::string& text, const std::string& name) {
    EffectSource effect;
    for (const SourceLine& line : SplitLines(text)) {
        Words words(line, name);
        const std::string key = words.Word("a setting");
        if (key == "length") {
            effect.length = words.Number("a length", 0.001, kLongest);
        } else if (key == "loop") {
            effect.loop = true;
        } else if (key == "echo") {
            effect.echoDelay = words.Number("a delay", 0.001, 10.0);
            // The limit below 1 makes the echoes die away and keeps the length RenderEffect works
            // out from the logarithm positive.
            effect.echoFeedback = words.Number("a feedback", 0.0, 0.95);
        } else if (key == "voice") {
            effect.voices.push_back(ReadVoiceLine(words));
        } else if (effect.voices.empty() || !ReadVoiceSetting(words, key, effect.voices.back(), true)) {
            words.Fail("unknown setting \"" + key + "\"");
        }
        words.End();
    }
    if (effect.length <= 0.0) throw SourceError(name + ": no length");
    if (effect.voices.empty()) throw SourceError(name + ": no voice");
    // These checks wait for the end because a pitch or notes may come on any line after the voice.
    // Noise alone can do without both.
    for (const Voice& voice : effect.voices) {
        if (voice.notes.notes.empty() && !voice.hasPitch && voice.wave != Wave::Noise)
            throw SourceError(name + ":" + std::to_string(voice.line) + ": the voice needs a pitch or notes");
        if (voice.hasPitch && !voice.notes.notes.empty())
            throw SourceError(name + ":" + std::to_string(voice.line) + ": a voice has a pitch or notes, not both");
    }
    return effect;
}

SongSource ParseSong(const std::string& text, const std::string& name) {
    SongSource song;
    // Tells which block the last heading opened, and so whether a line that is no keyword is a
    // voice setting or a lane.
    enum class Part { Top, Instrument, Pattern } part = Part::Top;
    // Holds indices rather than pointers, as the vector of lanes may move its elements when it
    // grows.
    std::map<std::string, size_t> lanes;  // of the pattern being read, by "instrument.lane"
    for (const SourceLine& line : SplitLines(text)) {
        Words words(line, name);
        const std::string key = words.Word("a setting");
        if (key == "tempo") {
            song.tempo = words.Number("a tempo", 10.0, 400.0);
        } else if (key == "beats") {
            song.beatsPerBar = words.Count("beats a bar", 1, 16);
        } else if (key == "grid") {
            song.stepsPerBeat = words.Number("steps a beat", 0.0625, 16.0);
        } else if (key == "reverb") {
            song.roomSize = words.Number("a room size", 0.0, 1.0);
            song.damping = words.Number("a damping", 0.0, 1.0);
        } else if (key == "instrument") {
            Instrument instrument;
            instrument.name = words.Word("a name");
            if (IsSongKeyword(instrument.name)) words.Fail("\"" + instrument.name + "\" cannot name an instrument");
            for (const Instrument& other : song.instruments)
                if (other.name == instrument.name) words.Fail("a second instrument \"" + instrument.name + "\"");
            // Takes pan, send and gain in any order; a repeated one overrides the earlier value.
            while (!words.Done()) {
                if (words.Take("pan")) instrument.pan = words.Number("a pan", -1.0, 1.0);
                else if (words.Take("send")) instrument.send = words.Number("a send", 0.0, 1.0);
                else if (words.Take("gain")) instrument.gain = words.Number("a gain", 0.0, 10.0);
                else words.Fail("expected pan, send or gain");
            }
            song.instruments.push_back(std::move(instrument));
            part = Part::Instrument;
        } else if (key == "voice") {
            if (part != Part::Instrument) words.Fail("a voice belongs to an instrument");
            song.instruments.back().voices.push_back(ReadVoiceLine(words));
        } else if (key == "pattern") {
            Pattern pattern;
            pattern.name = words.Word("a name");
            pattern.bars = words.Count("a number of bars", 1, 256);
            for (const Pattern& other : song.patterns)
                if (other.name == pattern.name) words.Fail("a second pattern \"" + pattern.name + "\"");
            song.patterns.push_back(std::move(pattern));
            // The same lane name in the next pattern starts a new lane.
            lanes.clear();
            part = Part::Pattern;
        } else if (key == "song") {
            while (!words.Done()) {
                const std::string patternName = words.Word("a pattern");
                auto found = std::find_if(song.patterns.begin(), song.patterns.end(),
                                          [&](const Pattern& p) { return p.name == patternName; });
                if (found == song.patterns.end()) words.Fail("no pattern \"" + patternName + "\"");
                // The order holds indices, so a pattern can be played many times while being
                // stored once. Patterns must be defined above the line that plays them, and a
                // further "song" line adds to the order.
                song.order.push_back(static_cast<int>(found - song.patterns.begin()));
            }
            part = Part::Top;
        } else if (part == Part::Pattern) {
            // "instrument[.lane][:steps a beat] steps..."
            std::string laneName = key;
            // The grid in force at this line is the default, but a lane keeps the value it was
            // created with; a later "grid" changes only lanes that begin after it.
            double stepsPerBeat = song.stepsPerBeat;
            const size_t colon = laneName.find(':');
            if (colon != std::string::npos) {
                double value = 0.0;
                const std::string text = laneName.substr(colon + 1);
                auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error != std::errc() || stop != text.data() + text.size() || value < 0.0625 || value > 16.0)
                    words.Fail("\"" + text + "\" is no number of steps a beat");
                stepsPerBeat = value;
                laneName.resize(colon);
            }
            // "bass.low:8" has lost its ":8" by now, so the lane is "bass.low" and its instrument
            // "bass". Lanes that share an instrument this way can sound at the same time.
            const std::string instrumentName = laneName.substr(0, laneName.find('.'));
            auto found = std::find_if(song.instruments.begin(), song.instruments.end(),
                                      [&](const Instrument& i) { return i.name == instrumentName; });
            if (found == song.instruments.end()) words.Fail("no instrument \"" + instrumentName + "\"");
            Pattern& pattern = song.patterns.back();
            // Gives a new name the index of the lane about to be added, and finds the existing
            // lane otherwise, so one lane can run over several source lines.
            auto [entry, added] = lanes.try_emplace(laneName, pattern.lanes.size());
            if (added) {
                Lane lane;
                lane.sourceLine = words.LineNumber();
                lane.instrument = static_cast<int>(found - song.instruments.begin());
                lane.stepsPerBeat = stepsPerBeat;
                pattern.lanes.push_back(std::move(lane));
            } else if (colon != std::string::npos && pattern.lanes[entry->second].stepsPerBeat != stepsPerBeat) {
                words.Fail("lane \"" + laneName + "\" changes its steps a beat");
            }
            Lane& lane = pattern.lanes[entry->second];
            const double barSteps = song.beatsPerBar * lane.stepsPerBeat;
            // 4 beats at 4 steps give bars of 16 steps. 3 beats at 0.5 give 1.5, which no step
            // count can hit, so 0 is passed and bar lines go unchecked.
            ReadNoteLine(words, lane.line, nullptr,
                         barSteps == std::floor(barSteps) ? static_cast<int>(barSteps) : 0);
        } else if (part != Part::Instrument || song.instruments.back().voices.empty() ||
                   !ReadVoiceSetting(words, key, song.instruments.back().voices.back(), false)) {
            words.Fail("unknown setting \"" + key + "\"");
        }
        words.End();
    }

    if (song.order.empty()) throw SourceError(name + ": no song line");
    for (const Instrument& instrument : song.instruments)
        if (instrument.voices.empty()) throw SourceError(name + ": instrument \"" + instrument.name + "\" has no voice");
    for (const Pattern& pattern : song.patterns) {
        for (const Lane& lane : pattern.lanes) {
            const double steps = pattern.bars * song.beatsPerBar * lane.stepsPerBeat;
            // One bar of 3 beats at 0.5 steps a beat makes 1.5 steps and is refused; two bars make
            // 3 and pass. The tolerance absorbs floating-point error.
            if (std::abs(steps - std::round(steps)) > 1e-9)
                throw SourceError(name + ": pattern \"" + pattern.name + "\" is no whole number of steps");
            // A shorter lane is allowed, as RenderSong repeats it. An empty one must be refused,
            // since that loop advances by the lane's steps and would never end.
            if (lane.line.steps == 0 || lane.line.steps > std::lround(steps))
                throw SourceError(name + ":" + std::to_string(lane.sourceLine) + ": the lane has " +
                                  std::to_string(lane.line.steps) + " steps, its pattern " + std::to_string(std::lround(steps)));
        }
    }
    return song;
}
