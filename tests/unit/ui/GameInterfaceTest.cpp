/*
 * Plays the in-game interface frame by frame with scripted input and checks its panels, fades and
 * pauses. A frame is one time unit and the screen fades by 2 of 100 in each, so tests run 50
 * frames before Esc, which is refused until the fade is full. Panels open, settle, take a key,
 * then close over 17 units. What the interface wants from the rest of the game it leaves in
 * globals such as g_QuitToMenu and g_RestartRequest, so tests read those and put some of them
 * back.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "data/Settings.h"
#include "engine/Input.h"
#include "game/GameState.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroControls.h"
#include "platform/KeyCodes.h"
#include "ui/widgets/ControlButtons.h"

namespace {

constexpr int kMapKey = 50;  // "M" in the shipped Controls.ini

}  // namespace

TEST_F(InterfaceTest, TheLevelFadesInAtTwoPerTimeUnit) {
    StartInterface();
    Frames(1);
    EXPECT_DOUBLE_EQ(g_ScreenFade, 2.0);
    Frames(24);
    EXPECT_DOUBLE_EQ(g_ScreenFade, 50.0);
    Frames(25);
    EXPECT_DOUBLE_EQ(g_ScreenFade, 100.0);
    // Ten more frames would make 120, but the fade stops at 100.
    Frames(10);
    EXPECT_DOUBLE_EQ(g_ScreenFade, 100.0);
}

TEST_F(InterfaceTest, MissingPicturesFailInitButEveryPanelExists) {
    // The folder has no status strip, no panels and no tutorial pictures.
    EXPECT_EQ(StartInterface(), E_FAIL);
    // The failed init only reports the missing pictures; the panels must exist all the same, as
    // the frames below go on using them.
    EXPECT_TRUE(ui.escPanel && ui.helpPanel && ui.levelCompletePanel && ui.gameOverPanel && ui.tutorial && ui.map);
    EXPECT_EQ(ui.buttons.size(), 6u);
    Frames(50);
    Tap(dik::Escape);
    Frames(60);
    EXPECT_EQ(ui.escShown, 1);
    // The level-complete and game-over panels open and settle without their pictures too.
    g_LevelComplete = 1;
    g_GameOver = 1;
    // Sixty frames are more than the opening swing takes.
    Frames(60);
    EXPECT_EQ(ui.levelCompleteShown, 1);
    EXPECT_EQ(ui.gameOverShown, 1);
    EXPECT_EQ(ui.levelCompletePanel->settled, 1);
    EXPECT_EQ(ui.gameOverPanel->settled, 1);
}

TEST_F(InterfaceTest, AFinishedLevelShowsItsPanelUntilAKeyThenFadesOutToTheNextLevel) {
    StartInterface();
    Frames(50);
    g_LevelComplete = 1;
    Frames(1);
    EXPECT_EQ(ui.levelCompleteShown, 1);
    // Keys are ignored until the panel has settled; the game keeps running.
    Frames(10);
    // The panel has been open for about eleven frames here and is still swinging.
    Tap(kKeyUp);
    EXPECT_EQ(ui.levelCompletePanel->closing, 0);
    EXPECT_EQ(g_GamePaused, 0);
    Frames(40);
    ASSERT_EQ(ui.levelCompletePanel->settled, 1);
    Tap(kKeyUseItem);
    EXPECT_EQ(ui.levelCompletePanel->closing, 1);
    int frames = 0;
    // The limit ends the test with a failure, not a hang, if the level never finishes.
    while (!g_LevelFinished && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(g_LevelFinished, 1);
    EXPECT_DOUBLE_EQ(g_ScreenFade, 0.0);
    // 17 time units of closing, then 50 of fading out.
    EXPECT_NEAR(frames, 17 + 50, 2);
    EXPECT_EQ(ui.levelCompleteShown, 0);
    // The level step prepares the next level: no panel, the fade in again.
    ui.Reset();
    // Reset also clears the flag that opened the panel, or it would open again over the new level.
    EXPECT_EQ(g_LevelComplete, 0);
    Frames(50);
    EXPECT_DOUBLE_EQ(g_ScreenFade, 100.0);
}

TEST_F(InterfaceTest, GameOverFadesOutDimmedAndAsksForTheMenu) {
    StartInterface();
    Frames(50);
    g_GameOver = 1;
    Frames(50);
    ASSERT_EQ(ui.gameOverPanel->settled, 1);
    MouseButton(0, true);
    g_MouseState.buttons[0] = 0x80;  // as the hero's read of this frame left it
    Frames(1);
    MouseButton(0, false);
    // Cleared by hand, or the button would still count as held in later frames.
    g_MouseState = {};
    EXPECT_EQ(ui.gameOverPanel->closing, 1);
    // 17 units to close the panel, 50 to fade out and one more for the request to be made.
    Frames(17 + 50 + 1);
    EXPECT_EQ(ui.dim, 1);
    EXPECT_EQ(g_QuitToMenu, 1);
    EXPECT_EQ(g_MenuReload, 1);
}

TEST_F(InterfaceTest, ARestartRaisedByTheGameFadesOutThenIsConfirmed) {
    StartInterface();
    Frames(50);
    // The request goes from 1, asked by the game, to 2, confirmed once the screen is dark.
    g_RestartRequest = 1;
    // Update is called directly, so only the interface moves. This call and the 49 in the loop
    // make the 50 steps of 2 from 100 to 0.
    g_GameInterface.Update();
    for (int i = 0; i < 49 && g_RestartRequest == 1; ++i) g_GameInterface.Update();
    EXPECT_EQ(g_RestartRequest, 2);
    EXPECT_EQ(g_ScreenFade, 0.0);
    // A request left standing would start the next test with a restart.
    g_RestartRequest = 0;
}

TEST_F(InterfaceTest, EscOpensOnlyAtFullFadeAndPausesTheGame) {
    StartInterface();
    // The fade is only at about 20 here, so Esc is refused.
    Frames(10);
    Tap(dik::Escape);
    EXPECT_EQ(ui.escShown, 0);
    Frames(40);
    Tap(dik::Escape);
    EXPECT_EQ(ui.escShown, 1);
    EXPECT_EQ(g_GamePaused, 1);
    // The cursor jumps to the first row, so Return chooses Continue without any movement.
    EXPECT_EQ(cursor_pos.x, 400);
    EXPECT_EQ(cursor_pos.y, 220);
    // A second Esc before the panel is ready does nothing.
    Frames(5);
    Tap(dik::Escape);
    EXPECT_EQ(ui.escPanel->closing, 0);
    // Ready once settled and Continue has faded in; then Esc closes it and the game goes on.
    Frames(60);
    ASSERT_TRUE(ui.EscReady());
    const double time = GameTime;
    Tap(dik::Escape);
    EXPECT_EQ(ui.escPanel->closing, 1);
    Frames(20);
    EXPECT_EQ(ui.escShown, 0);
    EXPECT_EQ(g_GamePaused, 0);
    // The clock moves only while the game isn't paused, so a later time proves that it resumed.
    EXPECT_GT(GameTime, time);
}

TEST_F(InterfaceTest, EscIsRefusedDuringTheLevelCompleteAndGameOverPanels) {
    StartInterface();
    Frames(50);
    g_LevelComplete = 1;
    Frames(1);
    Tap(dik::Escape);
    EXPECT_EQ(ui.escShown, 0);
    // Swaps one ending for the other without a frame between, so that each flag is shown to refuse
    // Esc by itself.
    g_LevelComplete = 0;
    g_GameOver = 1;
    Tap(dik::Escape);
    EXPECT_EQ(ui.escShown, 0);
}

// Starts each test with the Esc panel open and ready, on row 0. The rows are Continue 0, Restart
// 1, Level map 2, Help 3 and Main menu 4, placed 30 pixels apart from 220 to 340.
class EscPanelTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        StartInterface();
        Frames(50);
        Tap(dik::Escape);
        Frames(60);
        ASSERT_TRUE(ui.EscReady());
    }
    // Down n times, then Return held for a frame and let go.
    void Choose(int row) {
        for (int i = 0; i < row; ++i) Tap(dik::Down);
        // The choice is made on the release, so Return is held long enough for the press to be
        // seen, then let go for one more frame.
        Press(dik::Return);
        Frames(2);
        Release(dik::Return);
        Frames(1);
    }
};

TEST_F(EscPanelTest, TheSelectionWrapsAndPutsTheCursorOnItsRow) {
    // Up from row 0 wraps to row 4, at 220 + 4 * 30 = 340, and Down from there wraps back.
    Tap(dik::Up);
    EXPECT_EQ(cursor_pos.y, 340);
    Tap(dik::Down);
    EXPECT_EQ(cursor_pos.y, 220);
    // Right steps like Down and Left like Up: two steps from 220 give 280, and one back gives 250.
    Tap(dik::Right);
    Tap(dik::Down);
    EXPECT_EQ(cursor_pos.y, 280);
    Tap(dik::Left);
    EXPECT_EQ(cursor_pos.y, 250);
}

TEST_F(EscPanelTest, ContinueClosesThePanelAndResumes) {
    Choose(0);
    EXPECT_EQ(ui.escPanel->closing, 1);
    // Three frames more than closing takes.
    Frames(20);
    EXPECT_EQ(ui.escShown, 0);
    EXPECT_EQ(g_GamePaused, 0);
}

// The button asks the game to kill the hero; once his pieces are out of sight the game asks for
// the restart, and the interface passes it on to the frame tick when the screen has faded out.
TEST_F(EscPanelTest, RestartAsksTheGameToRestartTheLevel) {
    const int lives = g_Lives;
    Choose(1);
    EXPECT_EQ(ui.escPanel->closing, 1);
    // The first of two stages: the game sees this flag and kills the hero, while g_RestartRequest
    // stays 0 until that is over.
    EXPECT_EQ(g_RestartLevel, 1);
    EXPECT_EQ(g_RestartRequest, 0);
    int frames = 0;
    while (g_RestartRequest != 2 && frames++ < 600) Frames(1);
    EXPECT_EQ(g_RestartRequest, 2);
    EXPECT_EQ(g_RestartLevel, 0);
    EXPECT_TRUE(g_GameWorld.hero->dead);
    // Restarting from the panel costs a life, as any death does.
    EXPECT_EQ(g_Lives, lives - 1);
    EXPECT_EQ(g_ScreenFade, 0.0);
}

TEST_F(EscPanelTest, MainMenuFadesOutDimmedAndAsksForTheMenu) {
    Choose(4);
    EXPECT_EQ(ui.leave, 1);
    Frames(17 + 50 + 1);
    EXPECT_EQ(ui.dim, 1);
    EXPECT_EQ(g_QuitToMenu, 1);
    EXPECT_EQ(g_MenuReload, 1);
    // The panel and the pause stay until the frame tick leaves the game.
    EXPECT_EQ(ui.escShown, 1);
    EXPECT_EQ(g_GamePaused, 1);
}

TEST_F(EscPanelTest, HelpAndLevelMapOpenOnceTheEscPanelHasClosed) {
    Choose(3);
    // The choice is only noted here; the help panel waits until the Esc panel is gone, so the two
    // are not on screen together.
    EXPECT_EQ(ui.helpRequest, 1);
    EXPECT_EQ(ui.helpShown, 0);
    Frames(20);
    EXPECT_EQ(ui.helpShown, 1);
    // The pause holds across the change of panels, so the game does not run on between them.
    EXPECT_EQ(g_GamePaused, 1);
    // The cursor is moved again, this time to the help panel's own button, so Return works there
    // at once.
    EXPECT_EQ(cursor_pos.y, 450);
    Frames(60);
    ASSERT_TRUE(ui.HelpReady());
    Press(dik::Return);
    Frames(2);
    Release(dik::Return);
    Frames(20);
    EXPECT_EQ(ui.helpShown, 0);
    EXPECT_EQ(g_GamePaused, 0);

    Tap(dik::Escape);
    Frames(60);
    ASSERT_TRUE(ui.EscReady());
    Choose(2);
    Frames(20);
    EXPECT_EQ(ui.mapShown, 1);
    EXPECT_EQ(g_GamePaused, 1);
}

// A key missing from the bindings, or the whole file missing, is the key's default binding for
// each of its readers: the key-binding page, the hero's controls, the menu's joystick buttons and
// the level map keys.
TEST_F(InterfaceTest, AKeyMissingFromTheBindingsIsItsDefaultEverywhereItIsRead) {
    const int savedEsc = g_JoyESC;
    // In the page's row order, equal to the shipped bindings.
    const uint16_t defaults[] = {200, 208, 203, 205, 44, 45, 57, 50, 72, 80, 75, 77, 44, 45, 57, 37, 0, 1, 2, 3, 4};
    // First a file that has the section but none of the keys, then no file at all.
    for (const char* file : {"[CONTROLS]\r\nJoyPlusX=100\r\n", ""}) {
        SCOPED_TRACE(*file ? "no keys" : "no file");
        std::filesystem::remove(ControlsFile());
        if (*file) temp.Write("settings/Controls.ini", file);
        ControlButtons page;
        page.Load();
        for (int row = 0; row < kBindingRows; ++row) EXPECT_EQ(page.codes[row], defaults[row]) << "row " << row;

        // Cleared so that a value left from earlier can't pass for one that was read; -1 is no
        // default of any joystick button.
        g_Keys = {};
        g_JoyDigLeft = g_JoyDigRight = g_JoyUseItem = g_JoyESC = -1;
        ReadControls();
        const uint16_t keys[] = {g_Keys.Up,      g_Keys.Down,       g_Keys.Left,        g_Keys.Right,
                                 g_Keys.DigLeft, g_Keys.DigRight,   g_Keys.UseItem,     g_Keys.AltUp,
                                 g_Keys.AltDown, g_Keys.AltLeft,    g_Keys.AltRight,    g_Keys.AltDigLeft,
                                 g_Keys.AltDigRight, g_Keys.AltUseItem};
        // The page's row for each entry of keys. Rows 7 and 15 are missing because they are the
        // map keys, which the interface reads for itself and which are checked after it starts.
        const int keyRows[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
        for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(keys[i], page.codes[keyRows[i]]) << "row " << keyRows[i];
        EXPECT_EQ(g_JoyDigLeft, page.codes[16]);
        EXPECT_EQ(g_JoyDigRight, page.codes[17]);
        EXPECT_EQ(g_JoyUseItem, page.codes[18]);
        EXPECT_EQ(g_JoyESC, page.codes[20]);

        StartInterface();
        EXPECT_EQ(ui.mapKey, page.codes[7]);
        EXPECT_EQ(ui.altMapKey, page.codes[15]);
        Frames(50);
        Tap(kMapKey);
        Frames(1);
        EXPECT_EQ(ui.mapShown, 1);
        // Released so that the second round starts the interface anew and reads the bindings
        // again.
        g_GameInterface.Release();
    }
    g_JoyESC = savedEsc;
}

TEST_F(InterfaceTest, TheMapKeyOpensTheMapAndAnyKeyClosesItOnceSettled) {
    StartInterface();
    Frames(50);
    Tap(kMapKey);
    Frames(1);
    EXPECT_EQ(ui.mapShown, 1);
    EXPECT_EQ(g_GamePaused, 1);
    const double time = GameTime;
    Frames(10);
    // The map's picture stays hidden while its panel swings open and fades in only afterwards.
    EXPECT_EQ(ui.mapAlpha, 0.0);
    Frames(40);
    EXPECT_GT(ui.mapAlpha, 0.0);
    // Equal to the last bit, because a paused game adds nothing to its time.
    EXPECT_EQ(GameTime, time);
    Tap(kKeyLeft);
    EXPECT_EQ(ui.map->closing, 1);
    Frames(20);
    EXPECT_EQ(ui.mapShown, 0);
    EXPECT_EQ(g_GamePaused, 0);
}

TEST_F(InterfaceTest, TheTutorialShowsOnItsLevelsOfTheFirstPackAndGoesDuringARestart) {
    g_IsFirstPack = 1;
    g_EasyGame = 1;
    g_LevelIndex = 0;
    StartInterface();
    Frames(49);
    // One frame short of full, and the tutorial waits for the full fade.
    EXPECT_EQ(ui.fade, 98.0);
    EXPECT_EQ(ui.tutorialShown, 0);
    Frames(3);
    EXPECT_EQ(ui.tutorialShown, 1);
    g_RestartRequest = 1;
    // The tutorial goes while the screen fades out for the restart.
    Frames(20);
    EXPECT_EQ(ui.tutorialShown, 0);
    g_RestartRequest = 0;
    // Starts the fade from zero, so 52 frames are needed again before the tutorial shows.
    ui.Reset();
    Frames(52);
    EXPECT_EQ(ui.tutorialShown, 1);
    // Level 1 of the easy first pack has none.
    g_LevelIndex = 1;
    ui.Reset();
    Frames(60);
    EXPECT_EQ(ui.tutorialShown, 0);
}

TEST_F(InterfaceTest, TheTutorialPlaceIsHeldOnTheScreen) {
    // Written before the start, which is when the place is read.
    temp.Write("game/Data/Config/Tutorial.ini", "[TUTORIAL]\r\nposx=-40\r\nposy=9000\r\n");
    StartInterface();
    EXPECT_EQ(ui.tutorialX, 0.0);
    // -40 is raised to 0 and 9000 lowered to 600, so a bad entry can't put the tutorial far off
    // the screen.
    EXPECT_EQ(ui.tutorialY, 600.0);
}

TEST(GameInterfaceScore, SixDigitsAtLeast) {
    EXPECT_EQ(GameInterface::FormatScore(0), "000000");
    EXPECT_EQ(GameInterface::FormatScore(42), "000042");
    // Six is the least width, not a limit: longer scores aren't cut.
    EXPECT_EQ(GameInterface::FormatScore(1234567), "1234567");
    // The sign comes on top of the six digits and before the zeros.
    EXPECT_EQ(GameInterface::FormatScore(-5), "-000005");
}

TEST(InterfaceWidget, TheOpeningSwingSettlesAtFullSizeAndTheCloseFadesOut) {
    InterfaceWidget widget;
    // The widget advances by this global at each Update. No frame loop sets it here, so one call
    // is one time unit.
    g_InterfaceFrameTime = 1.0;
    widget.Show(15, 1, 5);
    widget.Update();
    // It grows from almost nothing.
    EXPECT_LT(widget.scale, 0.05);
    int visible = 0;
    // Starts at 2 because one update has already run, so t is the number of units since the
    // opening.
    for (int t = 2; t <= 60; ++t) {
        widget.Update();
        if (t == 17) {
            EXPECT_EQ(widget.alpha, 255.0);
        }
        // Keeps only the first time full size is reached; the swing may pass through it again
        // before it settles.
        if (!visible && widget.scale >= 1.0) visible = t;
    }
    EXPECT_EQ(visible, 23);
    EXPECT_EQ(widget.settled, 1);
    EXPECT_EQ(widget.scale, 1.0);
    widget.Close();
    widget.Update();
    // The close starts a little below full size and shrinks.
    EXPECT_GT(widget.scale, 0.9);
    EXPECT_LT(widget.scale, 1.0);
    // With the update above this makes 17, the closing time the panel tests count on.
    for (int t = 2; t <= 17; ++t) widget.Update();
    EXPECT_EQ(widget.alpha, 0.0);
}

TEST_F(EscPanelTest, ReturnPressesWhileHeldAndClicksWhenLetGo) {
    Press(dik::Return);
    Frames(4);
    // Holding the key only shows the button pressed; nothing is chosen until it is let go.
    EXPECT_TRUE(ui.continueButton->pressed);
    EXPECT_EQ(ui.escPanel->closing, 0);
    Release(dik::Return);
    Frames(1);
    EXPECT_EQ(ui.escPanel->closing, 1);
}

TEST_F(EscPanelTest, ReturnOverNoButtonChoosesNothing) {
    // Return acts on the button under the cursor, not on a remembered row, so moving the cursor
    // off the panel leaves nothing to choose.
    cursor_pos = {20, 20};
    Press(dik::Return);
    Frames(2);
    Release(dik::Return);
    Frames(20);
    EXPECT_EQ(ui.escShown, 1);
    EXPECT_EQ(ui.escPanel->closing, 0);
}

TEST_F(InterfaceTest, TheJoystickPauseButtonTogglesTheEscPanelAndABindingOutOfRangeIsNoButton) {
    AttachJoystick();
    StartInterface();
    Frames(50);
    for (int binding : {600, -7}) {
        g_JoyESC = binding;
        // Button 31 is the last one, where 600 would end up if it were cut down to the range and
        // not refused.
        Joystick().buttons[31] = 0x80;
        Frames(1);
        Joystick().buttons[31] = 0;
        Frames(1);
        EXPECT_EQ(ui.escShown, 0) << binding;
    }
    g_JoyESC = 4;
    Joystick().buttons[4] = 0x80;
    Frames(1);
    // The joystick button acts when it is let go, so nothing opens while it is held.
    EXPECT_EQ(ui.escShown, 0);
    Joystick().buttons[4] = 0;
    Frames(1);
    EXPECT_EQ(ui.escShown, 1);
}

TEST_F(InterfaceTest, ATakenGemSwellsTheCounterAndItShrinksBack) {
    StartInterface();
    g_GemPulse = 1.0;
    g_GemTaken = true;
    Frames(5);
    // Five frames of 0.2 each take it from 1 to 2. Sums of 0.2 aren't exact in binary, hence the
    // tolerance.
    EXPECT_NEAR(g_GemPulse, 2.0, 1e-9);
    Frames(1);
    // The flag drops once the top is reached, which turns the growth into shrinking; otherwise the
    // counter would stay large.
    EXPECT_FALSE(g_GemTaken);
    Frames(10);
    EXPECT_NEAR(g_GemPulse, 1.0, 1e-9);
    // Frozen while the game is paused.
    g_GemTaken = true;
    g_GamePaused = 1;
    Frames(3);
    // Compared exactly, so the shrinking has to end on 1.0 itself and the paused frames must add
    // nothing, although a gem is marked as taken.
    EXPECT_EQ(g_GemPulse, 1.0);
    g_GamePaused = 0;
    g_GemTaken = false;
}
