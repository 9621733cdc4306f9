#include "app/App.h"
#include "data/GameData.h"
#include "game/GameState.h"
#include "platform/Shutdown.h"

int main() {
    int result;
    {
        // The game data are saved when they go, after the message loop.
        GameData gameData;
        g_GameData = &gameData;
        g_GameMode = gameData.StartsInGame() ? 1 : 0;
        result = WinMain();
        g_GameData = nullptr;
    }
    // The sounds and the music are kept to the end; the output goes before the program's statics.
    platform::Shutdown();
    return result;
}
