#include "app/App.h"
#include "app/LoadingScreen.h"
#include "game/Requests.h"
#include "platform/Shutdown.h"
#include "ui/Menu.h"

int main() {
    int result;
    {
        // The menu holds the game data, which are saved when it goes, after the message loop.
        Menu menu;
        g_Menu = &menu;
        menu.loadingStep = SetLoadingStep;
        g_GameMode = menu.gameData.StartsInGame() ? 1 : 0;
        result = WinMain();
        g_Menu = nullptr;
    }
    // The sounds and the music are kept to the end; the output goes before the program's statics.
    platform::Shutdown();
    return result;
}
