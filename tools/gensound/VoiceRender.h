// One voice of a sound source played as samples.
#pragma once

#include <cstdint>
#include <vector>

#include "SoundSource.h"

// The samples of `voice` playing one note of `frequency` Hz (a voice with its own pitch ignores
// it) held `gate` seconds (a voice with its own duration ignores it), at `velocity`, from the
// voice's start to the end of its release. `seed` picks the noise.
std::vector<float> RenderVoice(const Voice& voice, double frequency, double gate, double velocity,
                               uint32_t seed, double rate);
