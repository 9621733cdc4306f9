#include "data/Settings.h"

#include "data/GameData.h"

int g_Depth = 16;
int g_VSync = 0;
int g_ShowFPS = 0;
int g_DebugCheats = 0;
int g_CodePage = 1250;

std::string ConfigFile() { return g_SettingsFolder + "config.ini"; }
std::string ControlsFile() { return g_SettingsFolder + "Controls.ini"; }
