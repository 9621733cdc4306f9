// The menu driven through its own input on the null device: page changes by keyboard, the
// players page, the difficulty and level choice with its locks, the options and the hand-over.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/LevelPack.h"
#include "engine/Input.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/KeyCodes.h"
#include "platform/Shell.h"

namespace {

// Drives a complete menu with made-up keys, clicks and typed characters, then checks the page, the
// player data and the globals that come out. Files and devices that a test needs are put in place
// before Build, which makes the menu from the folder as it stands. After that the fixture's
// helpers set the menu's own cursor and call its input handlers directly, without window messages.
// No frames run by themselves, so a test calls DrawPage, UpdateDrag, PollJoystick or FrameMove
// wherever it needs the work of a frame.
constexpr uint16_t kDown = platform::kVkDown;
// Key sends these two a second time as characters, because 13 and 27 are also control characters;
// kDown goes in as a key only.
constexpr uint16_t kEnter = 13, kEscape = 27;

class MenuActionsTest : public MenuFixture {
protected:
    // The worlds cycle through 0, 1 and 2, so a pack of three levels has one of each. The pack
    // goes through the real encoder, and the string only carries its raw bytes.
    void WritePack(const std::string& name, int levels) {
        LevelPack pack(levels);
        for (int i = 0; i < levels; ++i) pack[i].world = static_cast<uint16_t>(i % 3);
        std::vector<uint8_t> bytes = EncodeLevelPack(pack);
        temp.Write("game/" + name, std::string(bytes.begin(), bytes.end()));
    }
    // One easy pack and two normal ones. The level test relies on the sizes: three easy levels
    // leave one beyond the reached level, and the second normal pack has a single level.
    void WriteDefaultPacks() {
        WritePack("packs/kids/a.qmp", 3);
        WritePack("packs/standard/a.qmp", 2);
        WritePack("packs/standard/b.qmp", 1);
    }
    // Players as data.ssp has them after the menu has gone.
    std::vector<std::u16string> SavedPlayers() {
        // g_Menu is a raw pointer to the object that menu owns, so it is cleared as soon as that
        // object is destroyed. References a test took into the menu are dead after this call.
        menu.reset();
        g_Menu = nullptr;
        GameData data;
        std::vector<std::u16string> names;
        for (const PlayerRecord& p : data.Players) names.push_back(p.name);
        return names;
    }
};

TEST_F(MenuActionsTest, TheKeyboardReachesEveryPageFromTheMainPageAndEscLeadsBack) {
    Build();
    struct Case {
        std::vector<uint16_t> keys;
        int page;
    };
    // The Downs count from the first button: none opens Difficulty, two open Options, four open
    // Exit. All cases share one menu, so they also rely on the count starting afresh after each
    // return to the main page.
    for (const Case& c : {Case{{kEnter}, page::Difficulty}, Case{{kDown, kEnter}, page::Highscores},
                          Case{{kDown, kDown, kEnter}, page::Options}, Case{{kDown, kDown, kDown, kEnter}, page::Help},
                          Case{{kDown, kDown, kDown, kDown, kEnter}, page::Exit}}) {
        for (uint16_t key : c.keys) Key(key);
        EXPECT_EQ(menu->Page, c.page);
        Key(kEscape);
        EXPECT_EQ(menu->Page, page::Main) << "from page " << c.page;
        EXPECT_EQ(menu->PreviousPage, c.page);
    }
    // Characters are not keys: '&' (the code of the Up arrow) moves nothing.
    PointAt(btn::MainOptions);
    // The second argument marks a character. Without it code 38 would be the Up arrow and the
    // cursor would leave the Options button.
    menu->OnKeyDown(u'&', true);
    EXPECT_TRUE(menu->Button(btn::MainOptions).IsInside(menu->CursorX, menu->CursorY));
}

TEST_F(MenuActionsTest, PlayersAreMadeNamedRefusedChosenAndDeleted) {
    Build();
    Click(btn::MainPlay);
    Click(btn::ChangePlayer);
    ASSERT_EQ(menu->Page, page::Players);
    // A reference to the list itself stays good while players come and go; a reference to one
    // element would not survive the list growing.
    auto& players = menu->gameData.Players;
    ASSERT_EQ(players.size(), 1u);

    // The cases build on each other, and players is the count straight after Enter. Miner plus zed
    // make 2, the empty name and the blanks leave 2, and the second zed stands as a third until
    // its box is closed. Zed then makes 3, because names that differ in case are different names.
    struct Case {
        std::u16string typed;
        size_t players;
        bool existsBox;
    };
    // Typed capitals arrive lower-cased from the window procedure; the entry takes what it gets.
    for (const Case& c : {Case{u"zed", 2, false}, Case{u"", 2, false}, Case{u"   ", 2, false}, Case{u"zed", 3, true},
                          Case{u"Zed", 3, false}}) {
        Click(btn::ChangeNew);
        ASSERT_TRUE(menu->NewPlayerEntry);
        // An inactive button takes no press, so a second entry cannot be started on top of the
        // open one.
        EXPECT_FALSE(menu->Button(btn::ChangeNew).active);
        Type(c.typed);
        Key(kEnter);
        EXPECT_FALSE(menu->NewPlayerEntry);
        EXPECT_EQ(players.size(), c.players) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(menu->NameExistsBox, c.existsBox);
        if (c.existsBox) {
            Click(btn::AlreadyOk);
            EXPECT_EQ(players.size(), c.players - 1);
        }
    }
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(std::u16string(players[2].name), u"Zed");
    // The index counts from 0: the player just made, third in the list, is also the chosen one.
    EXPECT_EQ(menu->gameData.CurrentPlayer, 2);

    // Backspace edits; a glyph is added while the name is narrower than 190 pixels (19 of 10).
    Click(btn::ChangeNew);
    Type(u"abc\b");
    EXPECT_EQ(std::u16string(players.back().name), u"ab");
    // The name starts as "ab". At 18 glyphs it is 180 pixels wide and one more is taken; at 19 it
    // is 190 and the rest of the 40 are dropped.
    Type(std::u16string(40, u'x'));
    EXPECT_EQ(std::u16string(players.back().name).size(), 19u);
    Key(kEnter);

    // The scroll buttons and the delete box.
    menu->gameData.CurrentPlayer = 0;
    Click(btn::ScrollDown);
    EXPECT_EQ(menu->gameData.CurrentPlayer, 1);
    Click(btn::ScrollUp);
    // The first click goes from 1 back to 0; this one checks that the index stops there.
    Click(btn::ScrollUp);
    EXPECT_EQ(menu->gameData.CurrentPlayer, 0);
    size_t before = players.size();
    Click(btn::ChangeDelete);
    ASSERT_TRUE(menu->DeleteBox);
    Click(btn::DeleteNo);
    EXPECT_EQ(players.size(), before);
    // There are four players by now, so index 3 is deleted, three remain and index 2 becomes the
    // chosen one.
    menu->gameData.CurrentPlayer = static_cast<int8_t>(before - 1);
    Click(btn::ChangeDelete);
    Click(btn::DeleteYes);
    EXPECT_EQ(players.size(), before - 1);
    EXPECT_EQ(menu->gameData.CurrentPlayer, static_cast<int>(before) - 2) << "the one before is chosen";

    // Esc goes back to the difficulty page once no box is open.
    Key(kEscape);
    EXPECT_EQ(menu->Page, page::Difficulty);
}

TEST_F(MenuActionsTest, NoMoreThan127PlayersAndAnUnconfirmedNameIsNotSaved) {
    Build();
    auto& players = menu->gameData.Players;
    // Fills the list directly to its limit, so the click below has to be refused by the menu
    // itself.
    players.resize(kMaxPlayers);
    menu->Page = page::Players;
    Click(btn::ChangeNew);
    EXPECT_FALSE(menu->NewPlayerEntry);
    EXPECT_EQ(players.size(), static_cast<size_t>(kMaxPlayers));

    players.resize(2);
    // copy writes three characters and no terminator, so the name relies on the rest of the fresh
    // record being zero.
    std::u16string(u"ann").copy(players[1].name, 3);
    Click(btn::ChangeNew);
    // No Enter follows, so "bob" is still an open entry when SavedPlayers destroys the menu.
    Type(u"bob");
    // The window closes during the entry.
    EXPECT_EQ(SavedPlayers(), (std::vector<std::u16string>{u"Miner", u"ann"}));
}

TEST_F(MenuActionsTest, LevelChoiceOpensOnTheReachedLevelAndLocksTheLevelsBeyond) {
    WriteDefaultPacks();
    Build();
    PlayerRecord& player = menu->gameData.Players[0];
    // The reached level is an index from 0: 1 means that the first two of the three levels are
    // open.
    player.reachedEasy[0] = 1;
    Click(btn::MainPlay);
    Click(btn::EasyGame);
    ASSERT_EQ(menu->Page, page::LevelChoice);
    EXPECT_EQ(menu->gameData.Difficulty, 0);
    EXPECT_EQ(menu->gameData.LevelIndex, 1u);
    menu->DrawPage(page::LevelChoice, 400, 300);
    EXPECT_TRUE(menu->Button(btn::PlayStart).enabled);
    EXPECT_FALSE(menu->Button(btn::PlayPackPrevious).enabled);
    EXPECT_FALSE(menu->Button(btn::PlayPackNext).enabled) << "one easy pack";

    Click(btn::LevelUp);
    // Browsing may go past the reached level. Index 2 is the last of three, which disables
    // LevelUp, and it lies beyond the reached 1, which disables the start.
    EXPECT_EQ(menu->gameData.LevelIndex, 2u);
    EXPECT_FALSE(menu->Button(btn::LevelUp).enabled);
    menu->DrawPage(page::LevelChoice, 400, 300);
    EXPECT_FALSE(menu->Button(btn::PlayStart).enabled) << "level 3 is not reached yet";
    Click(btn::PlayStart);
    EXPECT_FALSE(menu->FadeOut);

    // The normal packs: a stored last pack beyond the list falls back to the first level there is.
    player.lastNormalPack = 7;
    Key(kEscape);
    Key(kEnter);
    Click(btn::NormalGame);
    EXPECT_EQ(menu->gameData.PackIndex, 0u);
    EXPECT_EQ(menu->gameData.LevelIndex, 0u);
    Click(btn::PlayPackNext);
    EXPECT_EQ(menu->gameData.PackIndex, 1u);
    EXPECT_FALSE(menu->Button(btn::PlayPackNext).enabled);
    EXPECT_FALSE(menu->Button(btn::LevelUp).enabled) << "a pack of one level";

    // "WINGAME" opens every level of every pack.
    menu->UnlockAllLevels();
    EXPECT_EQ(player.reachedEasy[0], 0xFFFF);
    EXPECT_EQ(player.reachedNormal[1], 0xFFFF);
    // Only packs that exist are opened: with two normal packs, slot 2 keeps its 0.
    EXPECT_EQ(player.reachedNormal[2], 0);

    // The game starts: the fade-out, then the hand-over to the game branch.
    menu->DrawPage(page::LevelChoice, 400, 300);
    Click(btn::PlayStart);
    EXPECT_TRUE(menu->FadeOut);
    EXPECT_FALSE(menu->InputEnabled);
    // A leftover score, there to show that starting a game clears it.
    g_Score = 5;
    // Stops at the frame that hands over; the bound of 34 keeps a fade that never ends from
    // hanging the test.
    for (int frame = 0; frame < 34 && g_GameMode == 0; ++frame) menu->FrameMove();
    EXPECT_EQ(g_GameMode, 1);
    EXPECT_EQ(g_LevelLoad, 1);
    EXPECT_EQ(g_Score, 0);
    EXPECT_EQ(menu->Page, page::Highscores);
    // The pack that was started replaces the stored 7.
    EXPECT_EQ(player.lastNormalPack, 1);
    EXPECT_TRUE(menu->buttons.empty()) << "released";
    // MenuFixture's TearDown does not restore this global, so the test does it.
    g_GameMode = 0;
}

TEST_F(MenuActionsTest, WithoutPacksNothingCanBeStarted) {
    Build();
    Click(btn::MainPlay);
    Click(btn::NormalGame);
    menu->DrawPage(page::LevelChoice, 400, 300);
    for (int id : {btn::PlayStart, btn::PlayPackPrevious, btn::PlayPackNext, btn::LevelUp, btn::LevelDown})
        EXPECT_FALSE(menu->Button(id).enabled) << id;
    menu->DoAction(action::StartGame);
    EXPECT_FALSE(menu->FadeOut);
}

TEST_F(MenuActionsTest, OptionsKeepTheVolumesOfAVisitAndFollowADrag) {
    Build();
    for (int volume : {0, 1, 33, 50, 99, 100}) {
        g_SoundVolume = volume;
        // Music gets the opposite value, so mixing up the two volumes would show for every value
        // but 50.
        g_MusicVolume = 100 - volume;
        menu->SoundSlider->SetPercent(g_SoundVolume);
        menu->MusicSlider->SetPercent(g_MusicVolume);
        Click(btn::MainOptions);
        // No knob is held, so a frame on the page must leave both volumes as they are.
        menu->UpdateDrag();
        Click(btn::OptionOk);
        EXPECT_EQ(g_SoundVolume, volume);
        EXPECT_EQ(g_MusicVolume, 100 - volume);
    }
    // A drag of the sound knob to a third; Cancel puts it back.
    g_SoundVolume = 100;
    menu->SoundSlider->SetPercent(100);
    Click(btn::MainOptions);
    Slider& sound = *menu->SoundSlider;
    menu->CursorX = sound.knobX + 12;
    menu->CursorY = sound.knobY + 20;
    menu->OnMouseDown(false);
    EXPECT_TRUE(sound.dragging);
    // The knob follows the pointer from the full end. Losing 200 pixels and reading 33 fits a
    // track of about 300, where 100 / 300 is 33 percent.
    menu->CursorX -= 200;
    menu->UpdateDrag();
    EXPECT_EQ(g_SoundVolume, 33);
    EXPECT_EQ(menu->soundVolume->green, 255);
    EXPECT_EQ(menu->soundVolume->red, 168);
    menu->OnMouseUp();
    EXPECT_FALSE(sound.dragging);
    // The drag has already changed the global volume, so Esc has to bring back the 100 from the
    // start of the visit.
    Key(kEscape);
    EXPECT_EQ(menu->Page, page::Main);
    EXPECT_EQ(g_SoundVolume, 100);
}

TEST_F(MenuActionsTest, LayoutValuesTheMenuCannotUseAreHeldToWhatItCan) {
    // A panel that never flies in leaves the menu on its main page; a glow speed below zero grows
    // the glow without end; a position at the int limit overflows the button's sums.
    struct Case {
        const char* panelSpeed;
        const char* glowSpeed;
        const char* playX;
        double expectedPanelSpeed;
        double expectedGlowSpeed;
        int expectedPlayX;
    };
    for (const Case& c : {Case{"nan", "-inf", "2147483647", 50.0, 1.0, 10000},
                          Case{"-5", "-3", "-2147483648", 1.0, 0.0, -10000}}) {
        SCOPED_TRACE(c.panelSpeed);
        const std::string config = temp / "game/Data/Config/";
        ASSERT_TRUE(platform::IniWriteString("Panel", "PanelSpeed", c.panelSpeed, config + "MenuSurfaces.ini"));
        ASSERT_TRUE(platform::IniWriteString("Glow", "Speed", c.glowSpeed, config + "MenuButtons.ini"));
        ASSERT_TRUE(platform::IniWriteString("MainPlay", "Xpos", c.playX, config + "MenuButtons.ini"));
        Build();
        EXPECT_EQ(menu->PanelSpeed, c.expectedPanelSpeed);
        const MenuButton& play = menu->Button(btn::MainPlay);
        EXPECT_EQ(play.glowSpeed, c.expectedGlowSpeed);
        EXPECT_EQ(play.x, c.expectedPlayX);
        EXPECT_LT(play.hit.left, play.hit.right);
    }
}

TEST_F(MenuActionsTest, TheHighScorePageEntersTheScoreOfTheGameAndTakesAName) {
    Build();
    HighScoreTable& table = menu->gameData.NormalScores;
    for (int i = 0; i < kHighScoreRows; ++i) table[i].score = 1000 - 100 * i;
    menu->gameData.Difficulty = 1;
    menu->Page = page::Highscores;
    menu->EntryFinished = false;
    g_Score = 750;
    menu->DrawPage(page::Highscores, 400, 300);
    EXPECT_EQ(menu->EntryRow, 3);
    EXPECT_EQ(table[3].score, 750);
    EXPECT_EQ(table[4].score, 700);
    EXPECT_EQ(table[9].score, 200);
    EXPECT_EQ(g_Score, 0);
    EXPECT_FALSE(menu->Button(btn::PrevGame).enabled);
    // The player's name is offered; wiped, an empty name becomes the default without a line end.
    EXPECT_EQ(std::u16string(table[3].name), u"Miner");
    Type(u"\b\b\b\b\b   ");
    Key(kEnter);
    EXPECT_TRUE(menu->EntryFinished);
    EXPECT_EQ(std::u16string(table[3].name), u"Miner");
    EXPECT_TRUE(menu->Button(btn::PrevGame).enabled);
    {
        // Saved at once, not only when the game exits.
        GameData saved;
        EXPECT_EQ(saved.NormalScores[3].score, 750);
        EXPECT_EQ(std::u16string(saved.NormalScores[3].name), u"Miner");
    }

    // The score page opens with the desktop's handler, by its absolute path.
    std::vector<std::string> opened;
    platform::SetShellOpener([&](const std::string& path) { opened.push_back(path); });
    Click(btn::SendScore);
    platform::SetShellOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::filesystem::current_path() / "Data/Highscore.html").string());

    // A score equal to the last row does not enter.
    menu->EntryFinished = false;
    g_Score = table[9].score;
    menu->DrawPage(page::Highscores, 400, 300);
    EXPECT_TRUE(menu->EntryFinished);
    EXPECT_EQ(g_Score, table[9].score);
}

TEST_F(MenuActionsTest, AJoystickButtonBindsAJoystickRowOnceAndCancelUndoesIt) {
    platform::JoystickState& joystick = ScriptedInput().joystick;
    ScriptedInput().joystickAttached = true;
    ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);
    Input::AcquireDevices(g_hWnd, true);
    ASSERT_TRUE(g_pJoystick);
    Build();
    std::string before = ReadFile(ControlsIni());
    ASSERT_EQ(g_JoyDigRight, 1);
    menu->DoAction(action::ShowKeyBindings);
    ASSERT_EQ(menu->Page, page::KeyBindings);

    // JoyUseItem (row 18) takes button 1 from JoyDigRight (row 17).
    ClickAt(524 + 128, 27 + 2 * 54 + 120);
    ASSERT_TRUE(menu->KeyBindingPage->capturing);
    joystick.buttons[1] = 0x80;
    menu->DrawPage(page::KeyBindings, 400, 300);
    EXPECT_FALSE(menu->KeyBindingPage->capturing);
    EXPECT_EQ(menu->KeyBindingPage->codes[18], 1);
    EXPECT_EQ(menu->KeyBindingPage->codes[17], kNoKey);
    // The button that was bound is no press, and letting it go arms nothing.
    menu->PollJoystick();
    EXPECT_FALSE(menu->Button(btn::AdvancedOptionOk).pressed);
    joystick.buttons[1] = 0;
    menu->PollJoystick();
    EXPECT_FALSE(menu->KeyBindingPage->capturing);

    // Reset, then Cancel: the file and the bindings as they were.
    Click(btn::ResetToDefault);
    EXPECT_EQ(menu->KeyBindingPage->codes[17], 1);
    Click(btn::AdvancedOptionCancel);
    EXPECT_EQ(menu->Page, page::Options);
    EXPECT_EQ(ReadFile(ControlsIni()), before);
    EXPECT_EQ(menu->KeyBindingPage->codes[18], 2);

    menu.reset();
    g_Menu = nullptr;
    g_Input.FreeDirectInput();
}

TEST_F(MenuActionsTest, AHeldStickMovesThePointerEveryMoreThan150MillisecondsAndADigButtonPressesOnce) {
    platform::JoystickState& joystick = ScriptedInput().joystick;
    ScriptedInput().joystickAttached = true;
    uint32_t now = 5000;
    platform::SetClock([&] { return now; }, [&](uint32_t ms) { now += ms; });
    ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);
    Input::AcquireDevices(g_hWnd, true);
    Build();
    g_JoyRepeatLock = false;
    auto on = [&](int id) { return menu->Button(id).IsInside(menu->CursorX, menu->CursorY); };

    joystick.y = 1000;  // down
    menu->PollJoystick();
    EXPECT_TRUE(on(btn::MainHighscore));
    now += 150;
    menu->PollJoystick();
    EXPECT_TRUE(on(btn::MainHighscore));
    now += 1;
    menu->PollJoystick();
    EXPECT_TRUE(on(btn::MainOptions));
    joystick.y = 0;

    // Button 0 (JoyDigLeft) presses the button under the pointer once; letting go clicks it.
    now += 200;
    joystick.buttons[0] = 0x80;
    menu->PollJoystick();
    EXPECT_TRUE(menu->Button(btn::MainOptions).pressed);
    now += 500;
    menu->PollJoystick();
    joystick.buttons[0] = 0;
    menu->PollJoystick();
    EXPECT_EQ(menu->Page, page::Options);

    menu.reset();
    g_Menu = nullptr;
    g_Input.FreeDirectInput();
    platform::SetClock({}, {});
}

}  // namespace
