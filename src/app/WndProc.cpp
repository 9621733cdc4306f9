#include "app/App.h"
#include "app/AppState.h"
#include "data/Settings.h"
#include "game/GameState.h"
#include "engine/AppWindow.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "platform/KeyCodes.h"

namespace {

uint32_t LowWord(uint32_t value) { return value & 0xFFFF; }
uint32_t HighWord(uint32_t value) { return value >> 16; }

void OnDebugKey(uint32_t vk) {
    switch (static_cast<int>(vk)) {
        case platform::kVkPause: g_GamePaused = !g_GamePaused; break;
        case platform::kVkHome: g_SlowGameTime = !g_SlowGameTime; break;
        case platform::kVkInsert: g_SlowInterfaceTime = !g_SlowInterfaceTime; break;
        default: break;
    }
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
            if (g_DebugCheats) OnDebugKey(wParam);
            break;
        case platform::Message::KeyUp:
        case platform::Message::Char:
            break;
    }
}
