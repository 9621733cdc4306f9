/*
 * Converts ARGB texels to what a texture of a given format would hold and prepares blocks of them
 * for upload. ClipBlock first trims a block to the texture, then ToTexels converts what is left,
 * one ToTexel call per word.
 */
#include "platform/Texels.h"

#include <cstddef>

namespace platform {

bool IsSixteenBitFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::R5G6B5:
    case PixelFormat::X1R5G5B5:
    case PixelFormat::A1R5G5B5:
    case PixelFormat::A4R4G4B4:
        return true;
    default:
        return false;
    }
}

namespace {

// An 8-bit channel cut to `bits` bits and widened back to 8.
uint32_t Quantise(uint32_t value, int bits) {
    // Keeps the top bits, then repeats them downwards until 8 bits are filled: 100 at 5 bits is
    // kept as 12 and widened to 96 | 3 = 99, while 255 comes back as 255.
    uint32_t kept = value >> (8 - bits);
    uint32_t widened = 0;
    for (int shift = 8 - bits; shift > -bits; shift -= bits) widened |= shift >= 0 ? kept << shift : kept >> -shift;
    return widened;
}

uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

}  // namespace

uint32_t ToTexel(PixelFormat format, uint32_t argb) {
    uint32_t a = argb >> 24, r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    switch (format) {
    case PixelFormat::R5G6B5:
        return Pack(255, Quantise(r, 5), Quantise(g, 6), Quantise(b, 5));
    case PixelFormat::X1R5G5B5:
        return Pack(255, Quantise(r, 5), Quantise(g, 5), Quantise(b, 5));
    case PixelFormat::A1R5G5B5:
        return Pack(Quantise(a, 1), Quantise(r, 5), Quantise(g, 5), Quantise(b, 5));
    case PixelFormat::A4R4G4B4:
        return Pack(Quantise(a, 4), Quantise(r, 4), Quantise(g, 4), Quantise(b, 4));
    case PixelFormat::R8G8B8:
    case PixelFormat::X8R8G8B8:
    case PixelFormat::L8:
        // The colour bits pass unchanged; only alpha is forced to 255.
        return argb | 0xFF000000u;
    default:
        return argb;
    }
}

bool ClipBlock(TexelBlock& block, int width, int height) {
    if (block.argb == nullptr) return false;
    if (block.x < 0) {
        // Subtracting the negative x moves the source forward past the hidden columns: x = -3 with
        // w = 10 skips 3 words and leaves w = 7 at x = 0.
        block.argb -= block.x;
        block.w += block.x;
        block.x = 0;
    }
    if (block.y < 0) {
        block.argb -= static_cast<ptrdiff_t>(block.y) * block.pitch;
        block.h += block.y;
        block.y = 0;
    }
    // Comes after the left and top cuts, since it needs the corrected position and size.
    if (block.x + block.w > width) block.w = width - block.x;
    if (block.y + block.h > height) block.h = height - block.y;
    return block.w > 0 && block.h > 0;
}

// Expects a block that ClipBlock has accepted: a negative width or height would turn the reserve
// into a huge size.
std::vector<uint32_t> ToTexels(PixelFormat format, const TexelBlock& block) {
    std::vector<uint32_t> texels;
    texels.reserve(static_cast<size_t>(block.w) * block.h);
    for (int row = 0; row < block.h; ++row) {
        const uint32_t* source = block.argb + static_cast<ptrdiff_t>(row) * block.pitch;
        for (int column = 0; column < block.w; ++column) texels.push_back(ToTexel(format, source[column]));
    }
    return texels;
}

}  // namespace platform
