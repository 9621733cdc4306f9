// The per-format image decoders behind DecodeImage, and the helpers they share. Each decoder
// fills `out` only on success.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Image.h"

namespace platform {

bool DecodeDds(const uint8_t* data, size_t size, Image& out, DxtPixels dxt = DxtPixels::Decoded);
bool DecodeTga(const uint8_t* data, size_t size, Image& out);
bool DecodeBmp(const uint8_t* data, size_t size, Image& out);
bool DecodePpm(const uint8_t* data, size_t size, Image& out);
bool DecodePng(const uint8_t* data, size_t size, int maxTextureSide, Image& out);
bool DecodeJpeg(const uint8_t* data, size_t size, int maxTextureSide, Image& out);

inline uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline uint32_t MakeArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// Widens an n-bit channel value (1 to 8 bits) to 8 bits by repeating its bits, as texture
// samplers do: 5 bits 0x10 gives 0x84.
uint32_t WidenChannel(uint32_t value, int bits);

// True when the sides lie in 1..kMaxImageSide and the pixel count within kMaxImagePixels.
bool ImageSizeAllowed(int64_t width, int64_t height);

// True when the size is allowed, no wider than the texture side and of no more pixels than such
// a square texture holds (a side of 0 or less counts as kDefaultMaxTextureSide).
bool FitsTextures(int64_t width, int64_t height, int maxTextureSide);

// Sets the size and format and allocates the pixels (all 0); false when the size is not allowed
// or the memory cannot be had.
bool StartImage(Image& image, int64_t width, int64_t height, PixelFormat format);

// The same without pixels: the decoder appends them in order, so that memory is taken as the
// pixels come.
bool SizeImage(Image& image, int64_t width, int64_t height, PixelFormat format);

}  // namespace platform
