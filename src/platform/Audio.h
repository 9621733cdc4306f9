// The sound output. It is opened before sounds are made; when it cannot be opened (no device)
// no sound can be made, the game runs silent and every sound call does nothing. It is halted and closed by
// ShutdownAudio before the program's static objects go; sounds made before that stay harmless.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Opens the output (44100 Hz, 16-bit stereo) unless it is open. False when there is no device;
// the next call tries again.
bool OpenAudio();

// Stops every sound and the music and closes the output. Safe to call when it is not open.
void ShutdownAudio();

// Which opening of the output is current: 0 while closed, a new number at every opening. A sound
// keeps the number it was made under and does nothing under any other.
uint32_t AudioSession();

// True when the data starts with the Ogg signature "OggS". The game's sounds and music are all
// Ogg Vorbis; samples and streams refuse any other data as data that cannot be decoded.
bool IsOggData(const void* data, size_t size);

}  // namespace platform
