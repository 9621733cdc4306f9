/*
 * Checks samples, music streams and the memory they hold against a mixer that opens on SDL's dummy
 * driver by default, so no sound hardware is needed. Helpers build Ogg and WAV images in memory,
 * and the fixture opens the output before a test and closes it afterwards. A test makes samples or
 * streams from such an image, plays them, and then asks by playback id or by stream what is still
 * active. The output is shared by the whole process, so closing it inside a test reaches objects
 * that are still alive. Where playback must advance in real time, the tests poll with a bounded
 * wait.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "OggVorbisWriter.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "platform/AudioSample.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MusicStream.h"
#include "TempFolder.h"

namespace {

// An Ogg Vorbis image of silence, stereo.
std::vector<uint8_t> SilentOgg(double seconds) {
    constexpr int rate = 8000;
    // Two interleaved floats a frame: 10 seconds make 80000 frames and 160000 floats.
    std::vector<float> samples(static_cast<size_t>(seconds * rate) * 2, 0.0f);
    std::vector<unsigned char> ogg = EncodeOggVorbis(samples, 2, rate, 0.1f, "silence");
    return std::vector<uint8_t>(ogg.begin(), ogg.end());
}

// An Ogg Vorbis image of a tone: mono, or stereo with a different tone on each side.
std::vector<uint8_t> ToneOgg(double seconds, int channels) {
    constexpr int rate = 22050;
    const size_t frames = static_cast<size_t>(seconds * rate);
    std::vector<float> samples;
    // Samples are interleaved, side 0 at 440 Hz and side 1 at 660 Hz. The sides of a stereo tone
    // therefore differ, which keeps it from being held as a single channel.
    for (size_t i = 0; i < frames; ++i)
        for (int side = 0; side < channels; ++side)
            samples.push_back(0.5f * static_cast<float>(std::sin(2 * M_PI * (440 + 220 * side) * double(i) / rate)));
    std::vector<unsigned char> ogg = EncodeOggVorbis(samples, channels, rate, 0.3f, "tone");
    return std::vector<uint8_t>(ogg.begin(), ogg.end());
}

// A WAV image of silence, 16-bit stereo: data the mixer could play, but the game's is Ogg only.
std::vector<uint8_t> SilentWav(double seconds) {
    constexpr uint32_t rate = 8000;
    // Two channels of two bytes make four bytes a frame: half a second is 4000 frames or 16000
    // bytes.
    uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 4;
    std::vector<uint8_t> wav;
    wav.reserve(44 + bytes);
    // Writes exactly four characters, so a shorter chunk name must be padded, as "fmt " is. The
    // number writers below put the low byte first, as WAV requires.
    auto text = [&](const char* s) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(s[i])); };
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { wav.push_back(v & 0xFF); wav.push_back(v >> 8); };
    text("RIFF");
    // Counts what follows this field: the remaining 36 header bytes and the data, 16036 for 16000
    // bytes of sound in an image of 16044.
    u32(36 + bytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(2);  // channels
    u32(rate);
    u32(rate * 4);  // bytes per second
    u16(4);         // block
    u16(16);        // bits
    text("data");
    u32(bytes);
    wav.insert(wav.end(), bytes, 0);
    return wav;
}

// The path starts at QM_FIXTURES, which the build must define as a string. The result is empty
// when the file cannot be read.
std::vector<uint8_t> Fixture(const char* name) {
    std::vector<uint8_t> bytes;
    platform::ReadFile(std::string(QM_FIXTURES) + "/sound/" + name, bytes);
    return bytes;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that the environment already names, so the tests can be run
        // on another one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(platform::OpenAudio());
    }
    // Samples and streams local to a test body are destroyed before this runs. A test may have
    // closed the output itself, so a second closing must do no harm.
    void TearDown() override { platform::ShutdownAudio(); }

    // Long enough that nothing ends while a test runs.
    const std::vector<uint8_t> ogg_ = SilentOgg(10);
};

TEST_F(Audio, ANewPlaybackTakesOverTheOneThatStartedFirst) {
    auto sample = platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 4);
    ASSERT_TRUE(sample);
    std::vector<platform::PlaybackId> ids;
    // The sample allows 4 playbacks at once, so the fifth has to take the place of the first.
    for (int i = 0; i < 5; ++i) ids.push_back(sample->Play(false, 100, 0));
    // Ids keep rising even when a place is reused, so an old id cannot be mistaken for the
    // playback that took over.
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
    EXPECT_FALSE(platform::IsPlaybackActive(ids[0]));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(platform::IsPlaybackActive(ids[i])) << i;

    // A paused playback still holds its place, and is the oldest now.
    platform::PausePlayback(ids[1]);
    EXPECT_TRUE(platform::IsPlaybackActive(ids[1]));
    EXPECT_TRUE(platform::IsPlaybackPaused(ids[1]));
    // All 4 places are taken again, and being paused does not protect ids[1] from giving way. The
    // pause must not stay behind on the place, or the new playback would be silent.
    auto next = sample->Play(true, 100, 0);
    EXPECT_FALSE(platform::IsPlaybackActive(ids[1]));
    EXPECT_TRUE(platform::IsPlaybackActive(next));
    EXPECT_FALSE(platform::IsPlaybackPaused(next)) << "the new playback on that place sounds";
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(platform::IsPlaybackActive(ids[i])) << i;

    platform::PausePlayback(ids[2]);
    platform::ResumePlayback(ids[2]);
    EXPECT_FALSE(platform::IsPlaybackPaused(ids[2]));
    platform::PausePlayback(ids[0]);  // no longer active: nothing happens to the place it had
    EXPECT_FALSE(platform::IsPlaybackPaused(next));
}

TEST_F(Audio, OnePlaybackAtATimeAndStopTouchesOnlyItsSample) {
    auto single = platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 1);
    auto other = platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 0);  // counts as 1
    ASSERT_TRUE(single && other);
    auto first = single->Play(true, 100, -100);
    auto second = single->Play(true, 100, 100);
    auto third = other->Play(false, 150, -300);  // out of range: clamped
    EXPECT_FALSE(platform::IsPlaybackActive(first));
    EXPECT_TRUE(platform::IsPlaybackActive(second));
    EXPECT_TRUE(platform::IsPlaybackActive(third));

    // Stopping ends the playbacks of this sample alone and leaves the sample usable, as the last
    // line shows by playing it again.
    single->Stop();
    EXPECT_FALSE(platform::IsPlaybackActive(second));
    EXPECT_TRUE(platform::IsPlaybackActive(third));
    EXPECT_TRUE(platform::IsPlaybackActive(single->Play(false, 50, 0)));
}

TEST_F(Audio, AMonoSoundIsHeldAsOneChannelAndPlaysTheSoundTheMixerDecoded) {
    // The amount is compared as a difference from this start.
    const size_t before = platform::HeldSampleMemory().sampleBytes;
    const struct {
        const char* name;
        std::vector<uint8_t> ogg;
        int sidesHeld;
    } cases[] = {{"mono", ToneOgg(0.5, 1), 1}, {"stereo", ToneOgg(0.5, 2), 2}};
    for (const auto& c : cases) {
        const platform::DecodedSound decoded = platform::DecodeAsOutput(c.ogg.data(), c.ogg.size());
        // The output is stereo even for the mono tone, which is why the sample count is halved
        // below to get frames.
        ASSERT_EQ(decoded.channels, 2) << c.name;
        auto sample = platform::AudioSample::FromMemory(c.ogg.data(), c.ogg.size(), 2);
        ASSERT_TRUE(sample) << c.name;
        // With 1000 frames, decoded.samples has 2000 entries: the mono sound is held in 2000 bytes
        // and the stereo one in 4000.
        EXPECT_EQ(platform::HeldSampleMemory().sampleBytes - before,
                  decoded.samples.size() / 2 * c.sidesHeld * sizeof(int16_t)) << c.name;

        sample->Play(true, 100, 0);
        const std::vector<platform::DecodedSound> sounding = platform::SoundingSounds();
        ASSERT_EQ(sounding.size(), 1u) << c.name;
        EXPECT_TRUE(sounding[0].samples == decoded.samples) << c.name << ": the playback plays other samples";
        // A sound held as one channel needs a two-sided copy while it plays; one held with both
        // sides is played without a copy.
        EXPECT_EQ(platform::HeldSampleMemory().playbackCopies, c.sidesHeld == 1 ? 1 : 0) << c.name;
        // The playback loops and would not end by itself. Destroying the sample must end it and
        // release its copy, or the next case would find two sounds.
        sample.reset();
        EXPECT_EQ(platform::HeldSampleMemory().sampleBytes, before) << c.name;
        EXPECT_EQ(platform::HeldSampleMemory().playbackCopies, 0) << c.name;
    }
}

TEST_F(Audio, APlaybacksCopyGoesOnceItSoundsNoMore) {
    auto copies = [] { return platform::HeldSampleMemory().playbackCopies; };
    // Equal sides are held as one channel even though the Ogg is stereo, so playbacks of held and
    // blip need copies while those of whole do not.
    auto held = platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 2);  // both sides silent: alike
    const std::vector<uint8_t> stereo = ToneOgg(0.5, 2);
    auto whole = platform::AudioSample::FromMemory(stereo.data(), stereo.size(), 1);
    const std::vector<uint8_t> short_ = SilentOgg(0.05);
    auto blip = platform::AudioSample::FromMemory(short_.data(), short_.size(), 1);
    ASSERT_TRUE(held && whole && blip);

    held->Play(true, 100, 0);
    auto second = held->Play(false, 100, 0);
    EXPECT_EQ(copies(), 2);
    held->Play(false, 100, 0);  // takes the first one's channel over, and its copy goes
    EXPECT_EQ(copies(), 2);

    platform::PausePlayback(second);
    auto ending = blip->Play(false, 100, 0);
    // One copy each for the newer held playback, the paused one and blip.
    EXPECT_EQ(copies(), 3);
    // Gives the 0.05 second sound up to 5 seconds to end.
    for (int i = 0; i < 500 && platform::IsPlaybackActive(ending); ++i) platform::Sleep(10);
    ASSERT_FALSE(platform::IsPlaybackActive(ending));
    EXPECT_EQ(copies(), 3) << "nothing has started since";
    // Copies of playbacks that ended by themselves are released at the next start. Whole adds none
    // of its own, so the count shows only the release: 3 becomes 2.
    whole->Play(false, 100, 0);
    EXPECT_EQ(copies(), 2) << "the ended one goes, the paused one sounds still";

    // Unlike a natural end, Stop releases the copies at once, that of the paused playback
    // included.
    held->Stop();
    EXPECT_EQ(copies(), 0);
    held->Play(false, 100, 0);
    blip->Play(true, 100, 0);
    // Destroying one sample leaves the looping playback of the other with its copy.
    held.reset();
    EXPECT_EQ(copies(), 1);
    // Closing the output releases the remaining copy although blip itself still exists.
    platform::ShutdownAudio();
    EXPECT_EQ(copies(), 0);
}

TEST_F(Audio, OnlyOggDataIsDecoded) {
    // The whole track is accepted first, so the refusal of its first 200 bytes below is due to the
    // cut.
    const std::vector<uint8_t> track = Fixture("silence-5s.ogg");
    EXPECT_TRUE(platform::AudioSample::FromMemory(track.data(), track.size(), 4));
    EXPECT_TRUE(platform::MusicStream::FromMemory(track));

    // Data the mixer has loaders for is refused all the same; so is damaged Ogg. The WAV whose
    // format chunk says 0 channels made the mixer divide by zero.
    std::vector<uint8_t> damaged(track.begin(), track.begin() + 200);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } refused[] = {{"WAV", SilentWav(0.5)},
                   {"WAV of 0 channels", Fixture("wav-of-no-channels.wav")},
                   {"too short for a signature", {'O', 'g', 'g'}},
                   {"a signature and too little for a header", {'O', 'g', 'g', 'S', 'O', 1}},
                   {"garbage", std::vector<uint8_t>(256, 0x5A)},
                   {"damaged Ogg", damaged},
                   {"nothing", {}}};
    for (const auto& c : refused) {
        EXPECT_FALSE(platform::AudioSample::FromMemory(c.bytes.data(), c.bytes.size(), 4)) << c.name;
        EXPECT_FALSE(platform::MusicStream::FromMemory(c.bytes)) << c.name;
    }
    // A null pointer is refused even when the length claims there is data.
    EXPECT_FALSE(platform::AudioSample::FromMemory(nullptr, 10, 4));
}

// Waits (at most a few seconds) for the music to get past a point.
double WaitForPosition(const platform::MusicStream& music, double seconds) {
    // Returns the position after 5 seconds at the latest, reached or not, so the caller has to
    // compare it.
    for (int i = 0; i < 500 && music.Position() <= seconds; ++i) platform::Sleep(10);
    return music.Position();
}

TEST_F(Audio, MusicPausesStopsAndGoesOnWhereItStood) {
    auto music = platform::MusicStream::FromMemory(Fixture("silence-5s.ogg"));
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->IsPlaying());
    // The first argument asks for looping; the second starts the track over, where false goes on
    // from the kept position.
    music->Play(false, true);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_GE(WaitForPosition(*music, 0.3), 0.3);

    music->Pause();
    // A paused stream still counts as playing; only IsPaused tells the difference.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->IsPaused());
    double paused = music->Position();
    music->Play(true, false);  // the loop flag changes: the position is kept
    EXPECT_FALSE(music->IsPaused());
    EXPECT_GE(music->Position(), paused);

    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    double stopped = music->Position();
    EXPECT_GE(stopped, paused);
    music->Play(true, false);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GE(music->Position(), stopped);
    // The pause came no earlier than 0.3 seconds in, so a position below it shows that the track
    // began again.
    music->Play(true, true);
    EXPECT_LT(music->Position(), paused);

    // Another stream takes the music over.
    auto other = platform::MusicStream::FromMemory(ogg_);
    ASSERT_TRUE(other);
    other->Play(false, true);
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FALSE(music->IsPlaying());
    music->Pause();  // not the one playing: no effect on the other
    EXPECT_FALSE(other->IsPaused());
}

TEST_F(Audio, MusicStreamsFromARegularOggFileByItsGamePath) {
    // Declared before the stream, so the stream is destroyed before the folder it reads from.
    TempFolder folder;
    const std::vector<uint8_t> track = Fixture("silence-5s.ogg");
    folder.Write("Music/Track.ogg", std::string(track.begin(), track.end()));
    const std::vector<uint8_t> wav = SilentWav(0.5);
    folder.Write("Music/Track.wav", std::string(wav.begin(), wav.end()));
    // Opening a FIFO for reading normally blocks until a writer comes, so a stream that simply
    // opened it would hang the test.
    ASSERT_EQ(mkfifo((folder / "Music/fifo.ogg").c_str(), 0600), 0);

    auto music = platform::MusicStream::FromFile(folder.Path() + "\\MUSIC\\track.OGG");
    ASSERT_TRUE(music);
    music->Play(false, true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(WaitForPosition(*music, 0.1), 0.1);
    for (const char* refused : {"Music/Track.wav", "Music/Missing.ogg", "Music", "Music/fifo.ogg"})
        EXPECT_FALSE(platform::MusicStream::FromFile(folder / refused)) << refused;
}

TEST_F(Audio, ATrackPlayedOnceEnds) {
    auto music = platform::MusicStream::FromMemory(SilentOgg(0.05));
    ASSERT_TRUE(music);
    music->Play(false, true);
    for (int i = 0; i < 500 && music->IsPlaying(); ++i) platform::Sleep(10);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Audio, WithoutAnOutputEverythingIsSilentAndNothingFails) {
    auto sample = platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 2);
    auto music = platform::MusicStream::FromMemory(ogg_);
    ASSERT_TRUE(sample && music);
    auto playback = sample->Play(true, 100, 0);
    music->Play(true, true);
    platform::ShutdownAudio();

    // Made before the output closed: every call does nothing.
    EXPECT_FALSE(platform::IsPlaybackActive(playback));
    platform::PausePlayback(playback);
    // 0 is the id that stands for no playback.
    EXPECT_EQ(sample->Play(false, 100, 0), 0u);
    sample->Stop();
    EXPECT_FALSE(music->IsPlaying());
    music->Play(false, true);
    music->SetVolume(50);
    EXPECT_FALSE(music->IsPlaying());

    // No device at all.
    std::string driver = getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    EXPECT_FALSE(platform::OpenAudio());
    // A failed opening must leave nothing half open that would make a second attempt look
    // successful.
    EXPECT_FALSE(platform::OpenAudio());
    // Restored before the checks go on, since SetUp does not overwrite the variable and later
    // tests would inherit the bad driver.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_EQ(platform::AudioSession(), 0u);
    EXPECT_FALSE(platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 4));
    EXPECT_FALSE(platform::MusicStream::FromMemory(ogg_));
    // Destroying objects from the earlier opening must also work while there is no output.
    sample.reset();
    music.reset();

    // The next opening works again.
    ASSERT_TRUE(platform::OpenAudio());
    EXPECT_TRUE(platform::AudioSample::FromMemory(ogg_.data(), ogg_.size(), 4));
}

}  // namespace
