#include "data/GameData.h"

#include "platform/Files.h"

std::string g_SettingsFolder;

namespace {

// The application-data folder followed by our own; every missing level of it is created.
// Without an application-data folder the settings stay in the working folder.
void CreateSettingsFolder() {
    std::string appData = platform::AppDataFolder();
    if (appData.empty()) return;
    g_SettingsFolder = appData + "/Brindlewick/Quarrymoss/";
    for (size_t slash = g_SettingsFolder.find('/', 1); slash != std::string::npos;
         slash = g_SettingsFolder.find('/', slash + 1))
        platform::CreateFolder(g_SettingsFolder.substr(0, slash));  // an existing level is fine
}

// The default configuration, copied on the first run only: the player's own files are never
// replaced, and a copy that fails leaves the defaults to the readers.
void CopyFirstRunFiles() {
    platform::CopyFileIfAbsent(".\\Data\\Config\\Config.ini", g_SettingsFolder + "Config.ini");
    platform::CopyFileIfAbsent(".\\Data\\Config\\Controls.ini", g_SettingsFolder + "Controls.ini");
}

}  // namespace

GameData::GameData() {
    CreateSettingsFolder();
    CopyFirstRunFiles();
}
