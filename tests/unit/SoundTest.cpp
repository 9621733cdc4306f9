/*
 * Tests the game's sound effects and music on SDL's silent driver, from finding the files to the
 * state of each playback. Every test runs in a temporary game folder, where Place puts copies of
 * one silent track under the names it needs. Sound objects are then played, paused and stopped,
 * and the results are read from the engine's globals and the platform's audio queries. Effects
 * share the list g_SoundChannels, while all music goes through the single g_MusicStream. These
 * globals outlive a test, so the fixture resets them and shuts the audio down after each one.
 */
#include "engine/Sound.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ArchiveWriter.h"
#include "engine/ResourceArchive.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

// Copied after the current folder has changed, so the fixtures macro must hold an absolute path.
constexpr const char* kTrack = QM_FIXTURES "/sound/silence-5s.ogg";

// A game folder on the silent audio driver, with the sound globals reset around each test.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A writable array, because mkdtemp replaces the six X's in place with the name it chose.
        char pattern[] = "/tmp/qm-sound-XXXXXX";
        root_ = mkdtemp(pattern);
        // Remembered before the folder changes, so that TearDown can go back.
        previous_ = fs::current_path();
        fs::current_path(root_);
        CloseArchives();
        g_SoundVolume = 100;
        g_MusicVolume = 100;
    }
    void TearDown() override {
        // Sounds, music and stream are released while the audio is still open, and the old folder
        // is restored before the temporary one, until then the current folder, is deleted.
        g_Sounds.clear();
        g_Music.reset();
        g_MusicStream.reset();
        g_SoundChannels.clear();
        platform::ShutdownAudio();
        CloseArchives();
        fs::current_path(previous_);
        fs::remove_all(root_);
        g_SoundVolume = 100;
        g_MusicVolume = 50;
    }

    // Puts the test track at a path of the game folder (written with slashes).
    void Place(const std::string& path) {
        if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
        fs::copy_file(kTrack, path);
    }

    // The volume of the one playback that sounds, -1 when not exactly one does.
    static double SoundingVolume() {
        // The value -1 cannot be mistaken for a volume, so a comparison also fails when nothing or
        // more than one playback sounds.
        const std::vector<double> volumes = platform::SoundingVolumes();
        return volumes.size() == 1 ? volumes[0] : -1;
    }

    fs::path root_, previous_;
};

TEST_F(SoundTest, TheBankHoldsItsFortyNineSoundsInOrder) {
    const char* game[] = {
        "hero_appear", "hero_fall", "hero_landing", "hero_death", "hero_death2", "hero_dig", "hero_dig2",
        "hero_dig3", "hero_exit", "monstersmart_appear", "monstersmart_landing", "monstersmart_death",
        "getgem1", "getgem2", "getgem3", "getgem4", "getscorebonus1", "getscorebonus2", "getscorebonus3",
        "getscorebonus4", "getlifebonus", "exit_open", "teleport_in", "teleport_out", "get_item", "use_bomb",
        "bomb_stand", "bomb_explode", "use_trap", "trap_catch_hero", "trap_catch_monster", "use_fakehero",
        "fakehero_stand", "fakehero_disappear", "hints_appear", "hints_explode", "lastgem", "levelcompleted",
        "gameover", "gameover2", "esc", "cheat"};
    const char* menu[] = {"activatebutton", "clickbutton", "clickarrow", "switchscreen1", "switchscreen2",
                          "switchscreen3", "error"};
    // There are 42 game sounds and 7 menu sounds. The sizes must match first, or the loop below
    // would read past the end of menu.
    ASSERT_EQ(std::size(game) + std::size(menu), kSoundBank.size());
    for (size_t i = 0; i < kSoundBank.size(); ++i) {
        std::string expected = i < std::size(game) ? std::string("data\\sounds\\game\\") + game[i]
                                                   : std::string("data\\sounds\\menu\\") + menu[i - std::size(game)];
        EXPECT_EQ(kSoundBank[i].path, expected + ".ogg") << i;
        EXPECT_EQ(kSoundBank[i].maxPlaybacks, i == sounds::fakehero_stand ? 1 : 4) << i;
    }
    // The constants index g_Sounds, so they must follow the order of the bank: cheat is the last
    // game sound at 41 and error the last menu sound at 48.
    EXPECT_EQ(sounds::hero_fall, 1);
    EXPECT_EQ(sounds::cheat, 41);
    EXPECT_EQ(sounds::error, 48);
}

TEST_F(SoundTest, LoadSoundsTakesTheArchiveFirstThenTheDisk) {
    Place("Data/Sounds/Game/Hero_Fall.ogg");  // any case on the disk
    Place("Data/Sounds/MENU/error.ogg");
    std::ofstream("Data/Sounds/Game/esc.ogg") << "not a sound";  // the archive's copy wins
    // Not Ogg: stays unloaded as a missing file does (the mixer would divide by its 0 channels).
    fs::copy_file(QM_FIXTURES "/sound/wav-of-no-channels.wav", "Data/Sounds/Game/cheat.ogg");
    std::vector<uint8_t> track;
    ASSERT_TRUE(platform::ReadFile(kTrack, track));
    ASSERT_TRUE(WriteArchive("Data\\data.arf", {{"DATA\\SOUNDS\\GAME\\ESC.OGG", track, 0x5A}}, 0x1234));
    ASSERT_TRUE(platform::OpenAudio());

    LoadSounds();
    ASSERT_EQ(g_Sounds.size(), 49u);
    for (int i = 0; i < sounds::count; ++i) {
        // Two sounds come from the disk and esc from the archive. The disk's esc.ogg holds plain
        // text, so esc can only be loaded if the archive was asked first.
        bool present = i == sounds::hero_fall || i == sounds::error || i == sounds::esc;
        EXPECT_EQ(g_Sounds[i]->loaded, present) << i;
        EXPECT_FALSE(g_Sounds[i]->isMusic);
        EXPECT_TRUE(g_Sounds[i]->name.empty());
    }
    EXPECT_EQ(g_Sounds[sounds::fakehero_stand]->maxPlaybacks, 1);
    EXPECT_EQ(g_SoundSamples.size(), 3u);
    LoadSounds();  // made again, not added to
    EXPECT_EQ(g_Sounds.size(), 49u);
    EXPECT_EQ(g_SoundSamples.size(), 3u);
}

// The quotient loses its fraction towards zero, so 599 / 6 gives 99 and -5 / 6 gives 0, and is
// then held within -100 to 100: -1200 / 6 is -200 and becomes -100. A divisor of 0 gives the
// centre. INT32_MIN / -1 does not fit in an int, yet must come out as 100.
TEST_F(SoundTest, PanIsTheTruncatedQuotientWithinTheScale) {
    struct Case {
        int numerator, divisor, pan;
    };
    for (Case c : {Case{-1200, 6, -100}, Case{5, 6, 0}, Case{-5, 6, 0}, Case{599, 6, 99}, Case{601, 6, 100},
                   Case{-599, 6, -99}, Case{0, 10, 0}, Case{300, 0, 0}, Case{INT32_MIN, -1, 100}})
        EXPECT_EQ(Sound::Pan(c.numerator, c.divisor), c.pan) << c.numerator << "/" << c.divisor;
}

TEST_F(SoundTest, VolumesOutsideTheScaleBecomeAHundred) {
    // A value below the scale becomes 100 too, not 0: -5 is treated as invalid rather than as very
    // quiet.
    for (auto [given, kept] : {std::pair{-5, 100}, {101, 100}, {0, 0}, {37, 37}, {100, 100}}) {
        Sound::SetSoundVolume(given);
        EXPECT_EQ(g_SoundVolume, kept) << given;
    }
    for (auto [given, kept] : {std::pair{150u, 100}, {static_cast<unsigned>(-1), 100}, {0u, 0}, {64u, 64}}) {
        Sound::SetMusicVolume(given);
        EXPECT_EQ(g_MusicVolume, kept) << given;
    }

    // A volume that came from a file unchecked reaches the mixer as 100.
    Place("a.ogg");
    Sound effect("a.ogg", 4, false);
    ASSERT_TRUE(effect.loaded);
    // Written straight to the global, past the check in SetSoundVolume, so Play has to correct the
    // value itself.
    g_SoundVolume = -7;
    effect.Play(false, 0, 10, false);
    EXPECT_EQ(SoundingVolume(), 1.0);
    effect.Stop();
    g_SoundVolume = 50;
    effect.Play(false, 0, 10, false);
    EXPECT_EQ(SoundingVolume(), 0.5);
    // Effects take their volume when they start, so this change reaches only later playbacks.
    // Music differs: SetMusicVolume below changes it while it plays.
    g_SoundVolume = 100;
    EXPECT_EQ(SoundingVolume(), 0.5) << "a running playback keeps its volume";
    effect.Stop();

    Sound music("a.ogg", 0, true);
    g_MusicVolume = -3;
    g_SoundVolume = 250;
    music.Play(true, 0, 10, true);
    EXPECT_EQ(platform::MusicVolume(), 1.0);
    EXPECT_EQ(g_SoundVolume, 100) << "playing the music brings the effect volume back too";
    Sound::SetMusicVolume(50);
    EXPECT_EQ(platform::MusicVolume(), 0.5);
}

TEST_F(SoundTest, PauseAllAndResumeAllTouchTheListedEffectsOnly) {
    Place("a.ogg");
    Place("b.ogg");
    Sound a("a.ogg", 4, false), b("b.ogg", 2, false);
    a.Play(true, 0, 10, false);
    a.Play(false, 0, 10, false);
    b.Play(false, -600, 6, false);
    ASSERT_EQ(g_SoundChannels.size(), 3u);
    // A copy, because the list changes below: the first two ids belong to a, the third to b.
    std::vector<platform::PlaybackId> before = g_SoundChannels;

    b.Stop();  // that playback ends; the next Play forgets it
    a.Pause();  // an effect does not pause
    EXPECT_FALSE(platform::IsPlaybackPaused(before[0]));
    Sound::PauseAll();
    // Only a's two playbacks are left in the list, in their old order; the stopped one of b is
    // gone.
    EXPECT_EQ(g_SoundChannels, std::vector<platform::PlaybackId>(before.begin(), before.begin() + 2));
    for (platform::PlaybackId id : g_SoundChannels) EXPECT_TRUE(platform::IsPlaybackPaused(id));

    b.Play(false, 0, 10, false);  // the Esc sound, started while the others wait
    platform::PlaybackId esc = g_SoundChannels.back();
    EXPECT_EQ(g_SoundChannels.size(), 3u);
    EXPECT_FALSE(platform::IsPlaybackPaused(esc));
    Sound::ResumeAll();
    for (platform::PlaybackId id : g_SoundChannels) {
        EXPECT_TRUE(platform::IsPlaybackActive(id));
        EXPECT_FALSE(platform::IsPlaybackPaused(id));
    }

    // The playback started last belongs to b and must survive this.
    a.Stop();  // every playback of a, only those
    EXPECT_FALSE(platform::IsPlaybackActive(before[0]));
    EXPECT_FALSE(platform::IsPlaybackActive(before[1]));
    EXPECT_TRUE(platform::IsPlaybackActive(esc));
    // The two ended playbacks of a leave the list as this one joins, so it holds the two of b.
    b.Play(false, 0, 10, false);
    EXPECT_EQ(g_SoundChannels.size(), 2u) << "ended playbacks are dropped as effects start";
}

TEST_F(SoundTest, StopAllStopsEveryEffectButNotTheMusic) {
    Place("a.ogg");
    Sound effect("a.ogg", 4, false);
    Sound music("a.ogg", 1, true);
    effect.Play(true, 0, 10, false);
    music.Play(true, 0, 10, true);
    effect.StopAll();
    // The ended playback must still be listed here, since back() needs a list that is not empty.
    EXPECT_FALSE(platform::IsPlaybackActive(g_SoundChannels.back()));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(effect.IsPlaying()) << "asks about the music whatever the Sound";
}

TEST_F(SoundTest, MusicPausesAndTheStreamIsShared) {
    Place("data/music/music1.ogg");
    Place("data/music/music2.ogg");
    Sound first("data\\music\\music1.ogg", 1, true);
    ASSERT_TRUE(first.loaded);
    EXPECT_EQ(first.name, "data\\music\\music1.ogg");
    EXPECT_FALSE(first.IsPlaying());
    first.Play(true, 0, 10, true);
    first.Pause();
    EXPECT_TRUE(first.IsPlaying()) << "paused still counts";
    // Playing again after a pause lets the stream run on.
    first.Play(false, 0, 10, false);
    EXPECT_FALSE(g_MusicStream->IsPaused());

    // Merely creating a second music Sound replaces the shared stream, so the first track stops
    // although nobody stopped it.
    Sound second("data\\music\\music2.ogg", 1, true);  // takes the stream over
    EXPECT_FALSE(first.IsPlaying());
    first.Play(true, 0, 10, true);  // through the shared stream: music2 plays
    EXPECT_TRUE(second.IsPlaying());
    // Stopping through either object stops the one stream, so first reports silence as well.
    second.Stop();
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(SoundTest, ChangeMusicWorksAfterAMissingFirstTrack) {
    Place("data/music/music2.ogg");
    g_Music = std::make_unique<Sound>("data\\music\\music1.ogg", 1, true);
    EXPECT_FALSE(g_Music->loaded);
    // Playing music whose file was not found does nothing.
    g_Music->Play(true, 0, 10, true);
    EXPECT_FALSE(g_Music->IsPlaying());

    // ChangeMusic loads the track and starts it at once, with no Play in between, even on an
    // object that never loaded one.
    g_Music->ChangeMusic("data\\music\\music2.ogg", true);
    EXPECT_TRUE(g_Music->loaded);
    EXPECT_EQ(g_Music->name, "data\\music\\music2.ogg");
    EXPECT_TRUE(g_Music->IsPlaying());

    fs::copy_file(QM_FIXTURES "/sound/wav-of-no-channels.wav", "data/music/music3.ogg");  // not Ogg
    // A change that fails stops the old track, but loaded and name go on describing music2, the
    // last track that could be opened. They therefore do not tell whether anything can play.
    g_Music->ChangeMusic("data\\music\\music3.ogg", true);
    EXPECT_TRUE(g_Music->loaded);
    EXPECT_EQ(g_Music->name, "data\\music\\music2.ogg");
    EXPECT_FALSE(g_Music->IsPlaying());
    g_Music->Play(true, 0, 10, false);  // nothing to play until the next change
    EXPECT_FALSE(g_Music->IsPlaying());

    Sound effect("data/music/music2.ogg", 1, false);
    // Had the effect accepted the change, music2 would now run in the shared stream and g_Music
    // would report it as playing.
    effect.ChangeMusic("data\\music\\music2.ogg", true);  // music only
    EXPECT_FALSE(g_Music->IsPlaying());
}

TEST_F(SoundTest, WithoutAnOutputEverySoundIsSilent) {
    Place("data/sounds/game/hero_fall.ogg");
    Place("data/music/music1.ogg");
    // SetUp has made sure the variable exists, so getenv does not return null here.
    std::string driver = getenv("SDL_AUDIODRIVER");
    // Both files are in place, so the missing output is the only reason for them to stay unloaded.
    // The name must be set before the first sound is loaded, because that is when the output is
    // opened.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    LoadSounds();
    Sound music("data\\music\\music1.ogg", 1, true);
    // The environment belongs to the whole process and SetUp does not overwrite a driver already
    // set, so without this later tests would run with no output.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);

    ASSERT_EQ(g_Sounds.size(), 49u);
    for (const auto& sound : g_Sounds) EXPECT_FALSE(sound->loaded);
    EXPECT_FALSE(music.loaded);
    // The game calls these without asking whether a sound was loaded, so each must do nothing and
    // add no playback to the list.
    g_Sounds[sounds::hero_fall]->Play(true, 0, 10, false);
    g_Sounds[sounds::hero_fall]->Stop();
    Sound::PauseAll();
    Sound::ResumeAll();
    Sound::StopAll();
    music.Play(true, 0, 10, true);
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(g_SoundChannels.empty());
}

}  // namespace
