// The player's settings file, "config.ini" in the settings folder, and the settings that start-up
// reads from it (g_FullScreen lives with the window, g_LoadingLog with the resource loader).
#pragma once

#include <string>

extern int g_Depth;
extern int g_VSync;
extern int g_ShowFPS;
extern int g_DebugCheats;
extern int g_CodePage;  // code page of typed characters ("MenuSurfaces.ini")

const char* const kConfigSection = "CONFIG";

// The settings folder's "config.ini".
std::string ConfigFile();
// The settings folder's key-binding file, "Controls.ini" (data/ControlBindings.h).
std::string ControlsFile();
