#include <SDL.h>

#include "app/App.h"
#include "data/GameData.h"

int main() {
    int result;
    {
        GameData gameData;
        result = WinMain();
    }
    SDL_Quit();
    return result;
}
