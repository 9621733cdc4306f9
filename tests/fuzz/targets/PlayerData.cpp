// The player data, the input as "data.ssp" in the settings folder: loaded, saved, loaded again
// and saved again.
//
// Oracles: after loading there is at least one player and at most 127, the current player is
// one of them and every name ends within its buffer; the file saved gives, loaded, the same
// players, tables, current player and volumes; saving those again writes the same bytes; and
// another program's temporary file beside it ("data.ssp.tmp") is never touched.
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzHarness.h"
#include "data/GameData.h"
#include "engine/Sound.h"

namespace {

// Made once and never destroyed: its save at exit would outlive the settings folder.
GameData* g_Data = nullptr;

struct State {
    std::vector<PlayerRecord> players;
    HighScoreTable easy, normal;
    int current = 0;
    int music = 0, sound = 0;
};

State Take() {
    return {g_Data->Players, g_Data->EasyScores, g_Data->NormalScores, g_Data->CurrentPlayer, g_MusicVolume,
            g_SoundVolume};
}

size_t NameLength(const char16_t* name) { return std::char_traits<char16_t>::length(name); }

bool SameTable(const HighScoreTable& a, const HighScoreTable& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t length = NameLength(a[i].name);
        if (a[i].score != b[i].score || length != NameLength(b[i].name) ||
            std::memcmp(a[i].name, b[i].name, length * sizeof(char16_t)) != 0)
            return false;
    }
    return true;
}

void CheckLoaded() {
    QM_FUZZ_CHECK(!g_Data->Players.empty() && g_Data->Players.size() <= kMaxPlayers, "one to 127 players");
    QM_FUZZ_CHECK(g_Data->CurrentPlayer >= 0 && static_cast<size_t>(g_Data->CurrentPlayer) < g_Data->Players.size(),
                  "the current player is one of them");
    for (const PlayerRecord& player : g_Data->Players)
        QM_FUZZ_CHECK(player.name[kNameUnits - 1] == 0, "a player's name ends within its buffer");
    for (const HighScoreTable* table : {&g_Data->EasyScores, &g_Data->NormalScores})
        for (const HighScoreEntry& entry : *table)
            QM_FUZZ_CHECK(entry.name[kNameUnits - 1] == 0, "a high-score name ends within its buffer");
}

std::string SettingsFile(const std::string& name) {
    return (g_SettingsFolder + name).substr(fuzz::ScratchFolder().size() + 1);
}

const std::vector<uint8_t> kForeign = {'t', 'h', 'e', 'i', 'r', 's'};

}  // namespace

void fuzz::SetUp() {
    setenv("XDG_DATA_HOME", (ScratchFolder() + "/home").c_str(), 1);
    g_Data = new GameData;  // the settings folder and a first data.ssp
    WriteFile(SettingsFile("data.ssp.tmp"), kForeign);
}

void fuzz::Run(Input& input) {
    const std::string relative = SettingsFile("data.ssp");
    fuzz::WriteFile(relative, input.Rest());
    g_Data->LoadData();
    CheckLoaded();
    const State loaded = Take();

    g_Data->SaveData();
    const std::vector<uint8_t> saved = fuzz::ReadFile(relative);
    QM_FUZZ_CHECK(!saved.empty(), "the data is saved");
    g_Data->LoadData();
    CheckLoaded();
    const State again = Take();
    QM_FUZZ_CHECK(again.players.size() == loaded.players.size(), "the saved file holds every player");
    for (size_t i = 0; i < loaded.players.size(); ++i)
        QM_FUZZ_CHECK(std::memcmp(&again.players[i], &loaded.players[i], sizeof(PlayerRecord)) == 0,
                      "player " + std::to_string(i) + " comes back as saved");
    QM_FUZZ_CHECK(SameTable(again.easy, loaded.easy) && SameTable(again.normal, loaded.normal),
                  "the high scores come back as saved");
    QM_FUZZ_CHECK(again.current == loaded.current, "the current player comes back");
    QM_FUZZ_CHECK(again.music == loaded.music && again.sound == loaded.sound, "the volumes come back");

    g_Data->SaveData();
    QM_FUZZ_CHECK(fuzz::ReadFile(relative) == saved, "saving what was loaded writes the same bytes");
    QM_FUZZ_CHECK(fuzz::ReadFile(relative + ".tmp") == kForeign, "another program's temporary file is left alone");
    fuzz::RemoveFile(relative + ".bad");
}
