// What the texels of a texture make of alpha, tile by tile: squares of kSide texels (the last row
// and column cut to the texture). A tile is known to be transparent, opaque, or neither; after a
// fill that covers only part of a tile, what the tile held
// before still counts, so a tile is never thought more transparent or more opaque than it is.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

enum class TexelAlphas : uint8_t {
    Transparent,  // every texel alpha 0
    Opaque,       // every texel alpha 255
    Mixed,        // some texel above 0 and some below 255
};

class AlphaTiles {
public:
    static constexpr int kSide = 32;

    // The tiles of a width x height texture of transparent texels.
    AlphaTiles(int width, int height);

    // Notes the w x h ARGB texels (pitch in words) filled in at (x, y), inside the texture.
    void Note(int x, int y, int w, int h, const uint32_t* texels, int pitch);
    TexelAlphas At(int column, int row) const;

private:
    // Per tile: some texel has alpha above 0, some below 255.
    enum : uint8_t { kVisible = 1, kUnderOpaque = 2 };

    int width_;
    int height_;
    int columns_;
    std::vector<uint8_t> flags_;
};

}  // namespace platform
