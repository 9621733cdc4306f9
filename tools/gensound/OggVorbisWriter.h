// Ogg Vorbis files, written the same bytes every run.
#pragma once

#include <string>
#include <vector>

// Encodes `samples` (channels interleaved, -1 .. 1) at `quality` (-0.1 .. 1, as the encoder
// counts it), with `title` in its comments. Throws std::runtime_error when the encoder refuses.
std::vector<unsigned char> EncodeOggVorbis(const std::vector<float>& samples, int channels, int rate,
                                           float quality, const std::string& title);
