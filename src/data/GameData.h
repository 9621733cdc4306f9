// The one store behind the menu and the frame tick: the settings folder, the level packs of both
// difficulties loaded whole, the current difficulty, pack and level, the music tracks, the players
// with their progress and the two high-score tables.
//
// Written over GameData.cpp (settings, packs, selection, music) and PlayerData.cpp (players,
// high scores and data.ssp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/LevelPack.h"
#include "data/PlayerRecord.h"
#include "data/Settings.h"

class GameData {
public:
    // In this order: the settings folder (created with every missing level) and, on the first
    // run, the default configuration copied into it; the music volume from "DefaultVolume"; a
    // "RunStr" start (straight into play on that pack); the easy and normal packs and the music
    // tracks; normal difficulty at its first pack and level; then "data.ssp".
    GameData();
    // Saves "data.ssp".
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    uint32_t GetLevelIndex() const { return LevelIndex; }
    bool IsFirstLevel() const { return LevelIndex == 0; }
    // Never in a "RunStr" start.
    bool IsFirstPack() const { return !RunMode && PackIndex == 0; }
    // False without packs.
    bool IsLastPack() const;
    // A "RunStr" start goes straight into play on its pack, unless the pack has no level.
    bool StartsInGame() const { return RunMode && !NormalPacks.front().empty(); }
    // False when the current pack does not exist or is empty.
    bool IsLastLevel() const;

    // The world (0 to 2) of the current level; 0 without one.
    int GetWorld() const;
    // The current level's two layers, column by column; all empty cells without a current level.
    LevelGrid GetLevelMap() const;
    LevelGrid GetObjectMap() const;

    // 1 is normal, anything else easy: the current lists become copies of that difficulty's. The
    // pack and level stay as they were until a selection succeeds.
    void SelectDifficulty(int difficulty);
    bool IsEasy() const { return Difficulty == 0; }
    // The high-score table of a difficulty (0 easy, any other normal), or of the current one.
    HighScoreTable& Scores(int difficulty) { return difficulty == 0 ? EasyScores : NormalScores; }
    HighScoreTable& Scores() { return Scores(Difficulty); }
    // Only an existing level of the current lists can be selected; otherwise nothing changes.
    bool SelectLevel(uint32_t pack, uint32_t level);
    // One level back (not below the first) or on (not past the last); nothing unless `apply`.
    void StepLevel(bool apply, bool back);
    // The current player has reached the current level: the highest level reached in this pack
    // never goes down, and the pack becomes the one played last on this difficulty; "data.ssp"
    // is saved at once. Nothing without a current level or player.
    void UpdateProgress();

    // The player `CurrentPlayer` names; null when it names none.
    PlayerRecord* CurrentPlayerRecord();
    // Enters a score into the current difficulty's table with the current player's name (empty
    // without one): at the first row whose score is lower, the rows below it moving down one and
    // the last one dropping out. The row, or -1 when the score is not above the last row's.
    int InsertHighScore(int score);

    // A regular file that can be read.
    static bool FileExists(const std::string& path);

    // The default high-score names, then "data.ssp". A file that is no player data is replaced by
    // a fresh one with one default player; a damaged one (cut short, or holding what the game
    // never writes) gives every whole row and player it holds. Either is first kept as
    // "data.ssp.bad". Afterwards there is always at least one player and `CurrentPlayer` names
    // one of them.
    void LoadData();
    // The log line about a "data.ssp" that the last load kept aside; nothing when it was whole.
    // The game data are read before the log exists, so start-up writes it once the log is made.
    void LogDamagedSave() const;
    // Writes volumes, tables, players and current player to "data.ssp", replacing it whole; a
    // "data.ssp" that cannot be written (read-only) is left alone. Run at exit, when progress is
    // recorded and when a new high score has its name.
    void SaveData() const;

    int Difficulty = 1;        // 0 easy ("packs\kids\"), 1 normal ("packs\standard\")
    bool RunMode = false;      // started through "RunStr"
    uint32_t LevelIndex = 0;   // in the current pack
    uint32_t PackIndex = 0;    // in the current list
    HighScoreTable EasyScores;
    HighScoreTable NormalScores;
    std::vector<PlayerRecord> Players;  // at most 127
    int8_t CurrentPlayer = 0;
    // The tracks of worlds 0, 1 and 2, then any further music, as "data\music\<name>".
    std::vector<std::string> MusicTracks;
    // Each list holds at most 100 packs; a pack may be empty. The paths are parallel to the packs.
    std::vector<LevelPack> EasyPacks;
    std::vector<LevelPack> NormalPacks;
    std::vector<LevelPack> CurrentPacks;
    std::vector<std::string> EasyPackPaths;
    std::vector<std::string> NormalPackPaths;
    std::vector<std::string> CurrentPackPaths;

private:
    // Null when the pack and level name no level of the current list.
    const LevelRecord* CurrentLevel() const;
    void AddDefaultPlayer();
    enum class SaveFileState { Whole, Damaged, Foreign };
    // Reads what the file holds whole into the tables, the players and the volumes.
    SaveFileState ReadSaveFile(const std::vector<uint8_t>& bytes);

    std::string m_DamagedSaveReport;  // the log line of LogDamagedSave
};
