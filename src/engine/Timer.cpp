/*
 * Each update turns the milliseconds since the previous one into two separately slowed frame
 * times, while the frame rate is counted by its own fields.
 */
#include "engine/Timer.h"

#include "platform/Clock.h"

double g_FrameTime = 0.0;
double g_InterfaceFrameTime = 0.0;
int g_GamePaused = 0;
int g_SlowGameTime = 0;
int g_SlowInterfaceTime = 0;

Timer g_Timer;

void Timer::Update() {
    now = platform::Milliseconds();
    if (previous != 0) {
        elapsed = static_cast<double>(now - previous);
        g_InterfaceFrameTime = elapsed * (g_SlowInterfaceTime ? kSlowTimeUnitsPerMs : kTimeUnitsPerMs);
        g_FrameTime = g_GamePaused ? 0.0 : elapsed * (g_SlowGameTime ? kSlowTimeUnitsPerMs : kTimeUnitsPerMs);
    }
    // 6 units are about 71 ms, so a 200 ms stall (17 units) still advances by 6.
    if (g_InterfaceFrameTime > kMaxFrameTime) g_InterfaceFrameTime = kMaxFrameTime;
    if (g_FrameTime > kMaxFrameTime) g_FrameTime = kMaxFrameTime;
    previous = now;
}

double Timer::GetFps() {
    uint32_t t = platform::Milliseconds();
    // Calls are what is counted as frames: 61 of them over 1016 ms give about 60.
    if (t - fpsTime > 1000) {
        fps = frameCount * 1000.0 / static_cast<double>(t - fpsTime);
        fpsTime = t;
        frameCount = 0;
    }
    ++frameCount;
    return fps;
}
