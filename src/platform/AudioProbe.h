// The sound output read back, for tests: what sounds now and how loud, and sound data decoded as
// the output plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The volume of every playback sounding now, paused ones included, as a share of full volume.
std::vector<double> SoundingVolumes();
// The music's volume as a share of full volume.
double MusicVolume();

struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // the frames one after another, each with a sample per channel
};

// Data decoded whole as a sample is, at the output's rate and channels. Empty (rate 0, no samples)
// when the output is not open or the data cannot be decoded.
DecodedSound DecodeAsOutput(const void* data, size_t size);
// What every playback sounding now plays (paused ones included), as the output plays it.
std::vector<DecodedSound> SoundingSounds();

// The memory of the sound samples (platform/AudioSample.h): the bytes of sound they hold, and the
// copies held for playbacks of samples held as one channel. Copies left from an output since
// closed are let go.
struct SampleMemory {
    size_t sampleBytes = 0;
    int playbackCopies = 0;
};
SampleMemory HeldSampleMemory();

// The length in seconds of a music track as the music decoder reads it; negative when the output
// is not open or the data cannot be decoded.
double TrackSeconds(const void* data, size_t size);

}  // namespace platform
