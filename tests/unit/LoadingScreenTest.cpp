/*
 * Checks what the loading screens draw by setting the globals that describe the work in progress,
 * rendering on the null device and reading back the recorded draws, the present count and the
 * clear colour. Each loading picture has a texture of its own, so a draw is traced back to a
 * picture's index by its texture pointer. Tests enter either through RenderLoadingScreen, which
 * draws for the globals as they stand, or through SetLoadingStep, which also stores the step. The
 * globals outlive a test, so SetUp puts those that choose the pictures back to known values.
 */
#include "app/LoadingScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RendererTestBase.h"
#include "TempFolder.h"
#include "app/AppState.h"
#include "data/Settings.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "platform/Graphics.h"

namespace {

// The loading screens on the null device, in a working folder with the title's place in
// "MenuSurfaces.ini", and eight distinct 256 x 256 loading pictures.
class LoadingScreenTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        working = std::make_unique<WorkingFolder>(folder.Path());
        folder.Write("Data/Config/MenuSurfaces.ini", "[Name]\r\nXpos=400\r\nYpos=280\r\n");
        for (Texture& picture : g_LoadingPictures) picture = MakeTexture(256, 256, 256);
        // No title by default, since a title hides the pictures; a test that needs one makes it.
        g_TitleTexture = Texture{};
        g_ProgressTexture = MakeTexture(8, 14, 16);
        g_MenuReload = 0;
        g_LevelLoad = 0;
        g_WorldIndex = 0;
        g_LoadingStep = 0;
    }
    // Textures are released before the base class takes down what they were made on.
    void TearDown() override {
        ReleaseLoadingTextures();
        ReleaseTexture(g_TitleTexture);
        ReleaseTexture(g_ProgressTexture);
        g_LevelLoad = 1;
        g_LoadingStep = 0;
        working.reset();
        RendererTest::TearDown();
    }

    // Which loading picture a draw used: 0 to 7, or -1 for another texture.
    static int PictureOf(const platform::NullDraw& draw) {
        // Compares pointers, so it holds only while the pictures still own their textures.
        for (int i = 0; i < kLoadingPictureCount; ++i)
            if (draw.texture == g_LoadingPictures[i].texture.Get()) return i;
        return -1;
    }

    std::vector<int> PicturesDrawn() {
        std::vector<int> pictures;
        for (const platform::NullDraw& draw : Draws()) pictures.push_back(PictureOf(draw));
        return pictures;
    }

    // Declared before `working`: members are destroyed in reverse order, so the folder outlives
    // the object that uses it.
    TempFolder folder;
    std::unique_ptr<WorkingFolder> working;
};

// The step stays 0 from SetUp, so the second picture of a pair adds no draw. The menu's pair
// starts at 0 and world n's at 2 + 2n: world 2 gives picture 6, and world 3 would need picture 8,
// past the last.
TEST_F(LoadingScreenTest, TheWorkInProgressChoosesThePair) {
    struct Case {
        uint8_t menuReload, levelLoad;
        int world;
        bool title, withTitle;
        std::vector<int> pictures;  // at step 0: the first picture only
    };
    const Case cases[] = {
        {1, 0, 0, false, true, {0}},  {1, 1, 2, false, true, {0}},   // the menu's pair wins
        {0, 1, 0, false, true, {2}},  {0, 1, 1, false, true, {4}},  {0, 1, 2, false, true, {6}},
        {0, 1, 3, false, true, {}},   {0, 1, -1, false, true, {}},   // no such world: black
        {0, 0, 0, false, true, {}},                                   // nothing loading: black
        {1, 1, 0, true, false, {}},                                   // the title hides the pictures
        {1, 1, 0, true, true, {-1}},                                  // and shows itself
    };
    for (const Case& c : cases) {
        // The flags are converted to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << int(c.menuReload) << int(c.levelLoad) << c.world << c.title << c.withTitle);
        g_MenuReload = c.menuReload;
        g_LevelLoad = c.levelLoad;
        g_WorldIndex = c.world;
        if (c.title) g_TitleTexture = MakeTexture(600, 200, 1024);
        // The counter runs on over all the cases, so each one is measured against the count before
        // its own frame.
        int presents = control->presents;
        RenderLoadingScreen(c.withTitle);
        EXPECT_EQ(PicturesDrawn(), c.pictures);
        EXPECT_EQ(control->presents, presents + 1);
        EXPECT_EQ(control->lastClearColor, 0xFF000000u);
        ReleaseTexture(g_TitleTexture);
    }
}

// Step n draws the first picture and then bands 1 to n, each starting 32 rows higher than the one
// before. At step 4 the last band starts at row 128: y is 328 and v is 0.5. At step 8 it covers
// the whole picture.
TEST_F(LoadingScreenTest, TheSecondPictureRisesThirtyTwoRowsAStep) {
    g_LevelLoad = 1;
    g_WorldIndex = 0;
    // Any value but 100, so that the first round proves the step sets the brightness.
    g_Brightness = 40;
    for (int step : {0, 1, 4, 8}) {
        SCOPED_TRACE(step);
        SetLoadingStep(step);
        EXPECT_EQ(g_Brightness, 100.0);
        const std::vector<platform::NullDraw>& draws = Draws();
        ASSERT_EQ(draws.size(), 1u + step);  // band 0 is empty and draws nothing
        EXPECT_EQ(PictureOf(draws[0]), 2);
        EXPECT_FLOAT_EQ(ScreenX(draws[0].vertices[0]), 272);
        EXPECT_FLOAT_EQ(ScreenY(draws[0].vertices[0]), 200);
        for (int k = 1; k <= step; ++k) {
            const platform::NullDraw& band = draws[k];
            EXPECT_EQ(PictureOf(band), 3);
            EXPECT_FLOAT_EQ(ScreenY(band.vertices[0]), 456 - 32 * k);  // from row 256 - 32k ...
            EXPECT_FLOAT_EQ(ScreenY(band.vertices[3]), 456);           // ... to the bottom
            EXPECT_FLOAT_EQ(band.vertices[0].v, (256 - 32 * k) / 256.0f);
            EXPECT_FLOAT_EQ(band.vertices[3].v, 1.0f);
            EXPECT_EQ(band.vertices[0].color, 0xFFFFFFFFu);
        }
    }
}

// The marks follow step * 12 / 8 rounded down: step 3 gives 36 / 8 = 4, step 7 gives 84 / 8 = 10.
TEST_F(LoadingScreenTest, TheTitleShowsUpToTwelveMarks) {
    g_TitleTexture = MakeTexture(600, 200, 1024);
    for (auto [step, marks] : {std::pair{0, 0}, {1, 1}, {3, 4}, {7, 10}, {8, 12}}) {
        SCOPED_TRACE(step);
        SetLoadingStep(step);
        EXPECT_EQ(g_LoadingStep, step);
        const std::vector<platform::NullDraw>& draws = Draws();
        ASSERT_EQ(draws.size(), 1u + marks);
        EXPECT_EQ(draws[0].texture, g_TitleTexture.texture.Get());
        EXPECT_FLOAT_EQ(ScreenX(draws[0].vertices[0]), 100);  // centred on (400, 280)
        EXPECT_FLOAT_EQ(ScreenY(draws[0].vertices[0]), 180);
        for (int i = 0; i < marks; ++i) {
            EXPECT_EQ(draws[1 + i].texture, g_ProgressTexture.texture.Get());
            // Twelve marks 8 wide, 10 apart, reach from 341 to 459, which is centred on 400.
            EXPECT_FLOAT_EQ(ScreenX(draws[1 + i].vertices[0]), 341 + 10 * i);
            EXPECT_FLOAT_EQ(ScreenY(draws[1 + i].vertices[0]), 583);
        }
    }
}

TEST_F(LoadingScreenTest, StepsOutsideZeroToEightDoNothing) {
    g_TitleTexture = MakeTexture(600, 200, 1024);
    SetLoadingStep(5);
    int presents = control->presents;
    for (int step : {9, -1}) {
        SetLoadingStep(step);
        EXPECT_EQ(g_LoadingStep, 5);
        EXPECT_EQ(control->presents, presents);
    }
}

TEST_F(LoadingScreenTest, PicturesLoadFromTheirFilesAndAMissingOneDrawsNothing) {
    // SetUp has filled all the pictures; emptied first, a texture found later must have come from
    // a file.
    ReleaseLoadingTextures();
    // File loadingN_M belongs to index 2N + M - 1, so the name left out, loading1_2, is index 3.
    for (const char* name : {"loading0_1", "loading0_2", "loading1_1", "loading2_1", "loading2_2", "loading3_1",
                             "loading3_2"}) {
        std::string file = folder.Write(std::string("Data/Menu/") + name + ".dds", "");
        // The contents are PNG under a .dds name, so loading has to go by the bytes and not by the
        // extension.
        ASSERT_TRUE(platform::WritePng(file, std::vector<uint32_t>(256 * 256, 0xFF336699u), 256, 256));
    }
    LoadLoadingTextures();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Can't load - data\\menu\\loading1_2.dds");
    // Pictures 4 to 7 are there too: a failure does not stop the loading of those after it.
    for (int i = 0; i < kLoadingPictureCount; ++i)
        EXPECT_EQ(g_LoadingPictures[i].texture.Get() != nullptr, i != 3) << i;
    EXPECT_EQ(g_LoadingPictures[0].width, 256);

    g_LevelLoad = 1;
    SetLoadingStep(8);
    EXPECT_EQ(PicturesDrawn(), std::vector<int>{2});  // the second picture is missing

    ReleaseLoadingTextures();
    for (const Texture& picture : g_LoadingPictures) EXPECT_EQ(picture.texture.Get(), nullptr);
}

}  // namespace
