#include <algorithm>

#include "app/App.h"
#include "app/GameFrame.h"
#include "app/AppState.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "game/GameState.h"
#include "engine/AppWindow.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/GameWorld.h"
#include "game/Hero.h"
#include "platform/KeyCodes.h"

namespace {

uint32_t LowWord(uint32_t value) { return value & 0xFFFF; }
uint32_t HighWord(uint32_t value) { return value >> 16; }

constexpr int kVkF2 = platform::kVkF1 + 1;
constexpr int kVkF3 = platform::kVkF1 + 2;
constexpr int kVkF4 = platform::kVkF1 + 3;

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
        case kVkF3: SelectDebugMonster(-1); break;
        case kVkF4: SelectDebugMonster(+1); break;
        default: break;
    }
}

// Moves the game on to the next (or back to the previous) level of the pack.
void StepLevel(bool back) {
    g_GameData->StepLevel(true, back);
    if (!back) g_GameData->UpdateProgress();
    EnterLevel();
}

// The typed words of play: without "DebugCheats" the word that skips a level; with it, one letter
// each to restart the level, to go on and to go back.
void CheckGameWords() {
    if (!g_GameData) return;
    if (!g_DebugCheats) {
        if (Input::CheckTypedWord("MOVEONWARD") && !g_GameData->IsLastLevel()) StepLevel(false);
        return;
    }
    if (Input::CheckTypedWord("R")) EnterLevel();
    if (Input::CheckTypedWord("N") && !g_GameData->IsLastLevel()) StepLevel(false);
    if (Input::CheckTypedWord("B") && g_LevelIndex > 0) StepLevel(true);
}

}  // namespace

void WndProc(platform::Message message, uint32_t wParam) {
    switch (message) {
        case platform::Message::Activate:
            if (g_Music) {
                // In the menu the music goes on only while the menu takes input: not before there is a menu.
                if (LowWord(wParam) == 0)
                    g_Music->Pause();
                else if (g_GameMode == 1)
                    g_Music->Play(false, 0, 10, false);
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
            if (g_GameMode == 1) CheckGameWords();
            if (g_DebugCheats) OnDebugKey(wParam);
            break;
        case platform::Message::KeyUp:
        case platform::Message::Char:
            break;
    }
}
