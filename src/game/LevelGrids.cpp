/*
 * Defines the storage behind the level's grids, lists and bounds, one global set that starts out
 * zeroed or empty.
 */
#include "game/LevelGrids.h"

CodeGrid g_Level{};
CodeGrid g_LevelBase{};
CodeGrid g_LevelMap{};
CodeGrid g_ObjectLayer{};
CountGrid g_HoleDepth{};
CountGrid g_CollideList{};
CountGrid g_StonemanList{};
CodeGrid g_HeroCells{};
CodeGrid g_GemCells{};

std::vector<CellPos> g_BonusPoints;
std::vector<CellPos> g_FreeCells;
std::vector<HoleRecord> g_Holes;
std::array<std::vector<RespawnPoint>, kSpawnGroupCount> g_SpawnGroups;
std::vector<RespawnPoint> g_PendingRespawns;

int g_BoundsMinCol = 0;
int g_BoundsMaxCol = 0;
int g_BoundsMinRow = 0;
int g_BoundsMaxRow = 0;

void ClearLevelLists() {
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity; the spawn groups themselves stay, emptied.
    std::vector<HoleRecord>().swap(g_Holes);
    for (std::vector<RespawnPoint>& group : g_SpawnGroups) std::vector<RespawnPoint>().swap(group);
    std::vector<RespawnPoint>().swap(g_PendingRespawns);
}
