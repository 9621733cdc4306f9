// A large point-sampled picture is drawn in pieces along its texture's tiles (transparent tiles
// left out, opaque ones without blending); the pieces must give the pixels of the picture drawn
// as one quad. The picture's texels have no red, so corner colours that differ only in red leave
// every pixel as it is while keeping the device from cutting the quad: that draws it whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GLSceneTest.h"
#include "platform/AlphaTiles.h"
#include "platform/QuadTiles.h"

namespace {

using namespace gl_scene;

constexpr int kSide = 256;                      // the texture
constexpr int kPictureWidth = 200, kPictureHeight = 180;  // filled in at its top-left corner
constexpr int kTile = AlphaTiles::kSide;

// Tiles of four kinds in turn: transparent, opaque, alpha 0 and 255 only, soft; and a soft texel
// in an otherwise opaque tile. No texel has any red. In the columns picture each column of tiles
// is of one kind all the way down, so that the pieces of rows of tiles join into taller ones.
std::vector<uint32_t> Picture(bool columns) {
    std::vector<uint32_t> texels(static_cast<size_t>(kPictureWidth) * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            const uint32_t colour = static_cast<uint32_t>(x) << 8 | static_cast<uint32_t>(y);
            uint32_t alpha = 0;
            switch ((x / kTile + (columns ? 0 : 2 * (y / kTile))) % 4) {
            case 1: alpha = x == 40 && y == 10 ? 0x90 : 0xFF; break;
            case 2: alpha = (x + y) % 3 != 0 ? 0xFF : 0; break;
            case 3: alpha = static_cast<uint32_t>(64 + x % 128); break;
            default: break;
            }
            texels[static_cast<size_t>(y) * kPictureWidth + x] = alpha << 24 | colour;
        }
    return texels;
}

// A stripe of another colour under the picture, so that a piece blended wrongly or left out
// shows against more than one background.
void DrawStripes(RenderDevice& device, VertexBuffer& buffer) {
    for (int i = 0; i < 8; ++i) {
        const float left = static_cast<float>(i * 100) - 400.5f;
        const ColorVertex quad[4] = {{left, 300.5f, 1, 0xFF906030u},
                                     {left + 50, 300.5f, 1, 0xFF906030u},
                                     {left + 50, -299.5f, 1, 0xFF906030u},
                                     {left, -299.5f, 1, 0xFF906030u}};
        device.SetTexture(nullptr);
        device.DrawQuad(buffer, quad);
    }
}

struct TiledCase {
    const char* name;
    float left, top;         // screen pixels
    float u0, v0, u1, v1;    // in texels
    BlendMode blend = BlendMode::Normal;
};

class GLTiledQuadTest : public GLSceneTest {
protected:
    // The quad as the sprite renderer gives it, corners in the given colours.
    static void Quad(const TiledCase& c, const uint32_t colours[4], SpriteVertex quad[4]) {
        const float width = c.u1 > c.u0 ? c.u1 - c.u0 : c.u0 - c.u1;
        const float height = c.v1 > c.v0 ? c.v1 - c.v0 : c.v0 - c.v1;
        const float left = c.left - 400.5f, top = 300.5f - c.top;
        const float x[4] = {left, left + width, left + width, left};
        const float y[4] = {top, top, top - height, top - height};
        const float u[4] = {c.u0, c.u1, c.u1, c.u0}, v[4] = {c.v0, c.v0, c.v1, c.v1};
        for (int i = 0; i < 4; ++i) quad[i] = {x[i], y[i], 1.0f, colours[i], u[i] / kSide, v[i] / kSide};
    }

    std::vector<uint32_t> DrawnWith(DeviceTexture& texture, const TiledCase& c, const uint32_t colours[4],
                                    const std::string& name) {
        device->Clear(kBackground);
        DrawStripes(*device, *pViewportVB);
        SpriteVertex quad[4];
        Quad(c, colours, quad);
        device->SetBlend(c.blend);
        device->SetTexture(&texture);
        device->DrawQuad(*pSpriteVB, quad);
        device->SetBlend(BlendMode::Normal);
        return ReadBackAs("tiled-" + name);
    }

    // Every case drawn in pieces and whole gives the same pixels.
    void ExpectPiecesGiveTheWhole(const std::vector<uint32_t>& picture, const std::string& prefix) {
        auto texture = MakeTexture(kSide, kPictureWidth, kPictureHeight, picture);
        ASSERT_NE(texture, nullptr);
        const TiledCase cases[] = {
            {"placed", 37, 21, 0, 0, 256, 256},
            {"between-pixels", 100.3f, 50.7f, 0, 0, 256, 256},
            {"mirrored", 300, 100, 256, 0, 0, 256},
            {"upside-down", 500, 300, 0, 256, 256, 0},
            {"part-off-screen", 650, 450, 0, 0, 256, 256},
            {"part-of-the-picture", 10, 300, 10, 5, 190, 175},
            {"mirrored-part", 410, 20, 183, 171, 7, 3},
            {"glow", 200, 200, 0, 0, 256, 256, BlendMode::Glow},
        };
        const uint32_t oneColour[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
        const uint32_t redsDiffer[4] = {0xFFFFFFFFu, 0xFF00FFFFu, 0xFF40FFFFu, 0xFF80FFFFu};
        for (const TiledCase& c : cases) {
            SCOPED_TRACE(c.name);
            SpriteVertex quad[4];
            Quad(c, oneColour, quad);
            TileCuts cuts;
            ASSERT_TRUE(CutAlongTiles(quad, kSide, kSide, kTile, {1.0f / 256, -1.0f / 256}, cuts));
            const std::vector<uint32_t> pieces = DrawnWith(*texture, c, oneColour, prefix + c.name + "-pieces");
            const std::vector<uint32_t> whole = DrawnWith(*texture, c, redsDiffer, prefix + c.name + "-whole");
            ASSERT_EQ(pieces.size(), whole.size());
            int differing = 0, shown = 0;
            for (size_t i = 0; i < pieces.size(); ++i) {
                differing += pieces[i] != whole[i];
                shown += whole[i] != kBackground && whole[i] != 0xFF906030u;
            }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(shown, 1000);  // the picture was drawn
        }
    }
};

TEST_F(GLTiledQuadTest, APictureDrawnInPiecesGivesThePixelsOfThePictureDrawnWhole) {
    ExpectPiecesGiveTheWhole(Picture(false), "");
    ExpectPiecesGiveTheWhole(Picture(true), "columns-");
}

}  // namespace
