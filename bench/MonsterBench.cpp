// The monsters on a stress level of 30 chasing and 4 walking monsters on floors joined by ladders
// and drops, the hero at the bottom: one route decision of a chasing monster, and one world step
// with every monster moving (the level's objects and drawing included), on the null device. The
// monsters' data comes from the generated game folder, as a new game loads it.
#include "MonsterBench.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchDevice.h"
#include "data/LevelText.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/HuntedPosition.h"
#include "game/level/Level.h"
#include "game/monsters/MonsterSmart.h"
#include "game/world/GameWorld.h"

namespace {

// Floors every fourth row with ladders between them, gaps to drop through, monsters on each.
std::vector<std::string> StressRows() {
    std::vector<std::string> rows;
    for (int r = 0; r < kGridRows; ++r) {
        std::string row(kGridColumns, '.');
        if (r % 4 == 3) {
            for (int c = 0; c < kGridColumns; ++c) row[c] = (c % 9 == 4) ? 'H' : (c % 13 == 6 ? '.' : '#');
        } else if (r % 4 != 0 && r < 27) {
            for (int c = 4; c < kGridColumns; c += 9) row[c] = 'H';
        }
        if (r % 4 == 2 && r < 26)
            for (int c = 2; c < kGridColumns - 2; c += 8) row[c] = static_cast<char>('0' + (c / 8) % 10);
        if (r == 10 || r == 18) row[kGridColumns - 3] = '>', row[kGridColumns / 2 + 1] = '{';
        rows.push_back(row);
    }
    rows[26][20] = 'S';
    rows[26][30] = 'X';
    for (char& c : rows[29]) c = '@';
    return rows;
}

bool LoadStressLevel() {
    const std::vector<std::string> rows = StressRows();
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) {
            const int code = LevelCellCode(rows[r][c]);
            if (code < 0) return false;
            g_Level[GridIndex(c, r)] = g_LevelBase[GridIndex(c, r)] = g_LevelMap[GridIndex(c, r)] =
                static_cast<uint16_t>(code);
            g_ObjectLayer[GridIndex(c, r)] = 0;
        }
    g_WorldIndex = 0;
    g_LevelObject.Init();
    g_GameWorld.Init();
    g_ScreenFade = 100.0;
    g_HeroNotMoved = 0;  // the hunt is on, and goes on
    g_GodMode = 1;
    return true;
}

void ReleaseStressLevel() {
    g_LevelObject.ReleaseTextures();
    g_GameWorld.Release();
}

int ChasingMonsters() {
    int count = 0;
    for (auto& monster : g_GameWorld.monsters) count += monster->monsterKind == 1;
    return count;
}

void NullMonsterRoute(benchmark::State& state) {
    if (!UseDevice(DeviceKind::Null) || !LoadStressLevel()) {
        state.SkipWithError("no null device or no monster data (run in the game folder)");
        return;
    }
    // The first chasing monster, deciding both ways from its cell.
    MonsterSmart hunter(2, 2, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hunter.SearchDown(2));
        benchmark::DoNotOptimize(hunter.SearchUp(2));
    }
    ReleaseStressLevel();
}

void NullMonsterStep(benchmark::State& state) {
    if (!UseDevice(DeviceKind::Null) || !LoadStressLevel()) {
        state.SkipWithError("no null device or no monster data (run in the game folder)");
        return;
    }
    state.counters["chasing_monsters"] = ChasingMonsters();
    g_StepTime = 1.0;
    for (auto _ : state) {
        g_GameWorld.Step();
        benchmark::DoNotOptimize(g_CollideList.data());
    }
    ReleaseStressLevel();
}

}  // namespace

void RegisterMonsterBenchmarks() {
    benchmark::RegisterBenchmark("null/MonsterRoute", NullMonsterRoute);
    benchmark::RegisterBenchmark("null/MonsterStep", NullMonsterStep);
}
