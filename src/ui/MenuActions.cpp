// The menu's actions and the player list, level choice and unlock they use.
#include <algorithm>

#include "data/ControlBindings.h"
#include "data/Settings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/UnicodeIni.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "platform/Events.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "ui/Menu.h"
#include "ui/MenuSound.h"

namespace {

constexpr int kRowStep = 22;

void SwitchSound() { PlayMenuSound(sounds::switchscreen1 + platform::Rand() % 3); }

// An empty name counts as blank too. The name has to end in a zero unit, since nothing else stops
// the loop in a run of spaces.
bool IsBlank(const char16_t* name) {
    for (; *name; ++name)
        if (*name != u' ') return false;
    return true;
}

}  // namespace

void Menu::PointerOnCentre(int id) { Button(id).GetCenter(CursorX, CursorY); }

// Moves the pointer only after a key, so that a mouse user's pointer is not pulled away at a page
// change.
void Menu::PointerTo(int id) {
    if (KeyboardInput) PointerOnCentre(id);
}

// The old page has to be noted before Page is overwritten, and both are set when StartPageChange
// runs.
void Menu::GoToPage(int number) {
    PreviousPage = Page;
    Page = number;
    StartPageChange();
}

void Menu::SwitchPage(int number, int pointer) {
    GoToPage(number);
    PointerTo(pointer);
    SwitchSound();
}

// The buttons of the boxes (DeleteYes, DeleteNo, NewPlayerOk, AlreadyOk) are not among these, so
// they stay as they are while an open box locks the list.
void Menu::SetListButtonsActive(bool active) {
    for (int id : {btn::ChangeNew, btn::ChangeDelete, btn::ChangeOk, btn::ScrollDown, btn::ScrollUp})
        Button(id).active = active;
}

// Spreads the players evenly over the knob's path: with five players and a path of 24 pixels the
// third one (index 2) puts it 24 / 4 * 2 = 12 below KnobMin. A single player would make the
// divisor 0, hence the case for fewer than two. Nothing happens while the menu is not built.
void Menu::PlaceKnob() {
    if (!scrollKnob) return;
    int n = static_cast<int>(gameData.Players.size());
    scrollKnob->y = n < 2 ? KnobMin : KnobMin + static_cast<double>(KnobMax - KnobMin) / (n - 1) * gameData.CurrentPlayer;
}

// FirstRow has to be up to date before this: player 5 in a list that starts at player 2 gets the
// bar 3 * 22 = 66 pixels below the first row.
void Menu::PlaceBar() {
    if (playerBar) playerBar->y = ListOrigin.y + kRowStep * (gameData.CurrentPlayer - FirstRow);
}

void Menu::CopyLevelToPreview() {
    LevelGrid level = gameData.GetLevelMap();
    LevelGrid objects = gameData.GetObjectMap();
    std::copy(level.begin(), level.end(), Preview.levelLayer.begin());
    std::copy(objects.begin(), objects.end(), Preview.objectLayer.begin());
    Preview.world = gameData.GetWorld();
}

// The preview needs the new level's layers before its exits are collected and it is prepared.
void Menu::AfterLevelChange() {
    UpdateNavButtons();
    CopyLevelToPreview();
    Preview.CollectExits();
    Preview.Prepare();
}

// The difficulty is selected before any level, since the packs to choose from go with it. The
// start is the pack the player was last in, at the level reached there; without a player record
// pack 0 is tried at its first level.
void Menu::LevelChoice(int difficulty) {
    GoToPage(page::LevelChoice);
    gameData.SelectDifficulty(difficulty);
    ShownTable = difficulty;
    PlayerRecord* player = gameData.CurrentPlayerRecord();
    uint16_t last = player ? player->LastPack(difficulty) : 0;
    // A stored pack that no longer exists, or an empty one, falls back to the first level there is.
    if (!gameData.SelectLevel(last, 0) && !gameData.SelectLevel(0, 0)) {
        for (uint32_t pack = 0; pack < gameData.CurrentPacks.size(); ++pack)
            if (gameData.SelectLevel(pack, 0)) break;
    }
    // Progress is stored for kMaxPackProgress packs only. A pack beyond them stays at its first
    // level, and the check keeps the index inside the record.
    if (player && gameData.PackIndex < kMaxPackProgress)
        gameData.SelectLevel(gameData.PackIndex, player->Reached(difficulty)[gameData.PackIndex]);
    AfterLevelChange();
    PointerTo(btn::PlayStart);
    SwitchSound();
}

// Ends the typing of a name for the record that AddPlayer put at the end of the list. A blank name
// drops the record, a name already in the list keeps it until CloseNameExistsBox removes it, and a
// new name makes it the current player.
void Menu::ExamineNewPlayer() {
    NewPlayerEntry = false;
    SetListButtonsActive(true);
    auto& players = gameData.Players;
    const PlayerRecord& fresh = players.back();
    if (IsBlank(fresh.name)) {
        players.pop_back();
        return;
    }
    std::u16string name = fresh.name;
    // The bound leaves out the last record, which is the new one and would match itself.
    for (size_t i = 0; i + 1 < players.size(); ++i) {
        if (name == players[i].name) {
            NameExistsBox = true;
            SetListButtonsActive(false);
            PlayMenuSound(sounds::error);
            return;
        }
    }
    int n = static_cast<int>(players.size());
    gameData.CurrentPlayer = static_cast<int8_t>(n - 1);
    // Shows the end of the list: with 6 players the rows are 2 to 5, and the new player, number 5,
    // is on the fourth.
    EndRow = n;
    FirstRow = std::max(0, n - 4);
    PlaceBar();
    PlaceKnob();
    gameData.LevelIndex = 0;
    SwitchSound();
}

// The last remaining player is not deleted. The current index stays where it was and so names the
// player who followed; only when the end of the list was deleted does it step back by one.
void Menu::DeleteCurrentPlayer() {
    auto& players = gameData.Players;
    int current = gameData.CurrentPlayer;
    if (players.size() < 2 || current < 0 || current >= static_cast<int>(players.size())) return;
    players.erase(players.begin() + current);
    int n = static_cast<int>(players.size());
    // The window is pulled back when it reaches past the shorter list: from 6 players with rows 2
    // to 5, one deletion gives EndRow 5 and FirstRow 1.
    if (EndRow > n) {
        EndRow = n;
        FirstRow = std::max(0, n - 4);
    }
    if (current > n - 1) current = n - 1;
    gameData.CurrentPlayer = static_cast<int8_t>(std::max(0, current));
    PlaceBar();
    PlaceKnob();
}

void Menu::ScrollPlayers(int step) {
    int n = static_cast<int>(gameData.Players.size());
    if (n < 2) {
        PlaceKnob();
        return;
    }
    int current = gameData.CurrentPlayer;
    if (step > 0) {
        if (current + 1 < n) {
            ++current;
            if (playerBar) playerBar->y = std::min<double>(playerBar->y + kRowStep, ListOrigin.y + 3 * kRowStep);
        }
        gameData.CurrentPlayer = static_cast<int8_t>(current);
        PlaceKnob();
        // EndRow is one past the last row shown. With rows 0 to 3 and player 3 current, a step on
        // gives player 4, EndRow 5 and FirstRow 1, and the bar stays on the fourth row.
        if (current >= EndRow - 1) EndRow = current + 1;
        FirstRow = std::max(0, EndRow - 4);
    } else {
        current = std::max(0, current - 1);
        if (playerBar) playerBar->y = std::max<double>(playerBar->y - kRowStep, ListOrigin.y);
        gameData.CurrentPlayer = static_cast<int8_t>(current);
        PlaceKnob();
        // With rows 1 to 4 and player 1 current, a step back gives player 0, FirstRow 0 and EndRow
        // 4.
        if (FirstRow > current) FirstRow = current;
        EndRow = std::min(FirstRow + 4, n);
    }
}

void Menu::UnlockAllLevels() {
    PlayerRecord* player = gameData.CurrentPlayerRecord();
    if (!player) return;
    for (size_t i = 0; i < gameData.EasyPacks.size() && i < kMaxPackProgress; ++i) player->reachedEasy[i] = 0xFFFF;
    for (size_t i = 0; i < gameData.NormalPacks.size() && i < kMaxPackProgress; ++i) player->reachedNormal[i] = 0xFFFF;
}

// The percentages are kept here for CancelOptions. Coming back from the key bindings does not pass
// through here, so a cancel after that still restores the volumes from the start of the visit.
void Menu::OpenOptions() {
    SavedMusicPercent = MusicSlider->GetPercent();
    SavedSoundPercent = SoundSlider->GetPercent();
    SwitchPage(page::Options, btn::OptionOk);
}

void Menu::LeaveOptions() {
    Button(btn::MainOptions).enabled = true;
    SwitchPage(page::Main, btn::MainPlay);
}

// The volumes of the visit's start come back, to the sliders and to the sound.
void Menu::CancelOptions() {
    SoundSlider->SetPercent(SavedSoundPercent);
    MusicSlider->SetPercent(SavedMusicPercent);
    UpdateSliderColours();
    Sound::SetMusicVolume(static_cast<unsigned>(MusicSlider->GetPercent()));
    Sound::SetSoundVolume(SoundSlider->GetPercent());
    LeaveOptions();
}

// The help starts at its first picture next time; a high-score entry left open is finished.
void Menu::BackToMain() {
    HelpPage = 0;
    Button(btn::HelpPrevious).enabled = false;
    Button(btn::HelpNext).enabled = HelpPageCount > 1;
    // Character 13 is Enter. It has to be sent while Page is still the high-score page, ahead of
    // the switch.
    if (!EntryFinished && Page == page::Highscores) OnHighscoreChar(13);
    SwitchPage(page::Main, btn::MainPlay);
}

// The menu locks itself and fades out; the frame hands over to the game at its end.
void Menu::StartGame() {
    if (!HasCurrentLevel()) return;
    g_MenuFade = 100.0;
    InputEnabled = false;
    // From here on DoAction refuses every action until the flag is cleared again, as InitMenu
    // does.
    FadeOut = true;
    EntryFinished = false;
    g_WorldIndex = gameData.GetWorld();
    PlayMenuSound(sounds::clickbutton);
}

void Menu::PreviousHelpPage() {
    if (--HelpPage <= 0) {
        HelpPage = 0;
        Button(btn::HelpPrevious).enabled = false;
    }
    Button(btn::HelpNext).enabled = true;
    PlayMenuSound(sounds::clickarrow);
}

void Menu::NextHelpPage() {
    if (++HelpPage >= HelpPageCount - 1) {
        HelpPage = HelpPageCount - 1;
        Button(btn::HelpNext).enabled = false;
    }
    Button(btn::HelpPrevious).enabled = true;
    PlayMenuSound(sounds::clickarrow);
}

// A player count of one byte: no more than 127 players.
void Menu::AddPlayer() {
    if (static_cast<int>(gameData.Players.size()) >= kMaxPlayers) {
        PlayMenuSound(sounds::error);
        return;
    }
    gameData.Players.push_back(PlayerRecord{});
    NewPlayerEntry = true;
    SetListButtonsActive(false);
    SwitchSound();
}

void Menu::AskDeletePlayer() {
    if (gameData.Players.size() < 2) return;
    DeleteBox = true;
    SetListButtonsActive(false);
    PlayMenuSound(sounds::error);
}

void Menu::CloseDeleteBox() {
    DeleteBox = false;
    SetListButtonsActive(true);
    SwitchSound();
}

// The refused new player goes.
void Menu::CloseNameExistsBox() {
    SetListButtonsActive(true);
    if (gameData.Players.size() > 1) gameData.Players.pop_back();
    NameExistsBox = false;
    SwitchSound();
}

void Menu::CancelKeyBindings() {
    PlayMenuSound(sounds::clickbutton);
    KeyBindingPage->Load();
    SwitchPage(page::Options, btn::OptionCancel);
}

void Menu::SaveKeyBindings() {
    PlayMenuSound(sounds::clickbutton);
    KeyBindingPage->Save();
    ReadJoyButtons();
    SwitchPage(page::Options, btn::OptionOk);
}

// Asks the frame for the other colour depth, when the display can show it.
void Menu::ChangeDepth() {
    // The format asked about is that of the other depth: at 16 the 32-bit one, otherwise the
    // 16-bit one. A refusal leaves everything as it is, without a sound.
    auto format = g_Depth == 16 ? platform::PixelFormat::X8R8G8B8 : platform::PixelFormat::R5G6B5;
    if (!g_GraphicsDevice.IsDisplayModeSupported(800, 600, format)) return;
    PlayMenuSound(sounds::clickbutton);
    g_DepthToggle = 1;
}

// The frame's depth switch flips the depth back, so the device comes back with the other vsync.
void Menu::ToggleVsync() {
    g_Depth = g_Depth == 32 ? 16 : 32;
    g_VSync = !g_VSync;
    g_DepthToggle = 1;
    PlayMenuSound(sounds::clickbutton);
}

void Menu::StepLevel(bool back) {
    gameData.StepLevel(true, back);
    AfterLevelChange();
    PlayMenuSound(sounds::clickbutton);
}

// The neighbouring pack at the player's reached level (its first level when none is reached).
void Menu::StepPack(int step) {
    // The index is unsigned: one back from pack 0 gives 4294967295, which is left to SelectLevel
    // to refuse.
    uint32_t pack = gameData.PackIndex + step;
    if (gameData.SelectLevel(pack, 0)) {
        PlayerRecord* player = gameData.CurrentPlayerRecord();
        if (player && pack < kMaxPackProgress) gameData.SelectLevel(pack, player->Reached(gameData.Difficulty)[pack]);
    }
    AfterLevelChange();
    PlayMenuSound(sounds::clickbutton);
}

void Menu::DoAction(action::Id id) {
    // After Release there are no buttons, and the sliders and named surfaces that the actions use
    // are gone as well, so nothing may run then.
    if (FadeOut || buttons.empty()) return;
    switch (id) {
        case action::Play:
            g_WorldIndex = gameData.GetWorld();
            SwitchPage(page::Difficulty, btn::NormalGame);
            break;
        case action::ShowHighscores: SwitchPage(page::Highscores, btn::HighscoreOk); break;
        case action::ShowOptions: OpenOptions(); break;
        case action::ShowHelp: SwitchPage(page::Help, btn::HelpOk); break;
        case action::ShowExit: SwitchPage(page::Exit, btn::ExitNo); break;
        case action::BackToMain: BackToMain(); break;
        case action::Quit:
            PlayMenuSound(sounds::clickbutton);
            platform::PostQuitMessage();
            break;
        case action::OptionsOk: LeaveOptions(); break;
        case action::OptionsCancel: CancelOptions(); break;
        case action::StartGame: StartGame(); break;
        case action::HelpPrevious: PreviousHelpPage(); break;
        case action::HelpNext: NextHelpPage(); break;
        case action::ShowPlayers:
            GoToPage(page::Players);
            SwitchSound();
            break;
        case action::PlayersOk: SwitchPage(page::Difficulty, btn::NormalGame); break;
        case action::NewPlayer: AddPlayer(); break;
        case action::AskDeletePlayer: AskDeletePlayer(); break;
        case action::DeleteYes:
            DeleteCurrentPlayer();
            CloseDeleteBox();
            break;
        case action::DeleteNo: CloseDeleteBox(); break;
        case action::NewPlayerOk: ExamineNewPlayer(); break;
        case action::NameExistsOk: CloseNameExistsBox(); break;
        case action::ScrollDown:
            ScrollPlayers(+1);
            PlayMenuSound(sounds::clickarrow);
            break;
        case action::ScrollUp:
            ScrollPlayers(-1);
            PlayMenuSound(sounds::clickarrow);
            break;
        case action::ShowKeyBindings: SwitchPage(page::KeyBindings, btn::AdvancedOptionOk); break;
        case action::SendScore:
            PlayMenuSound(sounds::clickbutton);
            platform::OpenFile("Data\\Highscore.html");
            break;
        case action::KeyBindingsCancel: CancelKeyBindings(); break;
        case action::KeyBindingsOk: SaveKeyBindings(); break;
        case action::ChangeDepth: ChangeDepth(); break;
        case action::ToggleVsync: ToggleVsync(); break;
        case action::EasyGame: LevelChoice(0); break;
        case action::NormalGame: LevelChoice(1); break;
        case action::PreviousTable:
            // There are two tables, 0 and 1, so a step either way ends on the other one.
            ShownTable = ShownTable - 1 < 0 ? 1 : ShownTable - 1;
            PlayMenuSound(sounds::clickarrow);
            break;
        case action::NextTable:
            ShownTable = ShownTable + 1 > 1 ? 0 : ShownTable + 1;
            PlayMenuSound(sounds::clickarrow);
            break;
        case action::ResetToDefault:
            KeyBindingPage->ResetToDefault();
            PlayMenuSound(sounds::clickbutton);
            break;
        case action::LevelUp: StepLevel(false); break;
        case action::LevelDown: StepLevel(true); break;
        case action::PackPrevious: StepPack(-1); break;
        case action::PackNext: StepPack(+1); break;
    }
}
