// A point-sampled quad cut along the tiles of its texture (AlphaTiles), where the pieces light
// exactly the pixels of the whole quad with exactly its texels: a rectangle with sides along the
// axes whose texture coordinates run along them at one texel a pixel (mirrored or not), inside its
// texture, with every pixel's centre well inside a texel (so that no rounding of a piece's corners
// can move a pixel to another texel or another piece).
#pragma once

#include <vector>

#include "platform/Graphics.h"

namespace platform {

// A line across the quad: its scene position and texture coordinate, and the tile of texels that
// the quad samples from there to the next cut.
struct TileCut {
    float position;
    float coordinate;
    int tile;
};

// The cuts across x and down y, from the quad's first corner's edges to the opposite ones.
struct TileCuts {
    std::vector<TileCut> across;
    std::vector<TileCut> down;
};

// Where the scene's pixel centres lie: scene x of every centre is a whole number plus `x`, scene y
// a whole number plus `y`.
struct PixelCentres {
    float x, y;
};

// The cuts of the quad (corners top-left, top-right, bottom-right, bottom-left, as the sprite
// renderer gives them, with texture coordinates along the sides) along the tiles of tileSide
// texels of its width x height texture; false where cutting could change a pixel or the quad is
// less than two tiles across or down.
bool CutAlongTiles(const SpriteVertex quad[4], int width, int height, int tileSide, PixelCentres centres,
                   TileCuts& cuts);

// True when the quad (corners as CutAlongTiles takes them) is drawn at one texel a pixel, mirrored
// or not, inside its texture, with every pixel's centre well inside a texel: each pixel then
// samples a texel strictly inside the quad's texture coordinates.
bool SamplesInside(const SpriteVertex quad[4], int width, int height, PixelCentres centres);

// The least and greatest texture coordinates of a quad's corners.
struct CoordinateBounds {
    float u0, v0, u1, v1;
};
CoordinateBounds BoundsOf(const SpriteVertex quad[4]);

// The corners of the piece between cuts across[i0] and across[i1] and down[j0] and down[j1], in
// the quad's corner order and the given colour.
void PieceCorners(const TileCuts& cuts, size_t i0, size_t i1, size_t j0, size_t j1, uint32_t color,
                  SpriteVertex corners[4]);

}  // namespace platform
