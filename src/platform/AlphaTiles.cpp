/*
 * Keeps two flags per tile, gathered from the texels of each fill, so that a tile's alpha can be
 * told without reading its texels again. The constructor lays out the grid, Note updates the tiles
 * a fill touches, and At turns a tile's flags into an answer. Neither checks its arguments against
 * the texture.
 */
#include "platform/AlphaTiles.h"

#include <algorithm>
#include <cstddef>

namespace platform {

// Sizes are rounded up to whole tiles: width 40 gives (40 + 31) / 32 = 2 columns. Alpha 0 is below
// 255, hence the starting flag.
AlphaTiles::AlphaTiles(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kSide - 1) / kSide),
      flags_(static_cast<size_t>(columns_) * ((height + kSide - 1) / kSide), kUnderOpaque) {}

void AlphaTiles::Note(int x, int y, int w, int h, const uint32_t* texels, int pitch) {
    for (int row = y / kSide; row * kSide < y + h; ++row) {
        const int top = std::max(y, row * kSide), bottom = std::min({y + h, (row + 1) * kSide, height_});
        for (int column = x / kSide; column * kSide < x + w; ++column) {
            const int left = std::max(x, column * kSide), right = std::min({x + w, (column + 1) * kSide, width_});
            uint8_t seen = 0;
            for (int ty = top; ty < bottom; ++ty) {
                const uint32_t* line = texels + static_cast<size_t>(ty - y) * pitch;
                for (int tx = left; tx < right; ++tx) {
                    const uint32_t alpha = line[tx - x] >> 24;
                    if (alpha != 0) seen |= kVisible;
                    if (alpha != 0xFF) seen |= kUnderOpaque;
                }
            }
            // A border tile counts as whole at its cut size: with width 40, column 1 is covered by
            // texels 32 to 39.
            const bool whole = top == row * kSide && left == column * kSide &&
                               bottom == std::min((row + 1) * kSide, height_) &&
                               right == std::min((column + 1) * kSide, width_);
            uint8_t& tile = flags_[static_cast<size_t>(row) * columns_ + column];
            tile = whole ? seen : static_cast<uint8_t>(tile | seen);
        }
    }
}

TexelAlphas AlphaTiles::At(int column, int row) const {
    const uint8_t tile = flags_[static_cast<size_t>(row) * columns_ + column];
    if ((tile & kVisible) == 0) return TexelAlphas::Transparent;
    return (tile & kUnderOpaque) == 0 ? TexelAlphas::Opaque : TexelAlphas::Mixed;
}

}  // namespace platform
