#include "app/App.h"
#include "app/AppState.h"
#include "app/GameFrame.h"
#include "data/Settings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "ui/Menu.h"

namespace {

constexpr const char* kShortcutFile = "play.url";

void CloseLog() {
    delete g_Log;
    g_Log = nullptr;
}

// What start-up made, released after a failure.
void ReleaseAfterFailedStart() {
    g_GraphicsDevice.Cleanup();
    CloseLog();
    DestroyMainWindow();
}

}  // namespace

// One message per pass while the window is active, a frame whenever none waits; while it is
// minimised the loop sleeps until the next message. The quit request is taken only once no
// other message waits, and the frame tick runs once more after a close.
void RunMessageLoop(platform::EventSource& events) {
    platform::ClearQuit();
    for (;;) {
        if (events.DispatchNext(g_hWnd)) continue;
        if (platform::QuitPosted()) {
            if (!g_AppActive) FrameMove();
            return;
        }
        if (g_AppActive)
            FrameMove();
        else
            events.WaitAndDispatch(g_hWnd);
    }
}

int WinMain() {
    if (!platform::IsReadableFile(kShortcutFile)) {
        AppWindow::ShowErrorMessage("Some files are corrupt. The game may not run. Please reinstall the game");
        platform::OpenShortcut(kShortcutFile);
        return 1;
    }

    if (FAILED(InitApp())) {
        LogWrite("InitApp   FAILED");
        ReleaseAfterFailedStart();
        return 1;
    }

    RunMessageLoop(platform::WindowSystemEvents());

    ReleaseGame();
    g_Menu->Release();
    g_Input.FreeDirectInput();
    g_GraphicsDevice.Cleanup();
    CloseLog();
    DestroyMainWindow();
    platform::OpenShortcut(kShortcutFile);
    return 0;
}
