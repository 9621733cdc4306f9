#include "app/App.h"
#include "app/AppState.h"
#include "app/LoadingScreen.h"
#include "app/LogoScreens.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "engine/SpriteRenderer.h"
#include "game/Requests.h"
#include "platform/Clock.h"
#include "platform/EventQueue.h"
#include "platform/IniFile.h"
#include "ui/Menu.h"

namespace {

constexpr uint32_t kLoadingScreenMs = 3000;

int ReadConfigInt(const char* key, int defaultValue) {
    return platform::IniGetInt(kConfigSection, key, defaultValue, ConfigFile());
}

}  // namespace


HRESULT InitApp() {
    // 1. The log, its banner, and a damaged player data file that the game data set aside.
    g_Log = new Log(LogFile());
    LogWrite("====================================================\n");
    LogWrite("Glintrock");
    LogWrite("\n====================================================\n");
    LogWrite("\n");
    g_Menu->gameData.LogDamagedSave();

    // 2. Window settings.
    g_FullScreen = ReadConfigInt("FullScreen", 3);
    g_LoadingLog = ReadConfigInt("LoadingLog", 3);

    // 3. The window.
    if (!g_MainWindow.Create("Glintrock", WndProc, 0, 0, 800, 600, 1)) return E_FAIL;

    // 4. The sound bank.
    LoadSounds();
    LogWrite("Music & Sounds Loading   OK\n\n");

    // 5. Device settings. A full-screen device has 16 or 32 bits of colour; anything else (the
    // default 3 when the key is missing) would leave no back-buffer format, so it becomes 32.
    g_Depth = ReadConfigInt("Depth", 3);
    if (g_Depth != 16 && g_Depth != 32) {
        LogWrite("InitApp -> Depth = %d taken as 32\n", g_Depth);
        g_Depth = 32;
    }
    g_VSync = ReadConfigInt("Vsync", 3);
    g_ShowFPS = ReadConfigInt("ShowFPS", 3);
    g_DebugCheats = ReadConfigInt("DebugCheats", 0);

    // 6. The device.
    HRESULT result = g_GraphicsDevice.InitD3D(800, 600, g_Depth, g_VSync);
    if (FAILED(result)) return result;

    // 7. Show the window.
    g_MainWindow.Show();

    // 8. The input devices.
    result = g_Input.InitDirectInput(g_hWnd);
    if (FAILED(result)) {
        g_Input.FreeDirectInput();
        return result;
    }
    g_Input.AcquireDevices(g_hWnd, true);

    // 9. The logo screens, in menu mode only.
    if (g_GameMode == 0) {
        LogoScreens logos;
        logos.Load();
        logos.Play();
    }

    // 10. The loading pictures, and the loading screen with the title.
    LoadLoadingTextures();
    g_Renderer.LoadTexture(g_TitleTexture, "data\\menu\\custom\\name.dds");
    g_Renderer.LoadTexture(g_ProgressTexture, "data\\menu\\progress.dds");
    RenderLoadingScreen(true);

    // 11. Loading step 1.
    SetLoadingStep(1);
    uint32_t t0 = platform::Milliseconds();
    g_Renderer.ResetShakes();

    // 12. The menu, in menu mode only.
    if (g_GameMode == 0) g_Menu->InitMenu();

    // 13. Loading step 8: the loading screen stays up for at least three seconds. The wait handles
    // no messages (they stay queued), but keeps the desktop informed that the program is alive.
    SetLoadingStep(8);
    platform::SleepPumpingEvents(t0 + kLoadingScreenMs);

    // 14. The title and the mark are needed no more.
    ReleaseTexture(g_TitleTexture);
    ReleaseTexture(g_ProgressTexture);

    // 15. The code page of typed characters.
    g_CodePage = platform::IniGetInt("Localization", "CodePage", 1250, "Data\\Config\\MenuSurfaces.ini");
    g_LoadingStep = 0;
    return S_OK;
}
