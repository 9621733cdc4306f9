// Sound effects and songs rendered from their sources, ready to be encoded.
#pragma once

#include <vector>

#include "SoundSource.h"

// The level every sound effect is brought to, as heard (see HeardLoudness), and the peak none may
// pass (-3 dB of full scale); a song's mean level and its peak (-1 dB).
constexpr double kEffectLoudness = -15.0;
constexpr double kEffectPeak = 0.708;
constexpr double kSongLevel = -17.0;
constexpr double kSongPeak = 0.891;

// Mono, `effect.length` seconds.
std::vector<float> RenderEffect(const EffectSource& effect, double rate);

// Stereo, left and right interleaved, exactly the song's bars long; it loops without a seam.
std::vector<float> RenderSong(const SongSource& song, double rate);
