// The one store behind the menu and the frame tick: the settings folder, and (as they come) the
// level packs, the current selection, the music tracks, the players and the high scores.
#pragma once

#include <string>

// The folder of the player's settings, log and saved data; ends in "/". Empty (the working
// folder) until GameData sets it.
extern std::string g_SettingsFolder;

class GameData {
public:
    // Sets up the settings folder, creating it with every missing level, and on the first run
    // copies the default configuration into it.
    GameData();
};
