#include "app/App.h"
#include "data/GameData.h"
#include "platform/Shutdown.h"

int main() {
    int result;
    {
        GameData gameData;
        result = WinMain();
    }
    // The sounds and the music are kept to the end; the output goes before the program's statics.
    platform::Shutdown();
    return result;
}
