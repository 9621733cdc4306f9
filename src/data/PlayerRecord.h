// The players with their progress and the high-score tables, as "data.ssp" keeps them.
#pragma once

#include <array>
#include <cstdint>

constexpr int kNameUnits = 100;     // a name buffer: at most 99 units and the terminating zero
constexpr int kMaxPackProgress = 100;
constexpr int kMaxPlayers = 127;
constexpr int kHighScoreRows = 10;

// One player, 604 bytes in the file; a new player is all zero.
struct PlayerRecord {
    char16_t name[kNameUnits] = {};              // UTF-16, zero-terminated
    uint16_t reachedEasy[kMaxPackProgress] = {};   // per easy pack: the highest level opened (0: the first only)
    uint16_t reachedNormal[kMaxPackProgress] = {}; // per normal pack
    uint16_t lastEasyPack = 0;                   // the pack played last on easy
    uint16_t lastNormalPack = 0;                 // and on normal

    // The progress and the last pack of a difficulty: 0 easy, any other normal.
    uint16_t* Reached(int difficulty) { return difficulty == 0 ? reachedEasy : reachedNormal; }
    uint16_t& LastPack(int difficulty) { return difficulty == 0 ? lastEasyPack : lastNormalPack; }
};
static_assert(sizeof(PlayerRecord) == 604);

struct HighScoreEntry {
    char16_t name[kNameUnits] = {};  // zero-terminated
    int score = 0;
};

// Ten rows, the best first.
using HighScoreTable = std::array<HighScoreEntry, kHighScoreRows>;
