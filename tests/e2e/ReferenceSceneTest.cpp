// The reference scene (ReferenceScene.h) on both devices. On the OpenGL device under a real display
// the picture read back must match tests/fixtures/reference_scene.png: every channel within a few
// units, apart from a few pixels where rasterisers may place an edge or pick a texel differently.
// On the null device the scene must record exactly the quads listed below.
//
// After a deliberate change to the renderer or to the scene:
// - the picture: run the test with QM_UPDATE_REFERENCES=1 in the environment; it writes the
//   fixture from this run's picture instead of comparing (look at the picture before committing);
// - the list: a mismatch prints every recorded quad in the list's own form, ready to paste.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsDevice.h"
#include "engine/ResourceArchive.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/NullVideo.h"
#include "../unit/RendererTestBase.h"
#include "../unit/TempFolder.h"
#include "RealDeviceTest.h"
#include "ReferenceScene.h"

namespace {

using enum platform::BlendMode;
using enum platform::Filter;

// The scene's pictures are written to, and loaded from, a scratch working folder; no archive is
// found there.
class SceneFolder {
public:
    // Runs after the members are built, so archives opened earlier are closed once the scratch
    // folder is already the working one.
    SceneFolder() { CloseArchives(); }
    // Runs before the members are destroyed, so nothing opened from the scratch folder stays open
    // when it goes.
    ~SceneFolder() { CloseArchives(); }
    SceneFolder(const SceneFolder&) = delete;
    SceneFolder& operator=(const SceneFolder&) = delete;

private:
    // Must be declared before m_Working, which takes its path; destruction runs the other way
    // round, so the working folder is left before the scratch folder is given up.
    TempFolder m_Temp;
    WorkingFolder m_Working{m_Temp.Path()};
};

// One quad as the null device records it, with its position in screen pixels.
struct RecordedQuad {
    // The name that ReferenceScene::TextureName returns, since device pointers change from run to
    // run.
    const char* texture;
    platform::BlendMode blend;
    platform::Filter filter;
    float corners[8];     // x, y of the top-left, top-right, bottom-right and bottom-left corners
    uint32_t colours[4];  // in the same order
    // Two corners are enough because the source area is an upright rectangle; Matches rebuilds the
    // other two.
    float uv[4];          // u, v of the top-left corner and of the bottom-right one
};

// clang-format off
const RecordedQuad kSceneQuads[] = {
    {"pattern", Normal, Point, {20, 20, 60, 20, 60, 60, 20, 60},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"odd", Normal, Point, {84, 30, 117, 30, 117, 50, 84, 50},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.515625, 0.3125}},
    {"odd", Normal, Point, {166, 30, 133, 30, 133, 50, 166, 50},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.515625, 0.3125}},
    {"pattern", Normal, Point, {192.2, 34.786, 225.214, 12.2, 247.8, 45.214, 214.786, 67.8},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"pattern", Normal, Bilinear, {275.773, 26.804, 333.093, 44.536, 324.227, 73.196, 266.907, 55.464},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"pattern", Normal, Point, {350, 20, 430, 20, 430, 100, 350, 100},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"pattern", Normal, Point, {462, 20, 502, 20, 490, 60, 450, 60},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"pattern", Normal, Point, {520, 20, 540, 20, 540, 40, 520, 40},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0.15625, 0.15625, 0.46875, 0.46875}},
    {"pattern", Normal, Point, {600, 20, 560, 20, 560, 60, 600, 60},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0.15625, 0.15625, 0.46875, 0.46875}},
    {"pattern", Normal, Point, {780, 20, 820, 20, 820, 60, 780, 60},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"pattern", Normal, Point, {-20, 80, 20, 80, 20, 120, -20, 120},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"white", Normal, Point, {20, 140, 116, 140, 116, 204, 20, 204},
     {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}, {0, 0, 1, 1}},
    {"pattern", Normal, Point, {140, 140, 180, 140, 180, 180, 140, 180},
     {0xFF7F7F7F, 0xFF7F7F7F, 0xFF7F7F7F, 0xFF7F7F7F}, {0, 0, 0.625, 0.625}},
    {"white", Normal, Point, {190, 140, 222, 140, 222, 172, 190, 172},
     {0xFFFF9060, 0xFFFF9060, 0xFFFF9060, 0xFFFF9060}, {0, 0, 1, 1}},
    {"pattern", Normal, Point, {240, 140, 280, 140, 280, 180, 240, 180},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"white", Normal, Point, {260, 160, 292, 160, 292, 192, 260, 192},
     {0x80FF4000, 0x80FF4000, 0x80FF4000, 0x80FF4000}, {0, 0, 1, 1}},
    {"white", Normal, Point, {310, 140, 406, 140, 406, 236, 310, 236},
     {0xFF808080, 0xFF808080, 0xFF808080, 0xFF808080}, {0, 0, 1, 1}},
    {"cutout", Glow, Point, {326, 156, 390, 156, 390, 220, 326, 220},
     {0xC0FFFFFF, 0xC0FFFFFF, 0xC0FFFFFF, 0xC0FFFFFF}, {0, 0, 1, 1}},
    {"pattern", Normal, Point, {440, 150, 480, 150, 480, 190, 440, 190},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0.625, 0.625}},
    {"cutout", Normal, Point, {420, 140, 484, 140, 484, 204, 420, 204},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 1, 1}},
    {"strip1", Normal, Point, {500, 140, 532, 140, 532, 172, 500, 172},
     {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0.5, 0, 1, 0.5}},
    {"strip1", Normal, Point, {578, 148, 562, 148, 562, 164, 578, 164},
     {0xFFFFC080, 0xFFFFC080, 0xFFFFC080, 0xFFFFC080}, {0.5, 0.5, 1, 1}},
    {"font", Normal, Point, {20, 295, 28, 295, 28, 305, 20, 305},
     {0xFFFFE080, 0xFFFFE080, 0xFFFFE080, 0xFFFFE080}, {0, 0, 0.25, 0.3125}},
    {"font", Normal, Point, {28, 295, 36, 295, 36, 305, 28, 305},
     {0xFFFFE080, 0xFFFFE080, 0xFFFFE080, 0xFFFFE080}, {0.25, 0, 0.5, 0.3125}},
    {"font", Normal, Point, {34, 295, 42, 295, 42, 305, 34, 305},
     {0xFFFFE080, 0xFFFFE080, 0xFFFFE080, 0xFFFFE080}, {0.5, 0, 0.75, 0.3125}},
    {"font", Normal, Point, {38, 295, 46, 295, 46, 305, 38, 305},
     {0xFFFFE080, 0xFFFFE080, 0xFFFFE080, 0xFFFFE080}, {0.75, 0, 1, 0.3125}},
    {"font", Normal, Point, {43, 295, 51, 295, 51, 305, 43, 305},
     {0xFFFFE080, 0xFFFFE080, 0xFFFFE080, 0xFFFFE080}, {0, 0.3125, 0.25, 0.625}},
    {"font", Normal, Point, {50, 295, 58, 295, 58, 305, 50, 305},
     {0xFFFFE080, 0xFFFFE080, 0xFFFFE080, 0xFFFFE080}, {0, 0, 0.25, 0.3125}},
    {"font", Normal, Bilinear, {378, 330, 394, 330, 394, 350, 378, 350},
     {0xC080FF80, 0xC080FF80, 0xC080FF80, 0xC080FF80}, {0.25, 0, 0.5, 0.3125}},
    {"font", Normal, Bilinear, {394, 330, 410, 330, 410, 350, 394, 350},
     {0xC080FF80, 0xC080FF80, 0xC080FF80, 0xC080FF80}, {0, 0, 0.25, 0.3125}},
    {"font", Normal, Bilinear, {408, 330, 424, 330, 424, 350, 408, 350},
     {0xC080FF80, 0xC080FF80, 0xC080FF80, 0xC080FF80}, {0, 0.3125, 0.25, 0.625}},
};
// clang-format on

std::string Number(float value, int decimals) {
    // Formats with a fixed number of decimals and then shortens the text, so that 20.000 becomes
    // 20 and 0.312500 becomes 0.3125.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string number = text;
    // The decimal point stops the search, which keeps the zeros of a whole number such as 20;
    // decimals must therefore be at least 1, or 20 would turn into 2.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    // A tiny negative value rounds to -0.000 and is cut to -0, which would make a needless
    // difference in the printed list.
    return number == "-0" ? "0" : number;
}

// The recorded quad as a row of kSceneQuads.
std::string Row(const platform::NullDraw& draw, const std::string& texture) {
    std::string row = "    {\"" + texture + "\", " + (draw.blend == Glow ? "Glow" : "Normal") + ", " +
                      (draw.filter == Bilinear ? "Bilinear" : "Point") + ", {";
    for (int i = 0; i < 4; ++i) {
        // Recorded positions have their origin in the middle of the 800 x 600 screen with y
        // pointing up and are half a pixel off, so x = -380.5 and y = 280.5 both come out as 20.
        row += Number(draw.vertices[i].x + 400.5f, 3) + ", " + Number(300.5f - draw.vertices[i].y, 3) +
               (i < 3 ? ", " : "},\n     {");
    }
    for (int i = 0; i < 4; ++i) {
        char colour[16];
        // Eight digits with leading zeros keep the alpha byte readable in the row even when it is
        // small.
        std::snprintf(colour, sizeof colour, "0x%08X", draw.vertices[i].color);
        row += colour + std::string(i < 3 ? ", " : "}, {");
    }
    // Vertices 0 and 2 are the opposite corners, top-left and bottom-right, that RecordedQuad::uv
    // holds.
    row += Number(draw.vertices[0].u, 6) + ", " + Number(draw.vertices[0].v, 6) + ", " + Number(draw.vertices[2].u, 6) +
           ", " + Number(draw.vertices[2].v, 6) + "}},\n";
    return row;
}

// Compares one recorded quad with its row: names, modes and colours exactly, positions and texture
// coordinates within a small margin.
bool Matches(const platform::NullDraw& draw, const std::string& texture, const RecordedQuad& expected) {
    if (texture != expected.texture || draw.blend != expected.blend || draw.filter != expected.filter) return false;
    // Spreads the two stored corners over the four vertices in the order top-left, top-right,
    // bottom-right, bottom-left.
    const float u[4] = {expected.uv[0], expected.uv[2], expected.uv[2], expected.uv[0]};
    const float v[4] = {expected.uv[1], expected.uv[1], expected.uv[3], expected.uv[3]};
    for (int i = 0; i < 4; ++i) {
        const platform::SpriteVertex& vertex = draw.vertices[i];
        // The list keeps three decimals for positions, which alone can be 0.0005 off, and six for
        // texture coordinates; the margins leave room for that and for float rounding. The depth
        // is not listed, as every quad must have z = 1.
        if (std::abs(vertex.x + 400.5f - expected.corners[2 * i]) > 2e-3f ||
            std::abs(300.5f - vertex.y - expected.corners[2 * i + 1]) > 2e-3f || vertex.z != 1.0f ||
            vertex.color != expected.colours[i] || std::abs(vertex.u - u[i]) > 1e-5f ||
            std::abs(vertex.v - v[i]) > 1e-5f)
            return false;
    }
    return true;
}

// Loads the scene on the null device that the base class provides, and reads what was drawn
// through the base's Draws and control.
class ReferenceSceneNullTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        // Has to come before Load, which writes its files into whatever folder is current.
        folder = std::make_unique<SceneFolder>();
        ASSERT_TRUE(scene.Load());
    }
    void TearDown() override {
        // Teardown undoes SetUp backwards: the textures go while the device still exists, and the
        // folder is left before the base class cleans up.
        scene.Release();
        folder.reset();
        RendererTest::TearDown();
    }

    // Held by pointer so that the folder is entered and left at chosen points of SetUp and
    // TearDown, not with the fixture's own lifetime.
    std::unique_ptr<SceneFolder> folder;
    ReferenceScene scene;
};

// Draws the scene once and compares the record with kSceneQuads in drawing order. The seven
// characters of the first text give six quads there: the space draws its empty cell, and only the
// z is missing.
TEST_F(ReferenceSceneNullTest, RecordsTheListedQuads) {
    scene.Draw();
    const std::vector<platform::NullDraw>& draws = Draws();
    EXPECT_EQ(control->lastClearColor, kReferenceSceneBackground);
    EXPECT_EQ(control->untexturedDraws, 0);
    // The counts are compared first, so the loop cannot index past the end of kSceneQuads; it
    // stops at the first quad that differs.
    bool same = draws.size() == std::size(kSceneQuads);
    for (size_t i = 0; same && i < draws.size(); ++i)
        same = Matches(draws[i], scene.TextureName(draws[i].texture), kSceneQuads[i]);
    if (!same) {
        std::string rows;
        // Prints the whole list, not only the differing quad, because one added or dropped draw
        // shifts all the rows after it.
        for (const platform::NullDraw& draw : draws) rows += Row(draw, scene.TextureName(draw.texture));
        ADD_FAILURE() << "the scene recorded other quads than kSceneQuads lists; it recorded:\n" << rows;
    }
    // The scene leaves the renderer as it found it.
    EXPECT_EQ(g_Brightness, 100.0);
    EXPECT_EQ(pd3dDevice->Blend(), Normal);
    // The last text is drawn with the bilinear filter, so this shows that the filter was put back
    // afterwards.
    EXPECT_EQ(pd3dDevice->CurrentFilter(), Point);
    EXPECT_TRUE(boxes.empty());
}

// Per channel, and the share of pixels that may lie beyond it.
constexpr int kChannelTolerance = 3;
// For 800 x 600 = 480000 pixels this allows 480 of them.
constexpr size_t kDifferingPixelsPerMille = 1;

// Returns the largest difference among blue, green and red, at shifts 0, 8 and 16; alpha is left
// out. For 0xFF203048 and 0xFF233046 it is 3, from red.
int ChannelDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                             static_cast<int>(b >> shift & 0xFF)));
    return largest;
}

// Loads the same scene on the OpenGL device, where the result is judged by the pixels read back
// instead of by recorded quads.
class ReferenceSceneGLTest : public RealDeviceTest {
protected:
    void SetUp() override {
        RealDeviceTest::SetUp();
        // A skip in the base SetUp returns only from that function, so the flag has to be tested
        // here before a device is asked for.
        if (!started) return;
        // The scratch folder comes first, so the device is started and the pictures are written
        // with it as the working folder.
        folder = std::make_unique<SceneFolder>();
        StartDevice();
        ASSERT_TRUE(scene.Load());
    }
    // Also runs after a skip, when the scene was not loaded and the folder pointer is empty; the
    // base TearDown then returns at once. Otherwise the textures must go before the base cleans up
    // the device.
    void TearDown() override {
        scene.Release();
        RealDeviceTest::TearDown();
        folder.reset();
    }

    std::unique_ptr<SceneFolder> folder;
    ReferenceScene scene;
};

// Draws once, reads the back buffer and either stores it as the new reference or compares it with
// the stored one pixel by pixel.
TEST_F(ReferenceSceneGLTest, MatchesTheReferencePicture) {
    scene.Draw();
    std::vector<uint32_t> screen;
    int width = 0, height = 0;
    ASSERT_TRUE(pd3dDevice->ReadBack(screen, width, height));
    // Written before any comparison, so the picture of this run is there to look at even when the
    // reference is absent or differs.
    ASSERT_TRUE(platform::WritePng(std::string(QM_TEST_OUTPUT) + "/reference_scene.png", screen, width, height));
    EXPECT_TRUE(messages.empty());

    const std::string reference = std::string(QM_FIXTURES) + "/reference_scene.png";
    const char* update = std::getenv("QM_UPDATE_REFERENCES");
    // Only the exact value 1 updates the reference; any other value, or none, goes on to the
    // comparison.
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(platform::WritePng(reference, screen, width, height));
        // Ends the test as skipped, so that a run which compared nothing is not counted as a pass.
        GTEST_SKIP() << "reference picture written: " << reference;
    }

    std::vector<uint8_t> bytes;
    platform::Image expected;
    ASSERT_TRUE(platform::ReadFile(reference, bytes) &&
                platform::DecodeImage(bytes.data(), bytes.size(), reference, expected))
        << "no reference picture " << reference << " (QM_UPDATE_REFERENCES=1 writes it)";
    // Both sizes must agree before the loop, which uses one index for the two pixel arrays.
    ASSERT_EQ(expected.width, width);
    ASSERT_EQ(expected.height, height);

    // Differing pixels in magenta over a dimmed copy of the picture, kept when there are any.
    std::vector<uint32_t> marked(screen.size());
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < screen.size(); ++i) {
        const int difference = ChannelDifference(screen[i], expected.argb[i]);
        largest = std::max(largest, difference);
        const bool differs = difference > kChannelTolerance;
        // The bool adds 1 or 0, so this counts the pixels beyond the tolerance, while largest also
        // follows those within it.
        differing += differs;
        // Shifting by 2 quarters each channel, and the mask drops the bits that slid in from the
        // channel above: 0xFF203048 becomes 0xFF080C12.
        marked[i] = differs ? 0xFFFF00FFu : 0xFF000000u | (screen[i] >> 2 & 0x3F3F3Fu);
    }
    if (differing > 0)
        platform::WritePng(std::string(QM_TEST_OUTPUT) + "/reference_scene_differences.png", marked, width, height);
    // Multiplying instead of dividing keeps the comparison exact in whole numbers: at 480000
    // pixels, 480 differing ones pass and 481 fail.
    EXPECT_LE(differing * 1000, screen.size() * kDifferingPixelsPerMille)
        << differing << " pixels differ from the reference by more than " << kChannelTolerance
        << " (largest difference " << largest << "); see reference_scene_differences.png in the test output";
}

}  // namespace
