// The settings folder and the files the game keeps in it, and the settings that start-up reads
// from "Config.ini" (g_FullScreen lives with the window, g_LoadingLog with the resource loader).
#pragma once

#include <string>

// The folder of the player's settings, log and saved data, below the application-data folder;
// ends in "/". Empty (the working folder) until GameData sets it.
extern std::string g_SettingsFolder;
// Its place below the application-data folder.
constexpr const char* kSettingsSubfolder = "Brindlewick/Quarrymoss/";

// The files in the settings folder. "Config.ini" and "Controls.ini" are first copied from the game
// folder's defaults; the log is rewritten at every start.
std::string ConfigFile();    // the settings: window, colour depth, vsync, volume, "RunStr"
std::string ControlsFile();  // the key and joystick bindings (data/ControlBindings.h)
std::string SaveFile();      // "data.ssp": players, high scores and volumes
std::string LogFile();       // "Quarrymoss.log"

extern int g_Depth;
extern int g_VSync;
extern int g_ShowFPS;
extern int g_DebugCheats;
extern int g_CodePage;  // code page of typed characters ("MenuSurfaces.ini")

const char* const kConfigSection = "CONFIG";
