#include "platform/AudioSample.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/Audio.h"

namespace platform {

namespace {

// Every sample owns a run of mixer channels, one per simultaneous playback. A playback id holds
// its channel in the low bits and a running number above them, so ids grow with their start.
constexpr int kChannelBits = 16;
constexpr int kMaxChannels = 1 << kChannelBits;

struct Channel {
    bool reserved = false;
    PlaybackId playback = 0;  // the playback last started on it
};

std::vector<Channel> g_Channels;
uint32_t g_ChannelsSession = 0;
uint64_t g_PlaybacksStarted = 0;

// The channel table of the current opening of the output (a new opening starts empty).
std::vector<Channel>& Channels() {
    if (g_ChannelsSession != AudioSession()) {
        g_Channels.clear();
        g_ChannelsSession = AudioSession();
    }
    return g_Channels;
}

// The first channel of a free run of `count`, the mixer grown when needed; -1 when out of channels.
int ReserveChannels(int count) {
    auto& channels = Channels();
    int size = static_cast<int>(channels.size());
    int run = 0;
    int first = -1;
    for (int i = 0; i < size && first < 0; ++i) {
        run = channels[i].reserved ? 0 : run + 1;
        if (run == count) first = i - count + 1;
    }
    if (first < 0) {
        first = size - run;  // a free run at the end grows into the new channels
        if (first + count > kMaxChannels) return -1;
        channels.resize(first + count);
        Mix_AllocateChannels(first + count);
    }
    for (int i = first; i < first + count; ++i) channels[i] = Channel{true, 0};
    return first;
}

// The channel of a playback that is still the one on it, -1 otherwise.
int ChannelOf(PlaybackId playback) {
    if (!AudioSession()) return -1;
    auto& channels = Channels();
    auto channel = static_cast<size_t>(playback & (kMaxChannels - 1));
    if (playback == 0 || channel >= channels.size() || channels[channel].playback != playback) return -1;
    return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
}

// A balance: the far side is turned down in proportion to the pan, the near side stays full.
void SetPan(int channel, int pan) {
    auto left = static_cast<Uint8>(pan > 0 ? 255 * (100 - pan) / 100 : 255);
    auto right = static_cast<Uint8>(pan < 0 ? 255 * (100 + pan) / 100 : 255);
    Mix_SetPanning(channel, left, right);  // full on both sides removes the panning
}

}  // namespace

AudioSample::AudioSample(Mix_Chunk* chunk, int firstChannel, int channels)
    : chunk_(chunk), firstChannel_(firstChannel), channels_(channels), session_(AudioSession()) {}

std::unique_ptr<AudioSample> AudioSample::FromMemory(const void* data, size_t size, int maxPlaybacks) {
    if (!AudioSession() || !IsOggData(data, size) || size > INT32_MAX) return nullptr;
    // Decoded whole, so the reader is closed here at once: the mixer leaves open the reader of data
    // too short for its loaders when it is asked to close it.
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!source) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) return nullptr;
    int channels = std::max(1, maxPlaybacks);
    int first = ReserveChannels(channels);
    if (first < 0) {
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return std::unique_ptr<AudioSample>(new AudioSample(chunk, first, channels));
}

AudioSample::~AudioSample() {
    if (session_ == AudioSession()) {
        auto& channels = Channels();
        for (int i = firstChannel_; i < firstChannel_ + channels_; ++i) {
            Mix_HaltChannel(i);
            channels[i] = Channel{};
        }
    }
    Mix_FreeChunk(chunk_);
}

PlaybackId AudioSample::Play(bool loop, int volume, int pan) {
    if (session_ != AudioSession()) return 0;
    auto& channels = Channels();
    int chosen = -1;
    for (int i = firstChannel_; i < firstChannel_ + channels_; ++i) {
        if (!Mix_Playing(i)) {
            chosen = i;
            break;
        }
        if (chosen < 0 || channels[i].playback < channels[chosen].playback) chosen = i;
    }
    // Halted first, so that the settings below belong to the new playback from its first sample.
    Mix_HaltChannel(chosen);
    channels[chosen].playback = 0;
    Mix_Volume(chosen, std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100);
    SetPan(chosen, std::clamp(pan, -100, 100));
    if (Mix_PlayChannel(chosen, chunk_, loop ? -1 : 0) < 0) return 0;
    PlaybackId id = (++g_PlaybacksStarted << kChannelBits) | static_cast<PlaybackId>(chosen);
    channels[chosen].playback = id;
    return id;
}

void AudioSample::Stop() {
    if (session_ != AudioSession()) return;
    for (int i = firstChannel_; i < firstChannel_ + channels_; ++i) Mix_HaltChannel(i);
}

bool IsPlaybackActive(PlaybackId playback) { return ChannelOf(playback) >= 0; }

bool IsPlaybackPaused(PlaybackId playback) {
    int channel = ChannelOf(playback);
    return channel >= 0 && Mix_Paused(channel);
}

void PausePlayback(PlaybackId playback) {
    if (int channel = ChannelOf(playback); channel >= 0) Mix_Pause(channel);
}

void ResumePlayback(PlaybackId playback) {
    if (int channel = ChannelOf(playback); channel >= 0) Mix_Resume(channel);
}

}  // namespace platform
