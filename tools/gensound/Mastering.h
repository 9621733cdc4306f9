// The last steps of every sound: no offset, clean edges, a seamless loop, one loudness.
#pragma once

#include <cstddef>
#include <vector>

// Removes any constant offset (a gentle high-pass below hearing). `samples` interleaves
// `channels` channels.
void RemoveOffset(std::vector<float>& samples, int channels, double rate);

// Makes a loop of the first `frames` frames: whatever sounds past them (releases, echoes, the
// reverb's tail) is laid over the start, as it would sound when the loop comes round again.
void FoldTail(std::vector<float>& samples, int channels, size_t frames);

// Fades a mono sound in over `fadeIn` and out over `fadeOut` seconds, so that it starts and stops
// without a click.
void FadeEdges(std::vector<float>& samples, double rate, double fadeIn, double fadeOut);

// How loud a mono sound is heard: the loudest tenth of a second, weighted as the ear weighs
// frequencies, in dB of full scale.
double HeardLoudness(const std::vector<float>& samples, double rate);

// Holds the peaks of `samples` (`channels` interleaved) at or under `ceiling`, turning the level
// down smoothly just before each peak and back up after it, rather than clipping.
void LimitPeaks(std::vector<float>& samples, int channels, double rate, double ceiling);

// The mean power of the samples, in dB of full scale.
double MeanLevel(const std::vector<float>& samples);

// The largest absolute sample.
double Peak(const std::vector<float>& samples);

void Scale(std::vector<float>& samples, double gain);
