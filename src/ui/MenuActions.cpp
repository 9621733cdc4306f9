// The menu's actions, by number, and the player list, level choice and unlock they use.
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

bool IsBlank(const char16_t* name) {
    for (; *name; ++name)
        if (*name != u' ') return false;
    return true;
}

}  // namespace

void Menu::PointerOnCentre(int id) { Button(id).GetCenter(CursorX, CursorY); }

void Menu::PointerTo(int id) {
    if (KeyboardInput) PointerOnCentre(id);
}

void Menu::GoToPage(int number) {
    PreviousPage = Page;
    Page = number;
    StartPageChange();
}

void Menu::SetListButtonsActive(bool active) {
    for (int id : {btn::ChangeNew, btn::ChangeDelete, btn::ChangeOk, btn::ScrollDown, btn::ScrollUp})
        Button(id).active = active;
}

void Menu::PlaceKnob() {
    if (!scrollKnob) return;
    int n = static_cast<int>(gameData.Players.size());
    scrollKnob->y = n < 2 ? KnobMin : KnobMin + static_cast<double>(KnobMax - KnobMin) / (n - 1) * gameData.CurrentPlayer;
}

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

void Menu::AfterLevelChange() {
    UpdateNavButtons();
    CopyLevelToPreview();
    Preview.CollectExits();
    Preview.Prepare();
}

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
    if (player && gameData.PackIndex < kMaxPackProgress)
        gameData.SelectLevel(gameData.PackIndex, player->Reached(difficulty)[gameData.PackIndex]);
    AfterLevelChange();
}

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
    EndRow = n;
    FirstRow = std::max(0, n - 4);
    PlaceBar();
    PlaceKnob();
    gameData.LevelIndex = 0;
    SwitchSound();
}

void Menu::DeleteCurrentPlayer() {
    auto& players = gameData.Players;
    int current = gameData.CurrentPlayer;
    if (players.size() < 2 || current < 0 || current >= static_cast<int>(players.size())) return;
    players.erase(players.begin() + current);
    int n = static_cast<int>(players.size());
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
        if (current >= EndRow - 1) EndRow = current + 1;
        FirstRow = std::max(0, EndRow - 4);
    } else {
        current = std::max(0, current - 1);
        if (playerBar) playerBar->y = std::max<double>(playerBar->y - kRowStep, ListOrigin.y);
        gameData.CurrentPlayer = static_cast<int8_t>(current);
        PlaceKnob();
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

void Menu::DoAction(int id) {
    if (FadeOut || buttons.empty()) return;
    switch (id) {
        case 0:
            g_WorldIndex = gameData.GetWorld();
            GoToPage(page::Difficulty);
            PointerTo(btn::NormalGame);
            SwitchSound();
            break;
        case 2: GoToPage(page::Highscores); PointerTo(btn::HighscoreOk); SwitchSound(); break;
        case 3:
            GoToPage(page::Options);
            PointerTo(btn::OptionOk);
            SavedMusicPercent = MusicSlider->GetPercent();
            SavedSoundPercent = SoundSlider->GetPercent();
            SwitchSound();
            break;
        case 4: GoToPage(page::Help); PointerTo(btn::HelpOk); SwitchSound(); break;
        case 5: GoToPage(page::Exit); PointerTo(btn::ExitNo); SwitchSound(); break;
        case 6:
            HelpPage = 0;
            Button(btn::HelpPrevious).enabled = false;
            Button(btn::HelpNext).enabled = HelpPageCount > 1;
            if (!EntryFinished && Page == page::Highscores) OnHighscoreChar(13);
            GoToPage(page::Main);
            PointerTo(btn::MainPlay);
            SwitchSound();
            break;
        case 7:
            PlayMenuSound(sounds::clickbutton);
            platform::PostQuitMessage();
            break;
        case 8:
            Button(btn::MainOptions).enabled = true;
            GoToPage(page::Main);
            PointerTo(btn::MainPlay);
            SwitchSound();
            break;
        case 9:
            SoundSlider->SetPercent(SavedSoundPercent);
            MusicSlider->SetPercent(SavedMusicPercent);
            UpdateSliderColours();
            Sound::SetMusicVolume(static_cast<unsigned>(MusicSlider->GetPercent()));
            Sound::SetSoundVolume(SoundSlider->GetPercent());
            Button(btn::MainOptions).enabled = true;
            GoToPage(page::Main);
            PointerTo(btn::MainPlay);
            SwitchSound();
            break;
        case 10:
            if (!HasCurrentLevel()) return;
            g_MenuFade = 100.0;
            InputEnabled = false;
            FadeOut = true;
            EntryFinished = false;
            g_WorldIndex = gameData.GetWorld();
            PlayMenuSound(sounds::clickbutton);
            break;
        case 11:
            if (--HelpPage <= 0) {
                HelpPage = 0;
                Button(btn::HelpPrevious).enabled = false;
            }
            Button(btn::HelpNext).enabled = true;
            PlayMenuSound(sounds::clickarrow);
            break;
        case 12:
            if (++HelpPage >= HelpPageCount - 1) {
                HelpPage = HelpPageCount - 1;
                Button(btn::HelpNext).enabled = false;
            }
            Button(btn::HelpPrevious).enabled = true;
            PlayMenuSound(sounds::clickarrow);
            break;
        case 15: GoToPage(page::Players); SwitchSound(); break;
        case 16: GoToPage(page::Difficulty); PointerTo(btn::NormalGame); SwitchSound(); break;
        case 17:
            // A player count of one byte: no more than 127 players.
            if (static_cast<int>(gameData.Players.size()) >= kMaxPlayers) {
                PlayMenuSound(sounds::error);
                break;
            }
            gameData.Players.push_back(PlayerRecord{});
            NewPlayerEntry = true;
            SetListButtonsActive(false);
            SwitchSound();
            break;
        case 18:
            if (gameData.Players.size() < 2) break;
            DeleteBox = true;
            SetListButtonsActive(false);
            PlayMenuSound(sounds::error);
            break;
        case 19:
            DeleteCurrentPlayer();
            DeleteBox = false;
            SetListButtonsActive(true);
            SwitchSound();
            break;
        case 20: DeleteBox = false; SetListButtonsActive(true); SwitchSound(); break;
        case 21: ExamineNewPlayer(); break;
        case 22:
            SetListButtonsActive(true);
            if (gameData.Players.size() > 1) gameData.Players.pop_back();
            NameExistsBox = false;
            SwitchSound();
            break;
        case 23: ScrollPlayers(+1); PlayMenuSound(sounds::clickarrow); break;
        case 24: ScrollPlayers(-1); PlayMenuSound(sounds::clickarrow); break;
        case 28: GoToPage(page::KeyBindings); PointerTo(btn::AdvancedOptionOk); SwitchSound(); break;
        case 30:
            PlayMenuSound(sounds::clickbutton);
            platform::OpenFile("Data\\Highscore.html");
            break;
        case 35:
            PlayMenuSound(sounds::clickbutton);
            KeyBindingPage->Load();
            GoToPage(page::Options);
            PointerTo(btn::OptionCancel);
            SwitchSound();
            break;
        case 36:
            PlayMenuSound(sounds::clickbutton);
            KeyBindingPage->Save();
            ReadJoyButtons();
            GoToPage(page::Options);
            PointerTo(btn::OptionOk);
            SwitchSound();
            break;
        case 37: {
            auto format = g_Depth == 16 ? platform::PixelFormat::X8R8G8B8 : platform::PixelFormat::R5G6B5;
            if (g_GraphicsDevice.IsDisplayModeSupported(800, 600, format)) {
                PlayMenuSound(sounds::clickbutton);
                g_DepthToggle = 1;
            }
            break;
        }
        case 38:
            g_Depth = g_Depth == 32 ? 16 : 32;
            g_VSync = !g_VSync;
            g_DepthToggle = 1;
            PlayMenuSound(sounds::clickbutton);
            break;
        case 39: LevelChoice(0); PointerTo(btn::PlayStart); SwitchSound(); break;
        case 40: LevelChoice(1); PointerTo(btn::PlayStart); SwitchSound(); break;
        case 42: ShownTable = ShownTable - 1 < 0 ? 1 : ShownTable - 1; PlayMenuSound(sounds::clickarrow); break;
        case 43: ShownTable = ShownTable + 1 > 1 ? 0 : ShownTable + 1; PlayMenuSound(sounds::clickarrow); break;
        case 44: KeyBindingPage->ResetToDefault(); PlayMenuSound(sounds::clickbutton); break;
        case 48:
        case 49:
            gameData.StepLevel(true, id == 49);
            AfterLevelChange();
            PlayMenuSound(sounds::clickbutton);
            break;
        case 50:
        case 51: {
            uint32_t pack = id == 50 ? gameData.PackIndex - 1 : gameData.PackIndex + 1;
            if (gameData.SelectLevel(pack, 0)) {
                PlayerRecord* player = gameData.CurrentPlayerRecord();
                if (player && pack < kMaxPackProgress)
                    gameData.SelectLevel(pack, player->Reached(gameData.Difficulty)[pack]);
            }
            AfterLevelChange();
            PlayMenuSound(sounds::clickbutton);
            break;
        }
        default: break;
    }
}
