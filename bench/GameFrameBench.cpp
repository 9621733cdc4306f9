// One game frame of the busiest default level (and of the busiest level of each world): the game world's update (one sub-step of 1.0 time
// unit) and the whole layered drawing of the level and its objects, on the null device (the CPU
// cost) and on the OpenGL device (with the present and a wait for OpenGL to finish; its CPU counter
// is the whole process's, the rasteriser's threads too). The level is loaded from the generated
// game folder as a "RunStr" start would load it.
#include "GameFrameBench.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchDevice.h"
#include "GLBatch.h"
#include "ProcessCpu.h"
#include "app/GameFrame.h"
#include "data/LevelPack.h"
#include "engine/GraphicsDevice.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/level/Level.h"
#include "game/world/GameWorld.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAnyWorld = -1;
constexpr int kWorlds = 3;

// The level with the most non-empty cells of every default pack, of the world or of any.
bool FindBusiestLevel(int world, LevelRecord& busiest, std::string& name) {
    size_t most = 0;
    for (const char* folder : {"packs/kids", "packs/standard"}) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            std::vector<uint8_t> bytes;
            LevelPack pack;
            if (!platform::ReadFile(entry.path().string(), bytes) || !ParseLevelPack(bytes, pack)) continue;
            for (size_t i = 0; i < pack.size(); ++i) {
                if (world != kAnyWorld && pack[i].world != world) continue;
                size_t used = 0;
                for (size_t c = 0; c < pack[i].level.size(); ++c) used += pack[i].level[c] != 0 || pack[i].objects[c] != 0;
                if (used <= most) continue;
                most = used;
                busiest = pack[i];
                name = entry.path().filename().string() + " level " + std::to_string(i + 1);
            }
        }
    }
    return most > 0;
}

// The pack's layers (row by row) into the grids (column by column).
void FillGrids(const LevelRecord& level) {
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) {
            uint16_t code = level.level[static_cast<size_t>(r * kGridColumns + c)];
            g_Level[GridIndex(c, r)] = g_LevelBase[GridIndex(c, r)] = g_LevelMap[GridIndex(c, r)] = code;
            g_ObjectLayer[GridIndex(c, r)] = level.objects[static_cast<size_t>(r * kGridColumns + c)];
        }
}

std::string g_LevelName;

// Loads the level on the current device, as a new game would.
bool LoadLevel(int world) {
    LevelRecord level;
    if (!FindBusiestLevel(world, level, g_LevelName)) return false;
    g_WorldIndex = level.world;
    FillGrids(level);
    g_LevelObject.Init();
    g_GameWorld.Init();
    g_ScreenFade = 100.0;
    return true;
}

void ReleaseLevel() {
    g_LevelObject.ReleaseTextures();
    g_GameWorld.Release();
}

void GameFrame() {
    g_FrameTime = 1.0;
    PlayFrame();
}

void NullGameFrames(benchmark::State& state) {
    if (!UseDevice(DeviceKind::Null) || !LoadLevel(kAnyWorld)) {
        state.SkipWithError("no null device or no level (run in the game folder)");
        return;
    }
    const int before = NullControl().texturedDraws;
    for (auto _ : state) {
        GameFrame();
        benchmark::DoNotOptimize(NullControl().draws.data());
    }
    state.counters["sprites_per_frame"] =
        benchmark::Counter(NullControl().texturedDraws - before, benchmark::Counter::kAvgIterations);
    state.SetLabel(g_LevelName);
    ReleaseLevel();
}

void GLGameFrames(benchmark::State& state, int world) {
    if (!UseDevice(DeviceKind::OpenGL) || !CountGLDrawCalls() || !LoadLevel(world)) {
        state.SkipWithError("no OpenGL device or no level (run under a display, in the game folder)");
        return;
    }
    const int64_t before = GLDrawCalls();
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        GameFrame();
        g_Renderer.Present();
        FinishGL();
    }
    SetProcessCpuPerFrame(state, cpu);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(static_cast<double>(GLDrawCalls() - before), benchmark::Counter::kAvgIterations);
    state.SetLabel(g_LevelName);
    ReleaseLevel();
}

}  // namespace

void RegisterGameFrameBenchmarks() {
    benchmark::RegisterBenchmark("null/GameFrame", NullGameFrames);
    benchmark::RegisterBenchmark("gl/GameFrame", GLGameFrames, kAnyWorld)->UseRealTime();
    for (int world = 0; world < kWorlds; ++world)
        benchmark::RegisterBenchmark(("gl/GameFrame/world" + std::to_string(world)).c_str(), GLGameFrames, world)
            ->UseRealTime();
}
