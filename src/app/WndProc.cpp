#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/GameFrame.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/AppWindow.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "game/hero/Hero.h"
#include "game/world/GameWorld.h"
#include "platform/KeyCodes.h"
#include "ui/Menu.h"
#include "ui/ingame/GameInterface.h"

namespace {

uint32_t LowWord(uint32_t value) { return value & 0xFFFF; }
uint32_t HighWord(uint32_t value) { return value >> 16; }

constexpr int kVkF2 = platform::kVkF1 + 1;
constexpr int kVkF3 = platform::kVkF1 + 2;
constexpr int kVkF4 = platform::kVkF1 + 3;
constexpr int kVkF7 = platform::kVkF1 + 6;

// F3 and F4: the debug overlay moves to the previous or the next monster of the list.
void SelectDebugMonster(int change) {
    ObjectList& monsters = g_GameWorld.monsters;
    for (auto& monster : monsters) monster->debugInfo = 0;
    int last = static_cast<int>(monsters.size()) - 1;
    g_DebugMonsterIndex = std::max(0, std::min(g_DebugMonsterIndex + change, std::max(last, 0)));
    if (!monsters.empty()) monsters[g_DebugMonsterIndex]->debugInfo = 1;
}

void OnDebugKey(uint32_t vk) {
    switch (static_cast<int>(vk)) {
        case platform::kVkPause: g_GamePaused = !g_GamePaused; break;
        case platform::kVkHome: g_SlowGameTime = !g_SlowGameTime; break;
        case platform::kVkInsert: g_SlowInterfaceTime = !g_SlowInterfaceTime; break;
        case kVkF2:
            if (g_GameWorld.hero) g_GameWorld.hero->debugInfo = !g_GameWorld.hero->debugInfo;
            break;
        case kVkF7: g_GameInterface.debugInfo = !g_GameInterface.debugInfo; break;
        case kVkF3: SelectDebugMonster(-1); break;
        case kVkF4: SelectDebugMonster(+1); break;
        default: break;
    }
}

// The menu word that opens every level; with "DebugCheats" a short one.
constexpr const char* kUnlockWord = "WINGAME";
constexpr const char* kDebugUnlockWord = "UL";

// Moves the game on to the next (or back to the previous) level of the pack.
void StepLevel(bool back) {
    g_Menu->gameData.StepLevel(true, back);
    if (!back) g_Menu->gameData.UpdateProgress();
    EnterLevel();
}

void OnMenuKey(uint32_t vk) {
    if (Input::CheckTypedWord(g_DebugCheats ? kDebugUnlockWord : kUnlockWord)) g_Menu->UnlockAllLevels();
    g_Menu->OnKeyDown(static_cast<uint16_t>(vk), false);
}

// The typed words of play: without "DebugCheats" the word that skips a level; with it, one letter
// each to restart the level, to go on and to go back.
void CheckGameWords() {
    const GameData& data = g_Menu->gameData;
    if (!g_DebugCheats) {
        if (Input::CheckTypedWord("MOVEONWARD") && !data.IsLastLevel()) StepLevel(false);
        return;
    }
    if (Input::CheckTypedWord("R")) EnterLevel();
    if (Input::CheckTypedWord("N") && !data.IsLastLevel()) StepLevel(false);
    if (Input::CheckTypedWord("B") && g_LevelIndex > 0) StepLevel(true);
}

}  // namespace

void WndProc(platform::Message message, uint32_t wParam) {
    switch (message) {
        case platform::Message::Activate:
            if (g_Music) {
                // In the menu the music goes on only while the menu takes input.
                if (LowWord(wParam) == 0)
                    g_Music->Pause();
                else if (g_GameMode == 1)
                    g_Music->Play(false, 0, 10, false);
                else if (g_Menu->InputEnabled)
                    g_Music->Play(true, 0, 10, false);
            }
            g_AppActive = HighWord(wParam) == 0;
            g_Input.AcquireDevices(g_hWnd, g_AppActive != 0);
            break;
        case platform::Message::Close:
            g_AppActive = 0;
            platform::PostQuitMessage();
            break;
        case platform::Message::KeyDown:
            // Every key press goes into the typed-key buffer, in the menu and in play.
            g_Input.PushTypedChar(wParam);
            if (g_GameMode == 1)
                CheckGameWords();
            else
                OnMenuKey(wParam);
            if (g_DebugCheats) OnDebugKey(wParam);
            break;
        case platform::Message::KeyUp:
            if (g_GameMode == 0) g_Menu->OnKeyUp(static_cast<uint16_t>(wParam));
            break;
        case platform::Message::Char:
            // Typed characters arrive lower-cased (A to Z) as UTF-16 units.
            if (g_GameMode == 0) g_Menu->OnKeyDown(static_cast<uint16_t>(wParam), true);
            break;
    }
}
