// Sound effects: a sound decoded whole into memory that can sound several times at once, up to
// its maximum of simultaneous playbacks. When all of them sound, a new playback takes over the one
// that started first. Each playback has its own id, which dies when the playback ends, is stopped
// or is taken over, and is never given again.
//
// A sound whose output channels carry the same samples in every frame (a mono source) is held as
// one channel, half its decoded size on a stereo output. Each of its playbacks plays a copy made
// for it in the output's format, the same bytes the mixer decoded; the copy goes when its mixer
// channel starts another playback or is stopped, when the sample goes, or when a later playback of
// any sample finds it no longer sounding (a paused playback still sounds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace platform {

using PlaybackId = uint64_t;  // 0: none

class AudioSample {
public:
    // Decodes Ogg Vorbis data whole (see IsOggData). Null when the output is not open or the
    // data is not Ogg or cannot be decoded. maxPlaybacks below 1 counts as 1.
    static std::unique_ptr<AudioSample> FromMemory(const void* data, size_t size, int maxPlaybacks);

    AudioSample(const AudioSample&) = delete;
    AudioSample& operator=(const AudioSample&) = delete;
    ~AudioSample();

    // Starts a playback from the beginning, looping or once, at volume 0..100 and pan -100 (left)
    // .. 100 (right), both clamped. A playback that is paused still counts as sounding. 0 when it
    // could not start.
    PlaybackId Play(bool loop, int volume, int pan);

    // Stops every playback of this sample.
    void Stop();

private:
    AudioSample(Mix_Chunk* chunk, std::vector<int16_t> oneChannel, int outputChannels, int firstChannel,
                int channels);
    size_t HeldBytes() const;

    Mix_Chunk* chunk_;                 // the sound as decoded; null when it is held as one channel
    std::vector<int16_t> oneChannel_;  // the samples every output channel carries, frame by frame
    int outputChannels_;
    int firstChannel_;
    int channels_;
    uint32_t session_;
};

// Playing or paused: false once the playback has ended, was stopped or was taken over.
bool IsPlaybackActive(PlaybackId playback);
bool IsPlaybackPaused(PlaybackId playback);
// Both do nothing to a playback that is no longer active.
void PausePlayback(PlaybackId playback);
void ResumePlayback(PlaybackId playback);

}  // namespace platform
