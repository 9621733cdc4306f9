// The menu's widgets: the slider's percentages, the button's rectangle, press and release, fade,
// glow and the faces all buttons share.
#include <gtest/gtest.h>

#include <filesystem>

#include "MenuFixture.h"
#include "ui/widgets/MenuButton.h"
#include "ui/widgets/Slider.h"

namespace {

// Checks the slider and the button apart from the pages that use them. The slider tests are plain
// arithmetic on a knob without a picture and need no device, while the button tests borrow the
// menu fixture for its layout, texts and fonts. Buttons share their faces and are counted in
// g_ButtonCount, so it matters how many are alive at a time. Fades and glow advance only through
// Draw, by one time unit a call.
TEST(SliderTest, EveryPercentReadsBackExactlyWhateverTheRange) {
    for (int range : {100, 150, 200, 300, 333, 1000}) {
        // With a range of 333 a percent is 3.33 pixels, so the knob sits on a rounded position and
        // reading must undo that. A range of 100 leaves just one pixel per percent.
        Slider slider(0, 0, 250, 250 + range, nullptr, 0, 0, 24, 40);
        for (int p = 0; p <= 100; ++p) {
            slider.SetPercent(p);
            EXPECT_EQ(slider.GetPercent(), p) << "range " << range;
            EXPECT_GE(slider.knobX, slider.minimum);
            EXPECT_LE(slider.knobX, slider.maximum);
        }
    }
    Slider slider(0, 0, 100, 300, nullptr, 0, 0, 24, 40);
    slider.SetPercent(50);
    // Half of the 200 pixels between 100 and 300, added to the minimum.
    EXPECT_EQ(slider.knobX, 200);
}

TEST(SliderTest, AnEmptyRangeReadsZeroAndPercentsOutsideTheScaleChangeNothing) {
    Slider empty(0, 0, 600, 600, nullptr, 0, 0, 24, 40);
    // Minimum and maximum are both 600, so there is no length to divide by; the reading is 0
    // whatever was set.
    empty.SetPercent(70);
    EXPECT_EQ(empty.GetPercent(), 0);
    Slider slider(0, 0, 250, 550, nullptr, 0, 0, 24, 40);
    slider.SetPercent(40);
    for (int p : {-1, 101, 150}) {
        // Values off the scale are ignored, not clamped: 150 leaves 40 and does not become 100.
        slider.SetPercent(p);
        EXPECT_EQ(slider.GetPercent(), 40) << p;
    }
}

TEST(SliderTest, TheKnobIsHitStrictlyInsideAndKeepsWhereItWasGrabbed) {
    Slider slider(300, 164, 250, 550, nullptr, 0, 0, 24, 40);
    EXPECT_FALSE(slider.HitTest(300, 180));  // on the left edge
    EXPECT_FALSE(slider.HitTest(310, 164));  // on the top edge
    EXPECT_FALSE(slider.dragging);
    // HitTest is more than a query: a hit starts the drag and stores how far into the knob the
    // pointer is, here 310 - 300 = 10.
    EXPECT_TRUE(slider.HitTest(310, 180));
    EXPECT_TRUE(slider.dragging);
    EXPECT_EQ(slider.grabOffset, 10);
}

using MenuButtonTest = MenuFixture;

// "Play" in 10-pixel glyphs (its line end has none) centred on (400, 270), 20 high.
TEST_F(MenuButtonTest, TheRectangleIsTheCaptionCentredOnThePositionAndHitStrictly) {
    MenuButton button("MainPlay");
    EXPECT_EQ(button.caption, u"Play\r\n");
    EXPECT_EQ(button.hit.left, 380);
    EXPECT_EQ(button.hit.right, 420);
    EXPECT_EQ(button.hit.top, 260);
    EXPECT_EQ(button.hit.bottom, 280);
    int cx, cy;
    button.GetCenter(cx, cy);
    EXPECT_EQ(cx, 400);
    EXPECT_EQ(cy, 270);
    struct Case {
        int x, y;
        bool inside;
    };
    for (Case c : {Case{380, 270, false}, Case{381, 270, true}, Case{419, 279, true}, Case{420, 270, false},
                   Case{400, 260, false}, Case{400, 280, false}})
        EXPECT_EQ(button.IsInside(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(MenuButtonTest, AClickIsAPressAndAReleaseOnTheButton) {
    MenuButton button("MainPlay");
    EXPECT_TRUE(button.Press(400, 270));
    // A release elsewhere gives no click but still ends the press.
    EXPECT_FALSE(button.Release(500, 270));  // let go elsewhere
    EXPECT_FALSE(button.pressed);
    EXPECT_TRUE(button.Press(400, 270));
    EXPECT_TRUE(button.Release(401, 271));
    button.enabled = false;
    EXPECT_FALSE(button.Press(400, 270));
    button.enabled = true;
    button.active = false;
    EXPECT_FALSE(button.Press(400, 270));
    EXPECT_FALSE(button.Release(400, 270));
}

TEST_F(MenuButtonTest, AResetButtonFadesInAtItsSpeedAndTheGlowFollowsThePointer) {
    MenuButton button("MainPlay");
    // The frame counts below hold only for these two speeds from the layout.
    ASSERT_DOUBLE_EQ(button.appearSpeed, 15.0);
    ASSERT_DOUBLE_EQ(button.glowSpeed, 16.0);
    button.Reset();
    EXPECT_EQ(button.textColour, 0x00FFFFFFu);
    // Full alpha comes with the 26th draw, not after 255 / 15 = 17, so the fade does not run
    // straight up from 0. The pointer at (0, 0) is off the button.
    for (int frame = 0; frame < 25; ++frame) button.Draw(0, 0, 0, 0, true);
    EXPECT_LT(button.appearAlpha, 255.0);
    button.Draw(0, 0, 0, 0, true);
    EXPECT_DOUBLE_EQ(button.appearAlpha, 255.0);
    EXPECT_EQ(button.textColour, 0xFFFFFFFFu);

    // 15 draws of 16 make 240; the 16th would make 256 and is capped at 255.
    for (int frame = 0; frame < 15; ++frame) button.Draw(400, 270, 0, 0, true);
    EXPECT_LT(button.glowLevel, 255.0);
    button.Draw(400, 270, 0, 0, true);
    EXPECT_DOUBLE_EQ(button.glowLevel, 255.0);
    button.Press(400, 270);  // a pressed button's glow fades under the pointer
    button.Draw(400, 270, 0, 0, true);
    EXPECT_DOUBLE_EQ(button.glowLevel, 255.0 - 16.0);
    button.Reset();  // the glow stays
    EXPECT_DOUBLE_EQ(button.glowLevel, 255.0 - 16.0);
}

TEST_F(MenuButtonTest, TheSharedFacesLiveWhileAnyButtonDoesAndAFailedGlowLeavesAnEmptyDisabledButton) {
    {
        MenuButton a("MainPlay");
        MenuButton b("MainExit");
        EXPECT_EQ(g_ButtonCount, 2);
        EXPECT_TRUE(b.enabled);
    }
    EXPECT_EQ(g_ButtonCount, 0);

    // Removed while no button is alive, since faces that are already loaded would hide the missing
    // file.
    std::filesystem::remove(temp / "game/data/menu/fonts/button_font_glow.dds");
    auto failed = std::make_unique<MenuButton>("MainPlay");
    // The failed button counts too, so its destruction later lowers the count like any other.
    EXPECT_EQ(g_ButtonCount, 1);
    EXPECT_FALSE(failed->enabled);
    EXPECT_TRUE(failed->caption.empty());
    EXPECT_FALSE(failed->IsInside(600, 600));
    failed->Reset();
    EXPECT_FALSE(failed->enabled);

    // With the glow back, the next button loads it and the failed one goes without taking the
    // faces with it.
    WritePicture("data/menu/fonts/button_font_glow.dds", 40, 40);
    MenuButton good("MainExit");
    EXPECT_TRUE(good.enabled);
    failed.reset();
    EXPECT_EQ(g_ButtonCount, 1);
    // Forgets earlier draws, so that what is recorded next can only come from the good button.
    control->draws.clear();
    good.Draw(0, 0, 0, 0, true);
    EXPECT_FALSE(control->draws.empty()) << "the faces are still loaded";
}

}  // namespace
