// How a texture of a given pixel format keeps the ARGB texels it is filled with.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

// The ARGB word a texture of the format holds for the given texel: 16-bit formats keep their
// channels at their own precision (widened back by repeating the top bits), formats without alpha
// hold alpha 255.
uint32_t ToTexel(PixelFormat format, uint32_t argb);

// A block of ARGB words bound for (x, y) of a texture; pitch in words.
struct TexelBlock {
    int x, y, w, h;
    const uint32_t* argb;
    int pitch;
};

// Cuts the block to the part inside a width x height texture; false when nothing is left.
bool ClipBlock(TexelBlock& block, int width, int height);

// The block's texels as the texture keeps them, w x h words row by row.
std::vector<uint32_t> ToTexels(PixelFormat format, const TexelBlock& block);

}  // namespace platform
