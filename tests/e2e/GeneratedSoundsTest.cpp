// The sound effects and music of the generated data set, loaded the way the game loads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ResourceArchive.h"
#include "engine/Sound.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "platform/Files.h"

namespace {

// Runs a test in the game folder, as the game runs, with the sound output open.
class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::current_path(QM_GAME_DIR);
        CloseArchives();
        ASSERT_TRUE(platform::OpenAudio());
    }
    void TearDown() override {
        g_Sounds.clear();
        g_MusicStream.reset();
        platform::ShutdownAudio();
        CloseArchives();
        std::filesystem::current_path(m_Previous);
    }

    // A file as the game reads it: from the archives, else from the disk.
    static std::vector<uint8_t> ReadGameFile(const std::string& path) {
        std::vector<uint8_t> bytes;
        ReadResource(path, bytes);
        return bytes;
    }

private:
    // Initialised when the fixture is constructed, thus before SetUp changes the folder.
    std::filesystem::path m_Previous = std::filesystem::current_path();
};

TEST_F(GeneratedSounds, EveryBankEntryLoadsAndIsAShortEffect) {
    LoadSounds();
    ASSERT_EQ(g_Sounds.size(), kSoundBank.size());
    for (size_t i = 0; i < kSoundBank.size(); ++i) {
        const char* path = kSoundBank[i].path;
        EXPECT_TRUE(g_Sounds[i]->loaded) << path;
        const std::vector<uint8_t> bytes = ReadGameFile(path);
        const platform::DecodedSound sound = platform::DecodeAsOutput(bytes.data(), bytes.size());
        ASSERT_GT(sound.rate, 0) << path << " does not decode";
        const double seconds = double(sound.samples.size()) / sound.channels / sound.rate;
        EXPECT_GE(seconds, 0.05) << path;
        EXPECT_LE(seconds, 3.0) << path;
    }
}

TEST_F(GeneratedSounds, TheWorldTracksAndAMenuTrackPlayAMinuteOrMore) {
    std::vector<std::string> tracks = {"music1.ogg", "music2.ogg", "music3.ogg"};
    for (const std::string& name : platform::ListFiles("Data\\Music\\*.ogg"))
        if (name != "music1.ogg" && name != "music2.ogg" && name != "music3.ogg") tracks.push_back(name);
    EXPECT_GE(tracks.size(), 4u) << "no menu track beside the world tracks";
    for (const std::string& name : tracks) {
        const std::string path = "data\\music\\" + name;
        Sound music(path, 1, true);
        EXPECT_TRUE(music.loaded) << path;
        const std::vector<uint8_t> bytes = ReadGameFile(path);
        EXPECT_GE(platform::TrackSeconds(bytes.data(), bytes.size()), 60.0) << path;
    }
}

}  // namespace
