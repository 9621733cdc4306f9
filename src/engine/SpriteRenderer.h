// The drawing layer every visible thing goes through: scene begin and end, clear, present, the
// full-screen colour quad, the frame-rate text, the global brightness and the screen shakes.
#pragma once

#include <cstdint>

#include "engine/ResourceLoader.h"
#include "engine/Timer.h"

struct ShakeChannel {
    int offsetX = 0;
    int offsetY = 0;
    double amplitude = 0.0;
    double decay = 0.0;
    double timer = 0.0;
};

constexpr int kShakeChannelCount = 30;

extern double g_Brightness;  // percent applied to the colour of every sprite
extern ShakeChannel g_ShakeChannels[kShakeChannelCount];
extern int g_ShakeActive;
extern int g_ShakeChannel;

class SpriteRenderer : public ResourceLoader {
public:
    void BeginScene();
    void EndScene();
    void Present();
    void Clear(uint32_t argb);
    // An untextured quad of the colour over the whole screen; brightness does not apply.
    void DrawRect(uint32_t argb);
    // Counts a frame and draws the frame rate with its top-left corner at (x, y).
    void DrawFPS(int x, int y, uint32_t argb);
    void SetBrightness(double percent);

    void ResetShakes();
    void SetShake(double amplitude, double decay, int channel);
    void BeginShake(int channel);
    void EndShake();
    void UpdateShakes();

private:
    Timer m_Timer;
};

extern SpriteRenderer g_Renderer;
