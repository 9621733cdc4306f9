/*
 * Reads the mixer's state back and decodes data through the same mixer, so results are in the
 * output's own format. Every function first checks that the output is open and otherwise returns
 * an empty or fixed value. Sounds are returned as copies that do not depend on the mixer's chunks.
 */
#include "platform/AudioProbe.h"

#include <SDL_mixer.h>

#include <climits>

#include "platform/Audio.h"

namespace platform {

std::vector<double> SoundingVolumes() {
    std::vector<double> volumes;
    if (!AudioSession()) return volumes;
    // An argument of -1 asks the mixer for its channel count or volume without changing it. Volume
    // 64 of 128 is reported as 0.5.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1) / double(MIX_MAX_VOLUME));
    return volumes;
}

double MusicVolume() { return AudioSession() ? Mix_VolumeMusic(-1) / double(MIX_MAX_VOLUME) : 0.0; }

namespace {

// The sound of a chunk decoded into the output's format; empty when that format is not 16-bit.
DecodedSound AsOutputSound(const Mix_Chunk& chunk) {
    DecodedSound sound;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return sound;
    const auto* samples = reinterpret_cast<const int16_t*>(chunk.abuf);
    sound.rate = rate;
    sound.channels = channels;
    // alen counts bytes: 8 bytes make 4 samples, or 2 stereo frames.
    sound.samples.assign(samples, samples + chunk.alen / sizeof(int16_t));
    return sound;
}

}  // namespace

DecodedSound DecodeAsOutput(const void* data, size_t size) {
    if (!AudioSession() || size > INT_MAX) return {};
    // The final 1 hands the reader to the mixer to close.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (!chunk) return {};
    DecodedSound sound = AsOutputSound(*chunk);
    Mix_FreeChunk(chunk);
    return sound;
}

std::vector<DecodedSound> SoundingSounds() {
    std::vector<DecodedSound> sounds;
    if (!AudioSession()) return sounds;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) sounds.push_back(AsOutputSound(*Mix_GetChunk(channel)));
    return sounds;
}

double TrackSeconds(const void* data, size_t size) {
    if (!AudioSession() || size > INT_MAX) return -1.0;
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (!music) return -1.0;
    // The mixer gives -1 for a length it cannot tell, which passes through as the negative result.
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    return seconds;
}

}  // namespace platform
