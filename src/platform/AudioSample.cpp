#include "platform/AudioSample.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioProbe.h"

namespace platform {

namespace {

// Every sample owns a run of mixer channels, one per simultaneous playback. A playback id holds
// its channel in the low bits and a running number above them, so ids grow with their start.
constexpr int kChannelBits = 16;
constexpr int kMaxChannels = 1 << kChannelBits;

// The sound a playback of a sample held as one channel plays: that channel written to every output
// channel. The mixer reads it until the playback ends or its mixer channel is halted.
struct PlaybackCopy {
    Mix_Chunk chunk{};
    std::unique_ptr<int16_t[]> samples;
};

struct Channel {
    bool reserved = false;
    PlaybackId playback = 0;  // the playback last started on it
    std::unique_ptr<PlaybackCopy> copy;  // what that playback plays, when it is a copy
};

std::vector<Channel> g_Channels;
uint32_t g_ChannelsSession = 0;
uint64_t g_PlaybacksStarted = 0;
size_t g_SampleBytes = 0;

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
    for (int i = first; i < first + count; ++i) channels[i] = Channel{true, 0, nullptr};
    return first;
}

// The copy a channel's last playback played goes once the mixer is done with it.
void HaltAndDropCopy(int channel, Channel& state) {
    Mix_HaltChannel(channel);
    state.copy.reset();
}

// The copies of playbacks that sound no more; a paused playback still sounds.
void DropEndedCopies(std::vector<Channel>& channels) {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].copy && !Mix_Playing(static_cast<int>(i))) HaltAndDropCopy(static_cast<int>(i), channels[i]);
}

// The samples of the first output channel when every channel carries the same in every frame of
// the decoded 16-bit sound; empty otherwise.
std::vector<int16_t> OneChannelOf(const Mix_Chunk& chunk, int outputChannels) {
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(outputChannels);
    if (outputChannels < 2 || chunk.alen == 0 || chunk.alen % frameBytes != 0) return {};
    const auto* decoded = reinterpret_cast<const int16_t*>(chunk.abuf);
    const size_t frames = chunk.alen / frameBytes;
    std::vector<int16_t> samples(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        const int16_t* sides = decoded + frame * outputChannels;
        if (!std::all_of(sides + 1, sides + outputChannels, [&](int16_t s) { return s == sides[0]; })) return {};
        samples[frame] = sides[0];
    }
    return samples;
}

std::unique_ptr<PlaybackCopy> CopyForPlayback(const std::vector<int16_t>& oneChannel, int outputChannels) {
    const size_t count = oneChannel.size() * static_cast<size_t>(outputChannels);
    auto copy = std::make_unique<PlaybackCopy>();
    copy->samples = std::make_unique_for_overwrite<int16_t[]>(count);
    int16_t* out = copy->samples.get();
    for (int16_t sample : oneChannel) out = std::fill_n(out, outputChannels, sample);
    copy->chunk.abuf = reinterpret_cast<Uint8*>(copy->samples.get());
    copy->chunk.alen = static_cast<Uint32>(count * sizeof(int16_t));
    copy->chunk.volume = MIX_MAX_VOLUME;  // as the mixer's loader leaves a chunk
    return copy;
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

AudioSample::AudioSample(Mix_Chunk* chunk, std::vector<int16_t> oneChannel, int outputChannels, int firstChannel,
                         int channels)
    : chunk_(chunk),
      oneChannel_(std::move(oneChannel)),
      outputChannels_(outputChannels),
      firstChannel_(firstChannel),
      channels_(channels),
      session_(AudioSession()) {
    g_SampleBytes += HeldBytes();
}

std::unique_ptr<AudioSample> AudioSample::FromMemory(const void* data, size_t size, int maxPlaybacks) {
    int rate = 0, outputChannels = 0;
    Uint16 format = 0;
    if (!AudioSession() || !IsOggData(data, size) || size > INT32_MAX ||
        !Mix_QuerySpec(&rate, &format, &outputChannels))
        return nullptr;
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
    std::vector<int16_t> oneChannel;
    if (format == AUDIO_S16SYS) oneChannel = OneChannelOf(*chunk, outputChannels);
    if (!oneChannel.empty()) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    return std::unique_ptr<AudioSample>(
        new AudioSample(chunk, std::move(oneChannel), outputChannels, first, channels));
}

AudioSample::~AudioSample() {
    if (session_ == AudioSession()) {
        auto& channels = Channels();
        for (int i = firstChannel_; i < firstChannel_ + channels_; ++i) {
            Mix_HaltChannel(i);
            channels[i] = Channel{};
        }
    }
    g_SampleBytes -= HeldBytes();
    Mix_FreeChunk(chunk_);
}

size_t AudioSample::HeldBytes() const { return chunk_ ? chunk_->alen : oneChannel_.size() * sizeof(int16_t); }

PlaybackId AudioSample::Play(bool loop, int volume, int pan) {
    if (session_ != AudioSession()) return 0;
    auto& channels = Channels();
    DropEndedCopies(channels);
    int chosen = -1;
    for (int i = firstChannel_; i < firstChannel_ + channels_; ++i) {
        if (!Mix_Playing(i)) {
            chosen = i;
            break;
        }
        if (chosen < 0 || channels[i].playback < channels[chosen].playback) chosen = i;
    }
    // Halted first, so that the settings below belong to the new playback from its first sample.
    Channel& state = channels[chosen];
    HaltAndDropCopy(chosen, state);
    state.playback = 0;
    Mix_Volume(chosen, std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100);
    SetPan(chosen, std::clamp(pan, -100, 100));
    Mix_Chunk* chunk = chunk_;
    if (!chunk) {
        state.copy = CopyForPlayback(oneChannel_, outputChannels_);
        chunk = &state.copy->chunk;
    }
    if (Mix_PlayChannel(chosen, chunk, loop ? -1 : 0) < 0) {
        state.copy.reset();
        return 0;
    }
    PlaybackId id = (++g_PlaybacksStarted << kChannelBits) | static_cast<PlaybackId>(chosen);
    state.playback = id;
    return id;
}

void AudioSample::Stop() {
    if (session_ != AudioSession()) return;
    auto& channels = Channels();
    for (int i = firstChannel_; i < firstChannel_ + channels_; ++i) HaltAndDropCopy(i, channels[i]);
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

// Declared with the other probes of the output (platform/AudioProbe.h); the samples keep the count.
SampleMemory HeldSampleMemory() {
    SampleMemory memory;
    memory.sampleBytes = g_SampleBytes;
    memory.playbackCopies =
        static_cast<int>(std::ranges::count_if(Channels(), [](const Channel& c) { return c.copy != nullptr; }));
    return memory;
}

}  // namespace platform
