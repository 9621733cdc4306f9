#include "data/GameData.h"

#include <algorithm>

#include "data/Settings.h"
#include "engine/Sound.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

namespace {

constexpr int kRunStrSize = 1024;

// The application-data folder followed by our own; every missing level of it is created.
// Without an application-data folder the settings stay in the working folder.
void CreateSettingsFolder() {
    std::string appData = platform::AppDataFolder();
    if (appData.empty()) return;
    g_SettingsFolder = appData + "/" + kSettingsSubfolder;
    for (size_t slash = g_SettingsFolder.find('/', 1); slash != std::string::npos;
         slash = g_SettingsFolder.find('/', slash + 1))
        platform::CreateFolder(g_SettingsFolder.substr(0, slash));  // an existing level is fine
}

// The default configuration, copied on the first run only: the player's own files are never
// replaced, and a copy that fails leaves the defaults to the readers.
void CopyFirstRunFiles() {
    platform::CopyFileIfAbsent(".\\Data\\Config\\Config.ini", ConfigFile());
    platform::CopyFileIfAbsent(".\\Data\\Config\\Controls.ini", ControlsFile());
}

// Appends the folder's packs in byte order of their names (the listing's order) while the list has
// room: a player keeps progress for 100 packs per difficulty, so a list never holds more.
void ScanPacks(const std::string& folder, std::vector<std::string>& paths) {
    for (const std::string& name : platform::ListFiles(folder + "*.qmp")) {
        if (paths.size() >= kMaxPackProgress) break;
        paths.push_back(folder + name);
    }
}

// The three world tracks always, then every other track of the music folder, by name.
std::vector<std::string> ListMusicTracks() {
    std::vector<std::string> tracks = {"data\\music\\music1.ogg", "data\\music\\music2.ogg",
                                       "data\\music\\music3.ogg"};
    static const char* const kWorldTracks[] = {"music1.ogg", "music2.ogg", "music3.ogg",
                                               "Music1.ogg", "Music2.ogg", "Music3.ogg"};
    for (const std::string& name : platform::ListFiles("Data\\Music\\*.ogg")) {
        if (std::find(std::begin(kWorldTracks), std::end(kWorldTracks), name) == std::end(kWorldTracks))
            tracks.push_back("data\\music\\" + name);
    }
    return tracks;
}

// A pack that cannot be read is empty; a level of an unknown world is played in world 0.
LevelPack LoadPack(const std::string& path) {
    LevelPack pack;
    std::vector<uint8_t> bytes;
    if (platform::ReadFile(path, bytes)) ParseLevelPack(bytes, pack);
    for (LevelRecord& level : pack)
        if (level.world > 2) level.world = 0;
    return pack;
}

std::vector<LevelPack> LoadPacks(const std::vector<std::string>& paths) {
    std::vector<LevelPack> packs;
    packs.reserve(paths.size());
    for (const std::string& path : paths) packs.push_back(LoadPack(path));
    return packs;
}

// One layer of a level record turned from rows into columns.
LevelGrid ToColumns(const std::array<uint16_t, kLevelCells>& rows) {
    LevelGrid grid;
    for (int c = 0; c < kLevelColumns; ++c)
        for (int r = 0; r < kLevelRows; ++r) grid[c * kLevelRows + r] = rows[r * kLevelColumns + c];
    return grid;
}

}  // namespace

GameData::GameData() {
    CreateSettingsFolder();
    CopyFirstRunFiles();

    std::string config = ConfigFile();
    g_MusicVolume = platform::IniGetInt(kConfigSection, "DefaultVolume", 50, config);
    CurrentPlayer = 0;

    std::string runStr = platform::IniGetString(kConfigSection, "RunStr", "", config, kRunStrSize);
    RunMode = !runStr.empty();
    if (RunMode) {
        NormalPackPaths.push_back(runStr);
    }

    ScanPacks("packs\\kids\\", EasyPackPaths);
    ScanPacks("packs\\standard\\", NormalPackPaths);
    MusicTracks = ListMusicTracks();
    EasyPacks = LoadPacks(EasyPackPaths);
    NormalPacks = LoadPacks(NormalPackPaths);

    Difficulty = 1;
    PackIndex = 0;
    LevelIndex = 0;
    CurrentPacks = NormalPacks;
    CurrentPackPaths = NormalPackPaths;

    LoadData();
}

GameData::~GameData() { SaveData(); }

bool GameData::IsLastPack() const { return !CurrentPacks.empty() && PackIndex >= CurrentPacks.size() - 1; }

bool GameData::IsLastLevel() const {
    if (PackIndex >= CurrentPacks.size()) return false;
    const LevelPack& pack = CurrentPacks[PackIndex];
    return !pack.empty() && LevelIndex >= pack.size() - 1;
}

const LevelRecord* GameData::CurrentLevel() const {
    if (PackIndex >= CurrentPacks.size() || LevelIndex >= CurrentPacks[PackIndex].size()) return nullptr;
    return &CurrentPacks[PackIndex][LevelIndex];
}

int GameData::GetWorld() const {
    const LevelRecord* level = CurrentLevel();
    return level ? level->world : 0;
}

LevelGrid GameData::GetLevelMap() const {
    const LevelRecord* level = CurrentLevel();
    return level ? ToColumns(level->level) : LevelGrid{};
}

LevelGrid GameData::GetObjectMap() const {
    const LevelRecord* level = CurrentLevel();
    return level ? ToColumns(level->objects) : LevelGrid{};
}

void GameData::SelectDifficulty(int difficulty) {
    Difficulty = difficulty == 1 ? 1 : 0;
    CurrentPacks = IsEasy() ? EasyPacks : NormalPacks;
    CurrentPackPaths = IsEasy() ? EasyPackPaths : NormalPackPaths;
}

bool GameData::SelectLevel(uint32_t pack, uint32_t level) {
    if (pack >= CurrentPacks.size() || level >= CurrentPacks[pack].size()) return false;
    PackIndex = pack;
    LevelIndex = level;
    return true;
}

void GameData::StepLevel(bool apply, bool back) {
    if (!apply) return;
    if (back) {
        if (LevelIndex > 0) --LevelIndex;
    } else if (PackIndex < CurrentPacks.size() && LevelIndex + 1 < CurrentPacks[PackIndex].size()) {
        ++LevelIndex;
    }
}

void GameData::UpdateProgress() {
    PlayerRecord* player = CurrentPlayerRecord();
    if (!CurrentLevel() || PackIndex >= kMaxPackProgress || !player) return;
    uint16_t* reached = player->Reached(Difficulty);
    if (LevelIndex > reached[PackIndex]) reached[PackIndex] = static_cast<uint16_t>(LevelIndex);
    player->LastPack(Difficulty) = static_cast<uint16_t>(PackIndex);
    SaveData();  // a game that is killed later keeps the level reached
}

bool GameData::FileExists(const std::string& path) { return platform::IsReadableFile(path); }
