// The drawing of the menu's pages.
#include <string>

#include "data/Settings.h"
#include "engine/Timer.h"
#include "ui/Menu.h"

namespace {

// Draws the menu page chosen by number around a given centre point. DrawPage turns that centre
// into an offset from the layout's own centre (400, 300), and the helpers add the offset to stored
// positions, so a whole page can slide as one. Within a page the panel comes first and later
// pictures, texts and buttons go over it. Drawing also changes state: it advances the new-player
// caret, sets the enabled flags of the start and delete buttons, and feeds the highscore entry and
// the key capture. Names, levels and scores are read afresh from gameData on each call.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr double kCaretBlink = 30.0;

// Widens the text one char at a time, which holds for digits, a minus sign and an ASCII suffix,
// but not for a multi-byte one. Number(3, " ") gives "3 ".
std::u16string Number(long value, const char* suffix = "") {
    std::string digits = std::to_string(value) + suffix;
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// One id indexes both texts and titlePositions, so a new title needs an entry at the same place in
// each.
void Menu::DrawTitle(int id, int ox, int oy) {
    TitleFont.DrawText(texts[id], titlePositions[id].x + ox, titlePositions[id].y + oy, 1.0, false, true, kWhite);
}

// Buttons are drawn in the order of the list, so where two overlap the later one is on top.
void Menu::DrawButtons(std::initializer_list<int> ids, int ox, int oy, bool glow) {
    for (int id : ids) Button(id).Draw(CursorX, CursorY, ox, oy, glow);
}

// The player label and the current player's name as one line centred on the point.
void Menu::DrawLabelLine(const MenuPoint& at, int ox, int oy, uint32_t labelColour, uint32_t nameColour) {
    PlayerRecord* player = gameData.CurrentPlayerRecord();
    // With no current player the name is empty and has no width to add, so the label alone is
    // centred.
    std::u16string_view name = player ? std::u16string_view(player->name) : std::u16string_view();
    const std::u16string& label = texts[text::Player];
    double labelWidth = HighscoreFont.GetTextWidth(1.0, label);
    // Half the joint width is taken off the centre: at x 400, a label 60 wide and a name 100 wide
    // start at 320, and the name follows at 380.
    double left = at.x - (HighscoreFont.GetTextWidth(1.0, name) + labelWidth) * 0.5 + ox;
    HighscoreFont.DrawText(label, left, at.y + oy, 1.0, false, false, labelColour);
    HighscoreFont.DrawText(name, left + labelWidth, at.y + oy, 1.0, false, false, nameColour);
}

void Menu::DrawHighscorePage(int ox, int oy, int x) {
    // Called before the table is read, so the rows below show whatever the call leaves there.
    if (!EntryFinished) OnHighscoreChar(0);
    const HighScoreTable& table = gameData.Scores(ShownTable);
    uint32_t colour = Button(btn::HighscoreOk).textColour;
    for (int i = 0; i < kHighScoreRows; ++i) {
        std::u16string name = table[i].name;
        // The caret goes on a local copy of the name, so the underscore never gets into the stored
        // table.
        if (!EntryFinished && i == EntryRow && CaretVisible) name += u'_';
        int rowY = BestPlayersPos.y + 22 * i + oy;
        HighscoreFont.DrawText(name, BestPlayersPos.x + ox, rowY, 1.0, false, false, colour);
        std::u16string score = Number(table[i].score);
        double w = HighscoreFont.GetTextWidth(1.0, score);
        // The score's width is subtracted, so scores end on one right edge whatever their number
        // of digits, while names start on a common left edge.
        HighscoreFont.DrawText(score, BestScoresPos.x - w + ox, BestScoresPos.y + 22 * i + oy, 1.0, false, false,
                               colour);
    }
    const std::u16string& caption = texts[ShownTable == 0 ? text::HighEasyGame : text::HighNormalGame];
    // Takes the page centre x instead of ox; x - 10 equals ox + 390, so the caption still slides
    // with the rest.
    HighscoreFont.DrawText(caption, x - 10, HighscoreCaptionY + oy, 1.0, false, true, colour);
}

void Menu::DrawLevelChoicePage(int ox, int oy) {
    // An exact comparison: at 99.9 the page still counts as fading and its buttons are drawn
    // without the glow.
    bool settled = g_MenuFade == 100.0;
    panelBig->Draw(ox, oy, false);
    DrawTitle(text::LevelPreviewTitle1, ox, oy);
    DrawTitle(text::LevelPreviewTitle2, ox, oy);
    previewFrame->Draw(ox, oy, false);
    DrawButtons({btn::PlayCancel, btn::LevelUp, btn::LevelDown, btn::PlayPackPrevious, btn::PlayPackNext}, ox, oy,
                settled);
    bool hasLevel = HasCurrentLevel();
    // A pack index past the list gives a count of 0 instead of reading outside CurrentPacks.
    size_t levels = gameData.PackIndex < gameData.CurrentPacks.size() ? gameData.CurrentPacks[gameData.PackIndex].size() : 0;
    double lx = LevelNumPos.x + ox;
    // Draws the line piece by piece, each part starting where the one before ended, so translated
    // words of different widths need no positions of their own. The index is raised by one for
    // display, and a missing level shows as 0.
    for (const std::u16string& part : {texts[text::Level], Number(hasLevel ? gameData.GetLevelIndex() + 1 : 0, " "),
                                       texts[text::LevelOf], Number(static_cast<long>(levels))}) {
        HighscoreFont.DrawText(part, lx, LevelNumPos.y + oy, 1.0, false, false, kWhite);
        lx += HighscoreFont.GetTextWidth(1.0, part);
    }
    const auto& pictures = gameData.IsEasy() ? EasyPackPictures : NormalPackPictures;
    if (hasLevel && gameData.PackIndex < pictures.size()) pictures[gameData.PackIndex]->Draw(ox, oy, false);
    Preview.Render(ox, oy, 255);
    MenuButton& start = Button(btn::PlayStart);
    // Set anew on each draw, so a start button disabled for a locked level comes back as soon as
    // an open one is chosen.
    start.enabled = hasLevel;
    PlayerRecord* player = gameData.CurrentPlayerRecord();
    if (hasLevel && player && gameData.PackIndex < kMaxPackProgress) {
        // The player's progress is the highest level index open in the pack: with a value of 4,
        // indexes 0 to 4 can be started and 5 shows the lock. Without a current player, or for a
        // pack at or past kMaxPackProgress, this check is passed over.
        if (player->Reached(gameData.Difficulty)[gameData.PackIndex] < gameData.LevelIndex) {
            locked->Draw(ox, oy, false);
            start.enabled = false;
        }
    }
    // Drawn after the lock check and apart from the other buttons, because its enabled flag is
    // final only here.
    start.Draw(CursorX, CursorY, ox, oy, settled);
}

void Menu::DrawPlayersPage(int ox, int oy, int x, int y) {
    panelMedium->Draw(ox, oy, false);
    DrawTitle(text::ChangeNameTitle, ox, oy);
    DrawButtons({btn::ChangeNew, btn::ChangeOk}, ox, oy, true);
    // Deleting needs at least two players, so the last one can't be removed through this button.
    // The flag must be set before the button is drawn below.
    Button(btn::ChangeDelete).enabled = gameData.Players.size() >= 2;
    DrawButtons({btn::ChangeDelete}, ox, oy, true);
    for (MenuSurface* s : {playerWindow, playerBar, scrollBar, scrollKnob}) s->Draw(ox, oy, false);
    DrawButtons({btn::ScrollDown, btn::ScrollUp}, ox, oy, true);
    uint32_t listColour = Button(btn::ChangeOk).textColour;
    int n = static_cast<int>(gameData.Players.size());
    // The slot on screen counts from FirstRow: with FirstRow 5, row 7 is the third slot, 44 below
    // the first. The test against n ends the loop early when the list is shorter than the window.
    for (int row = FirstRow; row < EndRow && row < n; ++row)
        HighscoreFont.DrawText(gameData.Players[row].name, ListOrigin.x + 17 + ox,
                               ListOrigin.y + 128 + 22 * (row - FirstRow) + oy, 1.0, false, false, listColour);
    DrawLabelLine(PlayerChangePos, ox, oy, listColour, Button(btn::ChangePlayer).textColour);
    // The new-player and name-exists boxes both show the last player in the list, so the name
    // being entered has to be the list's last record. The pointer may lead into Players and holds
    // only while the list is unchanged.
    const char16_t* last = gameData.Players.empty() ? u"" : gameData.Players.back().name;
    if (DeleteBox) {
        deleteBox->Draw(ox, oy, false);
        DrawButtons({btn::DeleteYes, btn::DeleteNo}, ox, oy, true);
        PlayerRecord* player = gameData.CurrentPlayerRecord();
        HighscoreFont.DrawText(player ? player->name : u"", x - 10, y - 60, 1.0, false, true,
                               Button(btn::DeleteYes).textColour);
    }
    if (NewPlayerEntry) {
        newPlayerBox->Draw(ox, oy, false);
        DrawButtons({btn::NewPlayerOk}, ox, oy, true);
        NewPlayerCaretTimer += g_InterfaceFrameTime;
        // The timer runs only while this box is drawn. At a frame time of 1 the caret flips on the
        // 31st frame, and the count restarts from 0, dropping any excess.
        if (NewPlayerCaretTimer > kCaretBlink) {
            NewPlayerCaretTimer = 0.0;
            CaretVisible = !CaretVisible;
        }
        std::u16string name = last;
        if (CaretVisible) name += u'_';
        HighscoreFont.DrawText(name, x - 100, y - 40, 1.0, false, false, Button(btn::NewPlayerOk).textColour);
    }
    // Tested last, so this box lies over the new-player box when both are open.
    if (NameExistsBox) {
        existsBox->Draw(ox, oy, false);
        HighscoreFont.DrawText(last, x - 10, y - 60, 1.0, false, true, Button(btn::AlreadyOk).textColour);
        DrawButtons({btn::AlreadyOk}, ox, oy, true);
    }
}

void Menu::DrawPage(int number, int x, int y) {
    // The pages look their buttons up by id, so nothing is drawn until the buttons exist.
    if (buttons.empty()) return;
    // With the centre at (400, 300) both offsets are 0; a centre x of 1000 moves the whole page
    // 600 to the right.
    int ox = x - 400, oy = y - 300;
    bool settled = g_MenuFade == 100.0;
    switch (number) {
        case page::Main:
            panelMedium->Draw(ox, oy, false);
            logo->Draw(ox, oy, false);
            DrawTitle(text::MainTitle, ox, oy);
            DrawButtons({btn::MainPlay, btn::MainHighscore, btn::MainOptions, btn::MainHelp, btn::MainExit}, ox, oy,
                        settled);
            break;
        case page::Options:
            panelMedium->Draw(ox, oy, false);
            DrawTitle(text::OptionsTitle, ox, oy);
            optionsPicture->Draw(ox, oy, false);
            soundVolume->Draw(ox, oy, false);
            musicVolume->Draw(ox, oy, false);
            SoundSlider->Draw(ox, oy);
            MusicSlider->Draw(ox, oy);
            (g_Depth == 16 ? depth16 : depth32)->Draw(ox, oy, false);
            (g_VSync ? vsyncOn : vsyncOff)->Draw(ox, oy, false);
            DrawButtons({btn::ChangeDepth1, btn::ChangeDepth2, btn::OptionOk, btn::OptionCancel, btn::AdvancedOptions},
                        ox, oy, true);
            break;
        case page::Highscores:
            panelMedium->Draw(ox, oy, false);
            DrawTitle(text::HighscoreTitle, ox, oy);
            DrawHighscorePage(ox, oy, x);
            DrawButtons({btn::PrevGame, btn::NextGame, btn::HighscoreOk, btn::ScoreBoard, btn::SendScore}, ox, oy,
                        settled);
            break;
        case page::Help:
            panelMedium->Draw(ox, oy, false);
            DrawTitle(text::HelpTitle, ox, oy);
            DrawButtons({btn::HelpOk, btn::HelpPrevious, btn::HelpNext}, ox, oy, true);
            // An index outside the loaded pictures leaves the panel, title and buttons without a
            // help picture.
            if (HelpPage >= 0 && HelpPage < static_cast<int>(HelpPictures.size()))
                HelpPictures[HelpPage]->Draw(ox, oy, false);
            break;
        case page::Exit:
            panelSmall->Draw(ox, oy, false);
            DrawTitle(text::ExitTitle, ox, oy);
            really->Draw(ox, oy, false);
            DrawButtons({btn::ExitYes, btn::ExitNo}, ox, oy, true);
            break;
        case page::LevelChoice: DrawLevelChoicePage(ox, oy); break;
        case page::Players: DrawPlayersPage(ox, oy, x, y); break;
        case page::KeyBindings:
            panelBig->Draw(ox, oy, false);
            DrawTitle(text::AditionalTitle, ox, oy);
            // Keys are captured as part of drawing, so this happens only while the page is shown,
            // and before the page's own Draw so that a new key can appear in the same frame.
            if (KeyBindingPage->CaptureKey()) JoyButtonHeld = true;
            controlsPage->Draw(ox, oy, false);
            controlsJoystick->Draw(ox, oy, false);
            controlsMouse->Draw(ox, oy, false);
            DrawButtons({btn::AdvancedOptionOk, btn::AdvancedOptionCancel, btn::ResetToDefault}, ox, oy, true);
            KeyBindingPage->Draw(CursorX, CursorY, ox, oy);
            break;
        case page::Difficulty: {
            panelSmall->Draw(ox, oy, false);
            DrawTitle(text::SelectDifTitle, ox, oy);
            DrawButtons({btn::EasyGame, btn::NormalGame, btn::ChangePlayer}, ox, oy, true);
            uint32_t colour = Button(btn::ChangePlayer).textColour;
            DrawLabelLine(PlayerPos, ox, oy, colour, colour);
            break;
        }
        default: break;
    }
}
