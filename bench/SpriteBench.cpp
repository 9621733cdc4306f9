// Sprites per second through SpriteRenderer::DrawSprite and SpriteRenderer::DrawAnimation: on the
// null device (the CPU cost of the quad set-up, with the null device's own recording of each quad)
// and on the OpenGL device, whose frames of the 1,000-sprite scene are measured against the same
// pixels drawn as one batch in the same context. Every frame holds kSceneSprites sprites.
//
// Run under a display, e.g.: xvfb-run -a -s "-screen 0 1024x768x24" build-release/bench/qm_bench
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

#include "BenchDevice.h"
#include "GLBatch.h"
#include "GameFrameBench.h"
#include "MonsterBench.h"
#include "ProcessCpu.h"
#include "engine/GraphicsDevice.h"

namespace {

constexpr uint32_t kBackground = 0xFF203048u;

const char* StyleName(SpriteStyle style) {
    switch (style) {
    case SpriteStyle::Plain: return "plain";
    case SpriteStyle::Transformed: return "transformed";
    case SpriteStyle::Filtered: return "filtered";
    }
    return "";
}

// The quads of one frame of the sprite scene, as the null device recorded them.
std::vector<QuadVertices> g_SceneQuads[std::size(kSpriteStyles)];

bool RecordSceneQuads() {
    if (!UseDevice(DeviceKind::Null)) return false;
    for (SpriteStyle style : kSpriteStyles) {
        g_Renderer.BeginScene();
        Scene().DrawSprites(style);
        g_Renderer.EndScene();
        for (const platform::NullDraw& draw : NullControl().draws)
            g_SceneQuads[static_cast<int>(style)].push_back(
                {draw.vertices[0], draw.vertices[1], draw.vertices[2], draw.vertices[3]});
    }
    return true;
}

void DrawScene(SpriteStyle style, bool animations) {
    if (animations)
        Scene().DrawAnimations(style);
    else
        Scene().DrawSprites(style);
}

void NullFrames(benchmark::State& state, SpriteStyle style, bool animations) {
    if (!UseDevice(DeviceKind::Null)) {
        state.SkipWithError("no null device");
        return;
    }
    const int drawsBefore = NullControl().texturedDraws;
    for (auto _ : state) {
        g_Renderer.BeginScene();
        DrawScene(style, animations);
        g_Renderer.EndScene();
        benchmark::DoNotOptimize(NullControl().draws.data());
    }
    const double sprites = static_cast<double>(state.iterations()) * kSceneSprites;
    state.counters["sprites_per_s"] = benchmark::Counter(sprites, benchmark::Counter::kIsRate);
    state.counters["s_per_sprite"] =
        benchmark::Counter(sprites, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(NullControl().texturedDraws - drawsBefore, benchmark::Counter::kAvgIterations);
}

bool StartOpenGL(benchmark::State& state) {
    if (UseDevice(DeviceKind::OpenGL) && CountGLDrawCalls()) return true;
    state.SkipWithError("no OpenGL device (run under a display)");
    return false;
}

// One frame as the game makes it: clear, the sprites, present, and a wait for OpenGL to finish
// drawing, so that every frame's work is in its own time.
template <typename Draw>
void GLFrame(Draw draw) {
    g_Renderer.BeginScene();
    g_Renderer.Clear(kBackground);
    draw();
    g_Renderer.EndScene();
    g_Renderer.Present();
    FinishGL();
}

void FrameCounters(benchmark::State& state, int64_t drawCalls, double cpuStart) {
    SetProcessCpuPerFrame(state, cpuStart);
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["sprites_per_s"] = benchmark::Counter(frames * kSceneSprites, benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(static_cast<double>(drawCalls), benchmark::Counter::kAvgIterations);
}

void GLFrames(benchmark::State& state, SpriteStyle style, bool animations) {
    if (!StartOpenGL(state)) return;
    const int64_t before = GLDrawCalls();
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) GLFrame([&] { DrawScene(style, animations); });
    FrameCounters(state, GLDrawCalls() - before, cpu);
}

// The limit of every frame: a clear and a present, nothing drawn.
void GLEmptyFrames(benchmark::State& state) {
    if (!StartOpenGL(state)) return;
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) GLFrame([] {});
    SetProcessCpuPerFrame(state, cpu);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

std::vector<uint32_t> Screen() {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    pd3dDevice->ReadBack(pixels, width, height);
    return pixels;
}

void GLBatchFrames(benchmark::State& state, SpriteStyle style) {
    if (!StartOpenGL(state)) return;
    GLBatch batch;
    if (!batch.Create(g_SceneQuads[static_cast<int>(style)])) {
        state.SkipWithError("batch not made");
        return;
    }
    const platform::Filter filter =
        style == SpriteStyle::Filtered ? platform::Filter::Bilinear : platform::Filter::Point;
    auto drawBatch = [&] { batch.Draw(Scene().Picture(), filter); };

    // The batch must give the picture of the sprites drawn one by one.
    GLFrame([&] { Scene().DrawSprites(style); });
    const std::vector<uint32_t> oneByOne = Screen();
    GLFrame(drawBatch);
    const std::vector<uint32_t> batched = Screen();
    int differing = 0;
    for (size_t i = 0; i < oneByOne.size() && i < batched.size(); ++i) differing += oneByOne[i] != batched[i];

    const int64_t before = GLDrawCalls();
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) GLFrame(drawBatch);
    FrameCounters(state, GLDrawCalls() - before, cpu);
    state.counters["differing_pixels"] = differing;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!RecordSceneQuads()) return 1;
    for (SpriteStyle style : kSpriteStyles) {
        const std::string name = StyleName(style);
        benchmark::RegisterBenchmark(("null/DrawSprite/" + name).c_str(), NullFrames, style, false);
        benchmark::RegisterBenchmark(("null/DrawAnimation/" + name).c_str(), NullFrames, style, true);
    }
    benchmark::RegisterBenchmark("gl/EmptyFrame", GLEmptyFrames)->UseRealTime();
    for (SpriteStyle style : kSpriteStyles) {
        const std::string name = StyleName(style);
        benchmark::RegisterBenchmark(("gl/DrawSprite/" + name).c_str(), GLFrames, style, false)->UseRealTime();
        benchmark::RegisterBenchmark(("gl/DrawAnimation/" + name).c_str(), GLFrames, style, true)->UseRealTime();
        benchmark::RegisterBenchmark(("gl/OneBatch/" + name).c_str(), GLBatchFrames, style)->UseRealTime();
    }
    RegisterGameFrameBenchmarks();
    RegisterMonsterBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    StopDevice();
    benchmark::Shutdown();
    return 0;
}
