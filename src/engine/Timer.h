// The frame timer: turns wall-clock milliseconds into game time units of 1/85 second.
#pragma once

#include <cstdint>

// Frame times in time units, written by whichever Timer runs Update.
extern double g_FrameTime;           // game time; 0 while the game is paused
extern double g_InterfaceFrameTime;  // menus and panels
extern int g_GamePaused;
extern int g_SlowGameTime;
extern int g_SlowInterfaceTime;

constexpr double kTimeUnitsPerMs = 0.08499997025001042;
constexpr double kSlowTimeUnitsPerMs = 0.003703703703703704;  // 1/270
constexpr double kMaxFrameTime = 6.0;

struct Timer {
    uint32_t now = 0;       // milliseconds at the latest update
    uint32_t previous = 0;  // milliseconds at the update before; 0: never updated
    double elapsed = 0.0;
    uint32_t fpsTime = 0;
    uint32_t frameCount = 0;
    double fps = 0.0;

    void Update();
    double GetFps();
};

extern Timer g_Timer;
