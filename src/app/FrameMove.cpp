#include "app/App.h"
#include "app/AppState.h"
#include "app/GameFrame.h"
#include "app/LoadingScreen.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "engine/SpriteRenderer.h"
#include "game/Requests.h"
#include "platform/Events.h"
#include "platform/IniFile.h"
#include "ui/Menu.h"

namespace {

constexpr uint32_t kFpsColour = 0xFFFF0000;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

void WriteConfigInt(const char* key, int value) {
    platform::IniWriteString(kConfigSection, key, std::to_string(value), ConfigFile());
}

// The colour-depth switch: the device comes back with the other depth (and the current vsync),
// and the loading pictures and the menu with it.
// The settings are written only once the new device works; when it does not, the device that ran
// before is made again, and when even that fails the program ends.
void SwitchColourDepth() {
    g_Menu->Release();
    ReleaseLoadingTextures();
    int runningDepth = g_DeviceDepth;
    int runningVSync = g_PresentParams.waitForRetrace ? 1 : 0;
    g_Depth = g_Depth == 32 ? 16 : 32;
    if (!FAILED(g_GraphicsDevice.ReInitD3D(800, 600, g_Depth, g_VSync))) {
        WriteConfigInt("Depth", g_Depth);
        WriteConfigInt("VSync", g_VSync);
    } else {
        g_Depth = runningDepth;
        g_VSync = runningVSync;
        if (FAILED(g_GraphicsDevice.ReInitD3D(800, 600, g_Depth, g_VSync))) {
            LogWrite("FrameMove -> the device could not be made again\n");
            g_AppActive = 0;
            platform::PostQuitMessage();
        }
    }
    if (pd3dDevice) {
        LoadLoadingTextures();
        g_MenuReload = 1;
        g_Menu->InitMenu();
    }
    g_DepthToggle = 0;
}

void MenuFrame() {
    if (g_MenuReload) {
        g_Renderer.Clear(kOpaqueBlack);
        if (g_Music) g_Music->Stop();
        SetLoadingStep(1);
        g_Menu->InitMenu();
    }
    g_Renderer.BeginScene();
    g_Menu->FrameMove();
    // The frame of the hand-over to a game starts no music: the level load does.
    if (g_GameMode == 0) g_Menu->PlayMusic(false);
    if (g_ShowFPS) g_Renderer.DrawFPS(5, 5, kFpsColour);
    g_Renderer.EndScene();
}

}  // namespace

void FrameMove() {
    // 1. A colour-depth switch, acted on only in the menu: in full screen, and in a window when it
    // only changes the vsync (the options page's vsync box flips the depth too, and the switch
    // flips it back), so that the vsync box works at once there.
    bool vsyncOnly = g_Depth != g_DeviceDepth;
    if (g_DepthToggle && (g_FullScreen || vsyncOnly) && g_GameMode == 0) SwitchColourDepth();

    // 2. A lost or just reset device skips the frame.
    if (g_GraphicsDevice.TestDevice()) return;

    // 3. Frame times.
    g_Timer.Update();

    // 4. This frame's answers of the game data, and the screen shakes.
    const GameData& data = g_Menu->gameData;
    g_LastLevel = data.IsLastLevel();
    g_IsFirstPack = data.IsFirstPack();
    g_EasyGame = data.IsEasy();
    g_Renderer.UpdateShakes();
    if (!pd3dDevice) return;

    // 5 and 6. The menu or the game.
    if (g_GameMode == 0)
        MenuFrame();
    else
        GameFrame();

    // 7. One present in every mode.
    g_Renderer.Present();
}
