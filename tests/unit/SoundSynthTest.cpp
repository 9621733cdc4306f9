// The synthesiser that makes the game's sound effects and music: its sources, what it renders and
// the Ogg Vorbis files it writes.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Mastering.h"
#include "OggVorbisWriter.h"
#include "SoundRender.h"
#include "SoundSource.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"

namespace {

constexpr int kRate = 44100;

const char* const kChime = R"(
# a two-note bell
length 0.5
voice fm 3.5 2 to 0 in 0.2
  notes E6 B6 every 0.06
  env 0.001 0.3 0 0.1
)";

// Three bars at 120 beats a minute: six seconds.
const char* const kThreeBars = R"(
tempo 120
instrument bass
  voice saw
    filter lowpass 800
    env 0.005 0.1 0.6 0.05
instrument kick
  voice sine
    pitch 150 to 45 in 0.08
    env 0.001 0.2 0 0.05
pattern a 1
  bass:2  C2 . G2 . C3 - - .
  kick    x . . . x . . . x . . . x . . .
pattern b 2
  kick    x . . . . . . . x . . . . . . .    # one bar, played in both
song a b
)";

// Sums the squares of both channels between two times in seconds. The time is cut to a whole frame
// before doubling, so the range starts on a left sample. The sum is not divided by the duration,
// so only windows of equal length compare directly, and the end must lie within the samples.
double Energy(const std::vector<float>& stereo, double from, double to) {
    double sum = 0.0;
    for (size_t i = 2 * static_cast<size_t>(from * kRate); i < 2 * static_cast<size_t>(to * kRate); ++i)
        sum += stereo[i] * stereo[i];
    return sum;
}

struct Fault {
    bool song;
    const char* text;
    const char* message;
};

// The parsers prefix a message with the source name they were given, here "t", and the line. A
// missing length belongs to no single line, so that message has the name alone.
TEST(SoundSource, AFaultNamesItsLine) {
    const Fault faults[] = {
        {false, "length 1\nvoice sine\n  pich 440\n", "t:3: unknown setting \"pich\""},
        {false, "length 1\nvoice sine\n", "t:2: the voice needs a pitch or notes"},
        {false, "length 1\nvoice sine\n  notes - C4 every 0.1\n", "t:3: a tie (-) must follow a note"},
        {false, "length 1\nvoice sine\n  notes C4 H4 every 0.1\n", "t:3: \"H4\" is no note"},
        {false, "length -1\n", "t:1: a length must lie within"},
        {false, "voice sine\n  pitch 440\n", "t: no length"},
        {true, "instrument a\n  voice sine\npattern p 1\n  a C4 . . . | C4\nsong p\n", "t:4: a bar line after 4 steps"},
        {true, "instrument a\n  voice sine\npattern p 1\n  b C4\nsong p\n", "t:4: no instrument \"b\""},
        {true, "instrument a\n  voice sine\npattern p 1\n  a:1 C4 . . . .\nsong p\n", "t:4: the lane has 5 steps, its pattern 4"},
        {true, "instrument a\n  voice sine\npattern p 1\n  a C4\nsong q\n", "t:5: no pattern \"q\""},
    };
    for (const Fault& fault : faults) {
        try {
            if (fault.song) ParseSong(fault.text, "t");
            else ParseEffect(fault.text, "t");
            // Reached only when the parser did not throw. The failure is recorded without ending
            // the test, so the remaining faults are still tried.
            ADD_FAILURE() << "accepted: " << fault.text;
        } catch (const SourceError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(fault.message));
        }
    }
}

TEST(SoundSource, NoteNamesAndTheStepsOfALine) {
    const std::pair<const char*, double> names[] = {{"A4", 69}, {"C4", 60}, {"C#3", 49}, {"Bb2", 46}, {"C-1", 0}};
    for (const auto& [name, key] : names) {
        // Starts at -1 because 0 is a real result: a key is 12 * (octave + 1) plus the semitone,
        // which gives 0 for C-1 and 12 * 5 + 9 = 69 for A4.
        double parsed = -1.0;
        EXPECT_TRUE(ParseNoteName(name, parsed)) << name;
        EXPECT_EQ(parsed, key) << name;
    }
    // A name needs a capital letter from A to G and an octave, and A10 shows that a two-digit
    // octave is refused.
    for (const char* wrong : {"H2", "C", "c4", "C#", "A10", "x"}) {
        double parsed = -1.0;
        EXPECT_FALSE(ParseNoteName(wrong, parsed)) << wrong;
    }
    EXPECT_NEAR(KeyFrequency(69), 440.0, 1e-9);

    // Ties lengthen, rests and runs of rests count, a chord is one step, "!" and "?" weigh.
    const EffectSource effect = ParseEffect("length 1\nvoice sine\n  notes C4 - - .3 E4+G4! x? every 0.1\n", "t");
    const NoteLine& line = effect.voices[0].notes;
    // C4 and its two ties fill steps 0 to 2, ".3" rests for steps 3 to 5, the chord is step 6 and
    // the hit step 7, eight in all. Only three of these become notes.
    EXPECT_EQ(line.steps, 8);
    ASSERT_EQ(line.notes.size(), 3u);
    EXPECT_EQ(line.notes[0].start, 0);
    EXPECT_EQ(line.notes[0].length, 3);
    EXPECT_EQ(line.notes[1].start, 6);
    EXPECT_EQ(line.notes[1].keys, (std::vector<double>{64, 67}));
    EXPECT_EQ(line.notes[1].velocity, 1.0);
    EXPECT_EQ(line.notes[2].velocity, 0.5);
}

TEST(SoundRender, AnEffectIsItsLengthCleanAndAtTheCommonLoudness) {
    const std::vector<float> samples = RenderEffect(ParseEffect(kChime, "chime"), kRate);
    // Half a second at 44100 frames a second, with one channel.
    ASSERT_EQ(samples.size(), 22050u);
    EXPECT_LE(Peak(samples), kEffectPeak + 1e-6);
    EXPECT_NEAR(HeardLoudness(samples, kRate), kEffectLoudness, 0.05);
    EXPECT_EQ(samples.front(), 0.0f);  // faded edges: no click at either end
    EXPECT_EQ(samples.back(), 0.0f);
    double sum = 0.0;
    for (float s : samples) sum += s;
    EXPECT_LT(std::abs(sum / samples.size()), 1e-4);  // no offset
}

TEST(SoundRender, ALoopLaysWhatSoundsPastItsEndOverItsStart) {
    std::vector<float> mono = {1, 2, 3, 4, 5, 6, 7};
    // Seven frames fold into three: frames 3 and 6 land on frame 0, so a tail longer than the loop
    // wraps more than once.
    FoldTail(mono, 1, 3);
    EXPECT_EQ(mono, (std::vector<float>{1 + 4 + 7, 2 + 5, 3 + 6}));
    std::vector<float> stereo = {1, 10, 2, 20, 3, 30};
    // Folding goes by whole frames, so the third left and right samples, 3 and 30, are added to
    // the first left and right ones.
    FoldTail(stereo, 2, 2);
    EXPECT_EQ(stereo, (std::vector<float>{1 + 3, 10 + 30, 2, 20}));
}

TEST(SoundRender, ASongIsExactlyItsBarsAndAShortLaneRepeats) {
    const std::vector<float> stereo = RenderSong(ParseSong(kThreeBars, "song"), kRate);
    // A bar of four beats at 120 a minute lasts 2 s, so three bars are 6 s of two interleaved
    // channels.
    ASSERT_EQ(stereo.size(), 2u * 6 * kRate);
    EXPECT_LE(Peak(stereo), kSongPeak + 1e-6);
    // Pattern b's one-bar kick sounds in both its bars, and only on its beats.
    const double second = Energy(stereo, 2.0, 2.2), third = Energy(stereo, 4.0, 4.2);
    // Pattern b starts at 2 s and its second bar at 4 s, so these windows hold the same kick one
    // bar apart.
    EXPECT_GT(second, 0.0);
    EXPECT_NEAR(third / second, 1.0, 0.01);
    // The kicks of the last bar fall at 4 s and 5 s. By 4.4 s the first has died away, so this
    // window between them must be almost silent.
    EXPECT_LT(Energy(stereo, 4.4, 4.95), second * 1e-4);
}

// The identification header of an Ogg Vorbis file: its channels and rate.
void ReadVorbisHeader(const std::vector<unsigned char>& ogg, int& channels, int& rate) {
    // A failed ASSERT leaves only this helper, not the calling test; the caller then sees channels
    // and rate still at 0 and fails on those. The first Ogg page has a 28-byte header here, so the
    // Vorbis packet starts at byte 28, its channel count is byte 39 and its little-endian rate
    // ends at byte 43.
    ASSERT_GE(ogg.size(), 44u);
    ASSERT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
    ASSERT_EQ(std::string(ogg.begin() + 28, ogg.begin() + 35), "\x01vorbis");
    channels = ogg[39];
    rate = ogg[40] | ogg[41] << 8 | ogg[42] << 16 | ogg[43] << 24;
}

TEST(OggVorbis, DecodesAtItsRateAndLengthAndIsTheSameBytesEveryRun) {
    // The last argument 0 keeps a driver already set in the environment; otherwise SDL's silent
    // one is used, so no sound card is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(platform::OpenAudio());

    struct Case {
        std::vector<float> samples;
        int channels;
    };
    const Case cases[] = {{RenderEffect(ParseEffect(kChime, "chime"), kRate), 1},
                          {RenderSong(ParseSong(kThreeBars, "song"), kRate), 2}};
    for (const Case& c : cases) {
        const std::vector<unsigned char> ogg = EncodeOggVorbis(c.samples, c.channels, kRate, 0.4f, "test");
        EXPECT_EQ(ogg, EncodeOggVorbis(c.samples, c.channels, kRate, 0.4f, "test"));
        int channels = 0, rate = 0;
        ReadVorbisHeader(ogg, channels, rate);
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(rate, kRate);

        const platform::DecodedSound decoded = platform::DecodeAsOutput(ogg.data(), ogg.size());
        ASSERT_EQ(decoded.rate, kRate);
        const size_t frames = c.samples.size() / c.channels;
        ASSERT_EQ(decoded.samples.size(), frames * decoded.channels);
        // What comes back is what went in, give or take the codec's loss.
        double signal = 0.0, error = 0.0;
        for (size_t f = 0; f < frames; ++f) {
            // The decoded sound may have another channel count than the input, so each side steps
            // by its own. Only the first channel is compared, with 16-bit output scaled to the
            // range of the floats.
            const double in = c.samples[f * c.channels], out = decoded.samples[f * decoded.channels] / 32768.0;
            signal += in * in;
            error += (out - in) * (out - in);
        }
        // The error may hold at most a hundredth of the signal's energy, which a shift in time or
        // a wrong gain would soon exceed.
        EXPECT_LT(error, signal * 0.01);
    }
    platform::ShutdownAudio();
}

}  // namespace
