// The codes of the level's cells, as the level packs store them and the game rewrites them.
#pragma once

#include <cstdint>

namespace cell {

// The level layer (g_Level, g_LevelBase, g_LevelMap).
constexpr uint16_t Empty = 0;
constexpr uint16_t Brick = 1;         // solid, can be dug ("Block")
constexpr uint16_t Brick2 = 2;        // solid, can be dug ("Block2")
constexpr uint16_t Concrete = 3;      // solid, cannot be dug; also the ring round the used area
constexpr uint16_t Ice = 4;           // solid, cannot be dug, slippery; drawn as Block with glints
constexpr uint16_t FalseBrick = 5;    // drawn as Block, not solid
constexpr uint16_t Ladder = 6;
constexpr uint16_t HiddenLadder = 7;  // empty until the last gem is taken
constexpr uint16_t HandBar = 8;
constexpr uint16_t Exit = 9;          // reads 0 while gems are left
constexpr uint16_t KeyExit = 10;      // becomes 9 once the key has opened it
constexpr uint16_t HeroStart = 11;    // also the hero's mark in g_HeroCells
constexpr uint16_t TeleportInFirst = 12;
constexpr uint16_t TeleportInLast = 26;
constexpr uint16_t TeleportOutFirst = 27;
constexpr uint16_t TeleportOutLast = 41;
constexpr uint16_t TeleportPairOffset = 15;  // entrance k leads to exit k + 15
constexpr uint16_t HoleOpen = 101;           // being dug or standing open (g_Level only)
constexpr uint16_t HoleRefilling = 102;      // (g_Level only)
constexpr uint16_t WalkerKind2Left = 142;
constexpr uint16_t WalkerKind2Right = 143;
constexpr uint16_t WalkerKind3Left = 144;
constexpr uint16_t WalkerKind3Right = 145;
constexpr uint16_t ChaserFirst = 146;  // variant = code - 146
constexpr uint16_t ChaserLast = 155;
constexpr uint16_t RespawnFirst = 156;  // respawn point of variant code - 156
constexpr uint16_t RespawnLast = 165;
constexpr uint16_t KeyItem = 268;
constexpr uint16_t TrapItem = 269;  // the three usable items double as g_CurrentItem values
constexpr uint16_t BombItem = 271;
constexpr uint16_t DecoyItem = 272;
constexpr uint16_t BonusPoint = 483;
constexpr uint16_t HiddenLadderAppearing = 10007;  // (g_Level only)

// The object layer (g_ObjectLayer): gems of kind 1 to 6 (code - 372).
constexpr uint16_t GemFirst = 373;
constexpr uint16_t GemLast = 378;

// The occupancy maps: a monster in g_CollideList (chasing) or g_StonemanList (walking).
constexpr int32_t Monster = 103;

constexpr bool IsGem(int code) { return code >= GemFirst && code <= GemLast; }
constexpr bool IsHole(int code) { return code == HoleOpen || code == HoleRefilling; }
constexpr bool IsTeleportIn(int code) { return code >= TeleportInFirst && code <= TeleportInLast; }
constexpr bool IsTeleportOut(int code) { return code >= TeleportOutFirst && code <= TeleportOutLast; }
constexpr bool IsChaser(int code) { return code >= ChaserFirst && code <= ChaserLast; }
constexpr bool IsWalker(int code) { return code >= WalkerKind2Left && code <= WalkerKind3Right; }
constexpr bool IsRespawnPoint(int code) { return code >= RespawnFirst && code <= RespawnLast; }
constexpr bool IsItem(int code) {
    return code == KeyItem || code == TrapItem || code == BombItem || code == DecoyItem;
}

}  // namespace cell
