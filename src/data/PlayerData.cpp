// "data.ssp" in the settings folder, little-endian:
//
//   u32 0x5353 ("SS", 0, 0), u32 16, bytes 10 0 1 1, u32 music volume, u32 sound volume,
//   10 easy and then 10 normal high-score rows (byte n, n UTF-16 units of the name, u32 score),
//   byte player count P, P player records of 604 bytes, u32 with the current player in its low
//   byte. Anything after that is not read.
#include <algorithm>

#include "data/ByteStream.h"
#include "data/GameData.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "engine/UnicodeIni.h"
#include "platform/Files.h"

namespace {

constexpr uint32_t kSaveMagic = 0x5353;
constexpr size_t kHeaderBytes = 20;
constexpr size_t kPlayerBytes = sizeof(PlayerRecord);
constexpr const char* kTextsFile = "data\\config\\unistring.ini";

// The name's length: up to its terminator, at most the whole buffer.
size_t NameLength(const char16_t* name) { return std::find(name, name + kNameUnits, u'\0') - name; }

void WriteTable(ByteWriter& out, const HighScoreTable& table) {
    for (const HighScoreEntry& entry : table) {
        size_t length = NameLength(entry.name);
        out.U8(static_cast<uint8_t>(length));
        for (size_t i = 0; i < length; ++i) out.U16(entry.name[i]);
        out.U32(static_cast<uint32_t>(entry.score));
    }
}

void WritePlayer(ByteWriter& out, const PlayerRecord& player) {
    for (char16_t unit : player.name) out.U16(unit);
    for (uint16_t level : player.reachedEasy) out.U16(level);
    for (uint16_t level : player.reachedNormal) out.U16(level);
    out.U16(player.lastEasyPack);
    out.U16(player.lastNormalPack);
}

// Reads the rows that the file holds whole; the rest keep their defaults. A name longer than its
// buffer keeps its first 99 units, and the reading goes on after the whole name. False when the
// file ended.
bool ReadTable(ByteReader& in, HighScoreTable& table, bool& damaged) {
    for (HighScoreEntry& entry : table) {
        if (!in.Has(1)) return false;
        size_t length = in.U8();
        if (!in.Has(2 * length + 4)) return false;
        if (length >= kNameUnits) damaged = true;  // the game never writes such a name
        HighScoreEntry read;
        for (size_t i = 0; i < length; ++i) {
            char16_t unit = in.U16();
            if (i < kNameUnits - 1) read.name[i] = unit;
        }
        read.score = static_cast<int>(in.U32());
        entry = read;
    }
    return true;
}

PlayerRecord ReadPlayer(ByteReader& in, bool& damaged) {
    PlayerRecord player;
    for (char16_t& unit : player.name) unit = in.U16();
    if (player.name[kNameUnits - 1] != 0) damaged = true;  // a name without its end
    player.name[kNameUnits - 1] = 0;
    for (uint16_t& level : player.reachedEasy) level = in.U16();
    for (uint16_t& level : player.reachedNormal) level = in.U16();
    player.lastEasyPack = in.U16();
    player.lastNormalPack = in.U16();
    return player;
}

// A default name from the text file, without the line end the file's values keep.
void ReadDefaultName(const char* key, char16_t* name) {
    std::u16string value = WithoutLineEnd(GetUnicodeProfileString("PlayerName", key, u"PLAY", kTextsFile, kNameUnits));
    std::fill(name, name + kNameUnits, 0);
    value.copy(name, kNameUnits - 1);
}

void FillDefaultNames(HighScoreTable& table) {
    for (HighScoreEntry& entry : table) {
        entry = HighScoreEntry{};
        ReadDefaultName("Noname", entry.name);
    }
}

}  // namespace

PlayerRecord* GameData::CurrentPlayerRecord() {
    if (CurrentPlayer < 0 || static_cast<size_t>(CurrentPlayer) >= Players.size()) return nullptr;
    return &Players[CurrentPlayer];
}

int GameData::InsertHighScore(int score) {
    HighScoreTable& table = Scores();
    auto row = std::find_if(table.begin(), table.end(), [&](const HighScoreEntry& e) { return e.score < score; });
    if (row == table.end()) return -1;
    std::move_backward(row, table.end() - 1, table.end());
    *row = HighScoreEntry{};
    row->score = score;
    if (const PlayerRecord* player = CurrentPlayerRecord())
        std::copy(std::begin(player->name), std::end(player->name), row->name);
    return static_cast<int>(row - table.begin());
}

void GameData::AddDefaultPlayer() {
    PlayerRecord player;
    ReadDefaultName("Anonymous", player.name);
    Players.push_back(player);
    CurrentPlayer = 0;
}

GameData::SaveFileState GameData::ReadSaveFile(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes);
    if (!in.Has(kHeaderBytes) || in.U32() != kSaveMagic) return SaveFileState::Foreign;
    in.U32();
    in.U32();
    g_MusicVolume = static_cast<int>(in.U32());
    g_SoundVolume = static_cast<int>(in.U32());

    Players.clear();
    CurrentPlayer = 0;
    bool damaged = false;
    if (!ReadTable(in, EasyScores, damaged) || !ReadTable(in, NormalScores, damaged) || !in.Has(1))
        return SaveFileState::Damaged;
    // The game keeps one to 127 players.
    size_t count = in.U8();
    if (count == 0 || count > kMaxPlayers) damaged = true;
    for (size_t i = 0; i < count; ++i) {
        if (!in.Has(kPlayerBytes)) return SaveFileState::Damaged;
        PlayerRecord player = ReadPlayer(in, damaged);
        if (Players.size() < kMaxPlayers) Players.push_back(player);
    }
    if (!in.Has(4)) return SaveFileState::Damaged;
    CurrentPlayer = static_cast<int8_t>(in.U32() & 0xFF);
    return damaged ? SaveFileState::Damaged : SaveFileState::Whole;
}

void GameData::LoadData() {
    FillDefaultNames(EasyScores);
    FillDefaultNames(NormalScores);
    Players.clear();
    CurrentPlayer = 0;
    m_DamagedSaveReport.clear();

    std::string path = SaveFile();
    bool fresh = !platform::PathExists(path);
    if (!fresh && platform::IsWritableFile(path)) {
        std::vector<uint8_t> bytes;
        SaveFileState state = SaveFileState::Whole;
        if (platform::ReadFile(path, bytes)) state = ReadSaveFile(bytes);
        if (state != SaveFileState::Whole) {
            // What cannot be read is kept for the player, never lost to the next save. A damaged
            // file gives what it held whole; another file gives nothing and is replaced now.
            const std::string copy = path + ".bad";
            const bool kept = platform::ReplaceFile(copy, bytes);
            m_DamagedSaveReport = path + (state == SaveFileState::Foreign ? " is no player data" : " is damaged") +
                                  (kept ? ", a copy is kept as " + copy : ", and no copy of it could be kept") + "\n";
            fresh = state == SaveFileState::Foreign;
        }
    }
    // A file that cannot be written is not read either; the defaults apply.
    if (Players.empty()) AddDefaultPlayer();
    if (CurrentPlayer < 0 || static_cast<size_t>(CurrentPlayer) >= Players.size()) CurrentPlayer = 0;
    if (fresh) SaveData();
}

void GameData::LogDamagedSave() const {
    if (!m_DamagedSaveReport.empty()) LogText(m_DamagedSaveReport);
}

void GameData::SaveData() const {
    std::string path = SaveFile();
    if (platform::PathExists(path) && !platform::IsWritableFile(path)) return;

    ByteWriter out;
    out.U32(kSaveMagic);
    out.U32(16);
    for (uint8_t b : {10, 0, 1, 1}) out.U8(b);
    out.U32(static_cast<uint32_t>(g_MusicVolume));
    out.U32(static_cast<uint32_t>(g_SoundVolume));
    WriteTable(out, EasyScores);
    WriteTable(out, NormalScores);
    out.U8(static_cast<uint8_t>(Players.size()));
    for (const PlayerRecord& player : Players) WritePlayer(out, player);
    out.U32(static_cast<uint8_t>(CurrentPlayer));
    platform::ReplaceFile(path, out.Take());
}
