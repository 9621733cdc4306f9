/*
 * Plays effects from samples that each Sound owns and music from one stream shared by the process.
 * LoadSounds makes a Sound per bank entry; the constructor loads the data and registers the
 * sample, and Play records the playback it starts, so that StopAll works through the sample list
 * and PauseAll and ResumeAll through the playback list. A Sound whose load failed keeps `loaded`
 * false, which makes Play return at once. Loading or changing a track through one music Sound
 * replaces what the others would play.
 */
#include "engine/Sound.h"

#include <algorithm>
#include <cstdint>

#include "engine/ResourceArchive.h"
#include "platform/Audio.h"

int g_MusicVolume = 50;
int g_SoundVolume = 100;

std::unique_ptr<platform::MusicStream> g_MusicStream;
std::vector<platform::AudioSample*> g_SoundSamples;
std::vector<platform::PlaybackId> g_SoundChannels;

// Defined after g_SoundSamples, so it is destroyed before it at exit: ~Sound still erases from
// that list.
std::vector<std::unique_ptr<Sound>> g_Sounds;
std::unique_ptr<Sound> g_Music;

// The # turns the argument into text: QM_GAME_SOUND(esc) gives {"data\\sounds\\game\\esc.ogg", 4}.
#define QM_GAME_SOUND(name) {"data\\sounds\\game\\" #name ".ogg", 4}
#define QM_MENU_SOUND(name) {"data\\sounds\\menu\\" #name ".ogg", 4}

// The order must match sounds::Index, because LoadSounds fills g_Sounds by position. An index
// added without a file here still compiles but leaves a null path at the end, which LoadSounds
// cannot turn into a string.
const std::array<SoundBankEntry, sounds::count> kSoundBank = {{
    QM_GAME_SOUND(hero_appear), QM_GAME_SOUND(hero_fall), QM_GAME_SOUND(hero_landing),
    QM_GAME_SOUND(hero_death), QM_GAME_SOUND(hero_death2),
    QM_GAME_SOUND(hero_dig), QM_GAME_SOUND(hero_dig2), QM_GAME_SOUND(hero_dig3), QM_GAME_SOUND(hero_exit),
    QM_GAME_SOUND(monstersmart_appear), QM_GAME_SOUND(monstersmart_landing), QM_GAME_SOUND(monstersmart_death),
    QM_GAME_SOUND(getgem1), QM_GAME_SOUND(getgem2), QM_GAME_SOUND(getgem3), QM_GAME_SOUND(getgem4),
    QM_GAME_SOUND(getscorebonus1), QM_GAME_SOUND(getscorebonus2), QM_GAME_SOUND(getscorebonus3),
    QM_GAME_SOUND(getscorebonus4), QM_GAME_SOUND(getlifebonus),
    QM_GAME_SOUND(exit_open), QM_GAME_SOUND(teleport_in), QM_GAME_SOUND(teleport_out), QM_GAME_SOUND(get_item),
    QM_GAME_SOUND(use_bomb), QM_GAME_SOUND(bomb_stand), QM_GAME_SOUND(bomb_explode),
    QM_GAME_SOUND(use_trap), QM_GAME_SOUND(trap_catch_hero), QM_GAME_SOUND(trap_catch_monster),
    QM_GAME_SOUND(use_fakehero), {"data\\sounds\\game\\fakehero_stand.ogg", 1}, QM_GAME_SOUND(fakehero_disappear),
    QM_GAME_SOUND(hints_appear), QM_GAME_SOUND(hints_explode),
    QM_GAME_SOUND(lastgem), QM_GAME_SOUND(levelcompleted), QM_GAME_SOUND(gameover), QM_GAME_SOUND(gameover2),
    QM_GAME_SOUND(esc), QM_GAME_SOUND(cheat),
    QM_MENU_SOUND(activatebutton), QM_MENU_SOUND(clickbutton), QM_MENU_SOUND(clickarrow),
    QM_MENU_SOUND(switchscreen1), QM_MENU_SOUND(switchscreen2), QM_MENU_SOUND(switchscreen3), QM_MENU_SOUND(error),
}};

#undef QM_GAME_SOUND
#undef QM_MENU_SOUND

namespace {

// The track from its image in the archives, else streamed from the file on the disk. An archive
// entry that does not decode is not looked for on the disk.
std::unique_ptr<platform::MusicStream> OpenMusic(const std::string& path) {
    std::vector<uint8_t> image;
    if (LoadFromArchive(path, image)) return platform::MusicStream::FromMemory(std::move(image));
    return platform::MusicStream::FromFile(path);
}

// Null both when the file is not found and when its data gives no sample.
std::unique_ptr<platform::AudioSample> OpenSample(const std::string& path, int maxPlaybacks) {
    std::vector<uint8_t> image;
    if (!ReadResource(path, image)) return nullptr;
    return platform::AudioSample::FromMemory(image.data(), image.size(), maxPlaybacks);
}

void ForgetEndedPlaybacks() {
    std::erase_if(g_SoundChannels, [](platform::PlaybackId id) { return !platform::IsPlaybackActive(id); });
}

}  // namespace

Sound::Sound(const std::string& path, int maxPlaybacks, bool isMusic)
    : maxPlaybacks(std::clamp(maxPlaybacks, 1, 10)), isMusic(isMusic) {
    // Without an output this Sound stays silent; the next one made tries the output again.
    if (!platform::OpenAudio()) return;
    if (isMusic) {
        // The old stream goes before the new one is opened, so a track that fails to open leaves
        // no music at all.
        g_MusicStream.reset();
        g_MusicStream = OpenMusic(path);
        if (!g_MusicStream) return;
        name = path;
    } else {
        // The member is the clamped count; the plain name would be the unclamped parameter.
        sample = OpenSample(path, this->maxPlaybacks);
        if (!sample) return;
        g_SoundSamples.push_back(sample.get());
    }
    loaded = true;
}

Sound::~Sound() {
    // The list holds plain pointers, so the sample leaves it here, before the member itself is
    // destroyed.
    if (sample) std::erase(g_SoundSamples, sample.get());
}

int Sound::Pan(int numerator, int divisor) {
    if (divisor == 0) return 0;
    // Widened because the lowest int divided by -1 does not fit an int. Pan(-7, 2) gives -3, and
    // Pan(300, 2) gives 150, held to 100.
    int64_t pan = static_cast<int64_t>(numerator) / divisor;
    return static_cast<int>(std::clamp<int64_t>(pan, -100, 100));
}

int Sound::MixerVolume(int volume) { return volume < 0 || volume > 100 ? 100 : volume; }

void Sound::Play(bool loop, int panNumerator, int panDivisor, bool restart) {
    if (!loaded) return;
    if (isMusic) {
        g_SoundVolume = MixerVolume(g_SoundVolume);
        // `loaded` speaks only for this Sound; another music Sound may since have replaced the
        // shared stream or failed to.
        if (!g_MusicStream) return;
        g_MusicStream->SetVolume(MixerVolume(g_MusicVolume));
        g_MusicStream->Play(loop, restart);
        return;
    }
    // Pruning at each start keeps the list from growing with every effect played.
    ForgetEndedPlaybacks();
    platform::PlaybackId playback = sample->Play(loop, MixerVolume(g_SoundVolume), Pan(panNumerator, panDivisor));
    if (playback) g_SoundChannels.push_back(playback);
}

void Sound::Stop() {
    if (isMusic) {
        if (g_MusicStream) g_MusicStream->Stop();
    } else if (sample) {
        sample->Stop();
    }
}

void Sound::Pause() {
    if (isMusic && g_MusicStream) g_MusicStream->Pause();
}

bool Sound::IsPlaying() const { return g_MusicStream && g_MusicStream->IsPlaying(); }

void Sound::ChangeMusic(const std::string& path, bool loop) {
    // Also on a music Sound whose first track could not be opened, so that one missing track does
    // not silence the rest of the run.
    if (!isMusic || !platform::OpenAudio()) return;
    g_MusicStream.reset();
    g_MusicStream = OpenMusic(path);
    if (!g_MusicStream) return;
    name = path;
    // Must be set before Play, which returns at once on a Sound that is not loaded.
    loaded = true;
    Play(loop, 0, 10, true);
}

void Sound::SetMusicVolume(unsigned volume) {
    // A negative int passed in arrives as a huge unsigned value, so -1 also becomes 100.
    g_MusicVolume = volume > 100 ? 100 : static_cast<int>(volume);
    if (g_MusicStream) g_MusicStream->SetVolume(g_MusicVolume);
}

void Sound::SetSoundVolume(int volume) { g_SoundVolume = MixerVolume(volume); }

void Sound::StopAll() {
    ForgetEndedPlaybacks();
    for (platform::AudioSample* s : g_SoundSamples) s->Stop();
}

void Sound::PauseAll() {
    ForgetEndedPlaybacks();
    for (platform::PlaybackId playback : g_SoundChannels) platform::PausePlayback(playback);
}

void Sound::ResumeAll() {
    // Ended playbacks are not pruned here; the paused test alone picks what resumes.
    for (platform::PlaybackId playback : g_SoundChannels)
        if (platform::IsPlaybackPaused(playback)) platform::ResumePlayback(playback);
}

void LoadSounds() {
    g_Sounds.clear();
    // A sound that fails to load still takes its place, so later indices do not shift.
    for (const SoundBankEntry& entry : kSoundBank)
        g_Sounds.push_back(std::make_unique<Sound>(entry.path, entry.maxPlaybacks, false));
}
