/*
 * Checks where a textured quad is cut along its texture's tile edges, and which quads must stay
 * whole. Corners turns a quad described in pixels and texels into four vertices, which then go to
 * CutAlongTiles or SamplesInside. PieceCorners builds a smaller quad back from the recorded cuts.
 * Everything works on plain vertex arrays, so no graphics device is started.
 */
#include "platform/QuadTiles.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace platform;

constexpr PixelCentres kCentres{1.0f / 256, -1.0f / 256};

// A w x h quad with its top-left corner at scene (left, top), texture coordinates in texels of a
// 256 x 256 texture.
struct Placed {
    float left, top, w, h;
    float u0, v0, u1, v1;
};

// Corners run clockwise from the top left. Scene y grows upwards, so the bottom edge is top minus
// h, while v grows from v0 at the top to v1 at the bottom.
void Corners(const Placed& p, SpriteVertex q[4]) {
    const float x[4] = {p.left, p.left + p.w, p.left + p.w, p.left};
    const float y[4] = {p.top, p.top, p.top - p.h, p.top - p.h};
    const float u[4] = {p.u0, p.u1, p.u1, p.u0}, v[4] = {p.v0, p.v0, p.v1, p.v1};
    for (int i = 0; i < 4; ++i) q[i] = {x[i], y[i], 1.0f, 0xFFFFFFFFu, u[i] / 256, v[i] / 256};
}

TEST(QuadTiles, CutAMirroredQuadAtTheTilesEdges) {
    SpriteVertex q[4];
    Corners({-100.5f, 50.5f, 80, 64, 90, 0, 10, 64}, q);  // mirrored: u runs from 90 down to 10
    TileCuts cuts;
    ASSERT_TRUE(CutAlongTiles(q, 256, 256, 32, kCentres, cuts));
    ASSERT_EQ(cuts.across.size(), 4u);  // 90 | 64 | 32 | 10
    const float positions[] = {-100.5f, -74.5f, -42.5f, -20.5f};
    const float texels[] = {90, 64, 32, 10};
    // Each entry names the tile between its cut and the next: texels 90 to 64 lie in tile 2, which
    // covers 64 to 96. The last cut only closes the quad, hence -1.
    const int tiles[] = {2, 1, 0, -1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cuts.across[i].position, positions[i]) << i;
        EXPECT_FLOAT_EQ(cuts.across[i].coordinate * 256, texels[i]) << i;
        EXPECT_EQ(cuts.across[i].tile, tiles[i]) << i;
    }
    ASSERT_EQ(cuts.down.size(), 3u);
    EXPECT_FLOAT_EQ(cuts.down[1].position, 18.5f);

    SpriteVertex piece[4];
    // Cuts 1 to 3 across and 0 to 1 down make one piece over two tiles, texels 64 to 10. Its
    // colour is the argument's, not the quad's white.
    PieceCorners(cuts, 1, 3, 0, 1, 0xFF00FF00u, piece);
    EXPECT_FLOAT_EQ(piece[0].x, -74.5f);
    EXPECT_FLOAT_EQ(piece[2].x, -20.5f);
    EXPECT_FLOAT_EQ(piece[2].y, 18.5f);
    EXPECT_FLOAT_EQ(piece[1].u * 256, 10);
    EXPECT_EQ(piece[3].color, 0xFF00FF00u);
}

TEST(QuadTiles, LeaveWholeWhatACutCouldChange) {
    struct Case {
        const char* what;
        Placed at;
    } cases[] = {
        {"scaled", {-100.5f, 50.5f, 160, 128, 0, 0, 80, 64}},
        {"under two tiles", {-100.5f, 50.5f, 63, 128, 0, 0, 63, 128}},
        {"past the texture", {-100.5f, 50.5f, 128, 128, 200, 0, 328, 128}},
        {"pixel centres on texels' edges", {-100.0f - 1.0f / 256, 50.5f, 128, 128, 0, 0, 128, 128}},
    };
    // One failing condition is enough: the second quad is 128 texels high, but its width of 63
    // falls short of two 32-texel tiles.
    for (const Case& c : cases) {
        SpriteVertex q[4];
        Corners(c.at, q);
        TileCuts cuts;
        EXPECT_FALSE(CutAlongTiles(q, 256, 256, 32, kCentres, cuts)) << c.what;
    }
    SpriteVertex turned[4];
    Corners({-100.5f, 50.5f, 128, 128, 0, 0, 128, 128}, turned);
    TileCuts cuts;
    ASSERT_TRUE(CutAlongTiles(turned, 256, 256, 32, kCentres, cuts));
    // The quad was accepted just above, so only the turn can cause the refusal: along its top edge
    // u now stays 0 while v runs from 0 to 128.
    std::swap(turned[1].u, turned[3].u);  // a quarter turn: u runs down the quad
    std::swap(turned[1].v, turned[3].v);
    EXPECT_FALSE(CutAlongTiles(turned, 256, 256, 32, kCentres, cuts));
}

// A quad samples strictly inside its texture coordinates only where it is drawn at one texel a
// pixel with pixel centres well inside texels; its size does not matter.
TEST(QuadTiles, SamplesInsideOnlyAtOneTexelAPixelWithCentresInsideTexels) {
    struct Case {
        const char* what;
        Placed at;
        bool inside;
    } cases[] = {
        {"a cell on whole pixels", {-100.5f, 50.5f, 40, 40, 0, 0, 40, 40}, true},
        {"mirrored", {-100.5f, 50.5f, 40, 40, 40, 0, 0, 40}, true},
        {"between pixels", {-100.25f, 50.75f, 40, 40, 0, 0, 40, 40}, true},
        {"one pixel", {-100.5f, 50.5f, 1, 1, 7, 7, 8, 8}, true},
        {"scaled", {-100.5f, 50.5f, 80, 40, 0, 0, 40, 40}, false},
        {"past the texture", {-100.5f, 50.5f, 40, 40, 230, 0, 270, 40}, false},
        {"pixel centres on texels' edges", {-100.0f - 1.0f / 256, 50.5f, 40, 40, 0, 0, 40, 40}, false},
        {"no width", {-100.5f, 50.5f, 0, 40, 0, 0, 0, 40}, false},
    };
    for (const Case& c : cases) {
        SpriteVertex q[4];
        Corners(c.at, q);
        EXPECT_EQ(SamplesInside(q, 256, 256, kCentres), c.inside) << c.what;
    }
    SpriteVertex turned[4];
    Corners({-100.5f, 50.5f, 40, 40, 0, 0, 40, 40}, turned);
    std::swap(turned[1].u, turned[3].u);
    std::swap(turned[1].v, turned[3].v);
    EXPECT_FALSE(SamplesInside(turned, 256, 256, kCentres));
}

}  // namespace
