// Echo and reverb: the space a sound plays in.
#pragma once

#include <vector>

// Repeats the sound every `delay` seconds, each repeat `feedback` times the one before, within the
// samples given.
void AddEcho(std::vector<float>& samples, double rate, double delay, double feedback);

// Adds the reverb of `send` (mono) to both channels: a room of `roomSize` (0 small .. 1 a hall)
// whose walls swallow the highs by `damping` (0 .. 1). The three have the same length.
void AddReverb(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right,
               double rate, double roomSize, double damping);
