#include "platform/AlphaTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::AlphaTiles;
using platform::TexelAlphas;

constexpr int kTile = AlphaTiles::kSide;

std::vector<uint32_t> Texels(int w, int h, uint32_t argb) { return std::vector<uint32_t>(size_t(w) * h, argb); }

// A 2 x 2 tile texture whose bottom row is cut to 8 texels.
TEST(AlphaTiles, KnowEachTilesAlphasAndNeverMoreThanTheTexelsShow) {
    AlphaTiles tiles(2 * kTile, kTile + 8);
    EXPECT_EQ(tiles.At(0, 0), TexelAlphas::Transparent);  // made transparent

    const auto opaque = Texels(2 * kTile, kTile + 8, 0xFF123456u);
    tiles.Note(0, 0, 2 * kTile, kTile + 8, opaque.data(), 2 * kTile);
    EXPECT_EQ(tiles.At(1, 0), TexelAlphas::Opaque);
    EXPECT_EQ(tiles.At(1, 1), TexelAlphas::Opaque);  // the cut tile, filled whole

    // Part of a tile refilled: what the rest held still counts.
    const auto clear = Texels(4, 4, 0x00123456u);
    tiles.Note(4, 4, 4, 4, clear.data(), 4);
    EXPECT_EQ(tiles.At(0, 0), TexelAlphas::Mixed);
    const uint32_t soft = 0x80FFFFFFu;
    tiles.Note(kTile + 3, kTile + 7, 1, 1, &soft, 1);
    EXPECT_EQ(tiles.At(1, 1), TexelAlphas::Mixed);

    // A fill across tiles, the texels of each tile taken from the right place of its rows.
    AlphaTiles fresh(2 * kTile, kTile + 8);
    auto block = Texels(kTile + 2, 2, 0x00000000u);
    block[kTile + 1] = 0xFF000000u;  // the first row's last texel, in the second tile
    fresh.Note(kTile - 2, 0, kTile + 2, 2, block.data(), kTile + 2);
    EXPECT_EQ(fresh.At(0, 0), TexelAlphas::Transparent);
    EXPECT_EQ(fresh.At(1, 0), TexelAlphas::Mixed);

    // Filled whole again, a tile is what the new texels are.
    const auto gone = Texels(kTile, kTile, 0u);
    tiles.Note(0, 0, kTile, kTile, gone.data(), kTile);
    EXPECT_EQ(tiles.At(0, 0), TexelAlphas::Transparent);
}

}  // namespace
