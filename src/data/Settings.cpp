/*
 * Holds the start-up values of the settings and joins each file path at every call, so a later
 * folder change counts.
 */
#include "data/Settings.h"

std::string g_SettingsFolder;

int g_Depth = 16;
int g_VSync = 0;
int g_ShowFPS = 0;
int g_DebugCheats = 0;
int g_CodePage = 1250;

std::string ConfigFile() { return g_SettingsFolder + "Config.ini"; }
std::string ControlsFile() { return g_SettingsFolder + "Controls.ini"; }
std::string SaveFile() { return g_SettingsFolder + "data.ssp"; }
std::string LogFile() { return g_SettingsFolder + "Quarrymoss.log"; }
