// Sound effects and music. A Sound is either an effect (a sample that may sound on several
// playbacks at once) or the music (the one stream of the process, shared by every music Sound).
// Sound data (Ogg Vorbis) comes from the resource archives first, then from the disk; data of any
// other kind stays unloaded as a missing file does. Without a sound output every Sound stays
// unloaded and every call does nothing: the game runs silent.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSample.h"
#include "platform/MusicStream.h"

// The volumes, 0..100. The music volume is set from the settings as read; either volume outside
// 0..100, wherever it came from, reaches the mixer as 100.
extern int g_MusicVolume;
extern int g_SoundVolume;

class Sound {
public:
    // Opens the sound output on first use, then loads the effect (with 1..10 simultaneous
    // playbacks) or the music, which takes the place of the current music stream.
    Sound(const std::string& path, int maxPlaybacks, bool isMusic);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Music: plays the stream from the start (restart) or from where it stands. An effect always
    // starts from the beginning, at g_SoundVolume and the pan numerator / divisor.
    void Play(bool loop, int panNumerator, int panDivisor, bool restart);
    // Music: stops the stream. Effect: stops every playback of the sample.
    void Stop();
    // Music only: pauses the stream.
    void Pause();
    // Whether the music stream is playing or paused, whatever Sound it is asked of.
    bool IsPlaying() const;
    // Music only: replaces the stream with another track and plays it from the start. When the
    // track cannot be opened nothing plays until the next change.
    void ChangeMusic(const std::string& path, bool loop);

    // A value above 100 becomes 100; the music hears it at once.
    static void SetMusicVolume(unsigned volume);
    // A value outside 0..100 becomes 100; effects started afterwards hear it.
    static void SetSoundVolume(int volume);

    // Over every effect of the process; the music is not touched.
    static void StopAll();
    static void PauseAll();
    static void ResumeAll();  // the paused effect playbacks only

    // The pan of an effect: numerator / divisor truncated toward zero, within -100..100; a
    // divisor of 0 is the centre.
    static int Pan(int numerator, int divisor);
    // The volume handed to the mixer: 100 for a value outside 0..100.
    static int MixerVolume(int volume);

    bool loaded = false;
    std::string name;  // music: the track now playing
    int maxPlaybacks = 1;
    std::unique_ptr<platform::AudioSample> sample;
    bool isMusic = false;
};

// The music stream of the process (it holds its archive image), null when there is none.
extern std::unique_ptr<platform::MusicStream> g_MusicStream;
// Every effect sample that exists, and the effect playbacks started and not yet found ended.
extern std::vector<platform::AudioSample*> g_SoundSamples;
extern std::vector<platform::PlaybackId> g_SoundChannels;

// The sound bank, in this order (see kSoundBank for the files).
namespace sounds {
enum Index : int {
    hero_appear, hero_fall, hero_landing, hero_death, hero_death2,
    hero_dig, hero_dig2, hero_dig3, hero_exit,
    monstersmart_appear, monstersmart_landing, monstersmart_death,
    getgem1, getgem2, getgem3, getgem4,
    getscorebonus1, getscorebonus2, getscorebonus3, getscorebonus4, getlifebonus,
    exit_open, teleport_in, teleport_out, get_item,
    use_bomb, bomb_stand, bomb_explode,
    use_trap, trap_catch_hero, trap_catch_monster,
    use_fakehero, fakehero_stand, fakehero_disappear,
    hints_appear, hints_explode,
    lastgem, levelcompleted, gameover, gameover2, esc, cheat,
    activatebutton, clickbutton, clickarrow, switchscreen1, switchscreen2, switchscreen3, error,
    count
};
}  // namespace sounds

struct SoundBankEntry {
    const char* path;
    int maxPlaybacks;
};
extern const std::array<SoundBankEntry, sounds::count> kSoundBank;

// The bank, built by LoadSounds and kept until the process ends; g_Music is made by the menu.
extern std::vector<std::unique_ptr<Sound>> g_Sounds;
extern std::unique_ptr<Sound> g_Music;

void LoadSounds();
