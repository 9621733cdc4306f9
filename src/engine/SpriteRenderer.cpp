#include "engine/SpriteRenderer.h"

#include <cmath>

#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/TestScreenshot.h"

double g_Brightness = 100.0;
ShakeChannel g_ShakeChannels[kShakeChannelCount];
int g_ShakeActive = 0;
int g_ShakeChannel = 0;

SpriteRenderer g_Renderer;

void SpriteRenderer::BeginScene() {
    if (pd3dDevice) pd3dDevice->BeginScene();
}

void SpriteRenderer::EndScene() {
    if (pd3dDevice) pd3dDevice->EndScene();
}

void SpriteRenderer::Present() {
    if (!pd3dDevice) return;
    platform::CaptureTestScreenshot(*pd3dDevice);
    pd3dDevice->Present();
}

void SpriteRenderer::Clear(uint32_t argb) {
    if (pd3dDevice) pd3dDevice->Clear(argb);
}

void SpriteRenderer::DrawRect(uint32_t argb) {
    if (!pd3dDevice || !pViewportVB) return;
    const platform::ColorVertex quad[4] = {
        {-400.0f, 300.0f, 1.0f, argb},
        {400.0f, 300.0f, 1.0f, argb},
        {400.0f, -300.0f, 1.0f, argb},
        {-400.0f, -300.0f, 1.0f, argb},
    };
    pd3dDevice->SetTexture(nullptr);
    pd3dDevice->DrawQuad(*pViewportVB, quad);
}

void SpriteRenderer::DrawFPS(int x, int y, uint32_t argb) {
    double fps = m_Timer.GetFps();
    if (pSystemFont) pSystemFont->DrawText(platform::FormatGcvt(fps, 4), x, y, argb);
}

void SpriteRenderer::SetBrightness(double percent) { g_Brightness = percent; }

void SpriteRenderer::ResetShakes() {
    for (ShakeChannel& channel : g_ShakeChannels) channel = ShakeChannel{};
}

void SpriteRenderer::SetShake(double amplitude, double decay, int channel) {
    if (channel < 0 || channel >= kShakeChannelCount) return;
    g_ShakeChannels[channel].amplitude = amplitude;
    g_ShakeChannels[channel].decay = decay;
}

void SpriteRenderer::BeginShake(int channel) {
    g_ShakeActive = 1;
    g_ShakeChannel = channel;
}

void SpriteRenderer::EndShake() { g_ShakeActive = 0; }

void SpriteRenderer::UpdateShakes() {
    for (ShakeChannel& channel : g_ShakeChannels) {
        channel.timer += g_FrameTime;
        if (channel.timer < 2.0) continue;
        channel.amplitude -= channel.decay;
        if (channel.amplitude < 0.0) channel.amplitude = 0.0;
        int n = static_cast<int>(channel.amplitude);
        if (n > 0) {
            channel.offsetX = static_cast<int>((platform::Rand() % n) - channel.amplitude * 0.5);
            channel.offsetY = static_cast<int>((platform::Rand() % n) - channel.amplitude * 0.5);
        } else {
            channel.offsetX = 0;
            channel.offsetY = 0;
        }
        channel.timer = 0.0;
    }
}
