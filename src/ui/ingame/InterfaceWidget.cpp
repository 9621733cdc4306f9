/*
 * Drives a panel's opening and closing from one sine curve. Show and Close set the starting
 * values, Update turns them into scale and alpha on interface time, and DrawPicture applies both.
 * Show leaves settled as it is; Close and Hide clear it.
 */
#include "ui/ingame/InterfaceWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/Timer.h"

namespace {

// Phase 5 with amplitude 1 gives a sine near -1, so opening starts close to 0. Amplitude 0 gives
// exactly 1.0.
double SwingScale(double phase, double amplitude) {
    return std::max(0.0, std::sin((phase * 3.14 - 1.57) * 0.33) * amplitude + 1.0);
}

}  // namespace

void InterfaceWidget::Show(double newSpeed, double newAmplitude, double newPhase) {
    scale = 0.0;
    alpha = 0.0;
    closing = 0;
    selectedRow = 0;
    speed = newSpeed;
    amplitude = newAmplitude;
    phase = newPhase;
}

void InterfaceWidget::Close() {
    closing = 1;
    speed = 15.0;
    settled = 0;
    amplitude = 1.0;
    // Starts the shrink at a scale of about 0.97; full alpha is gone 17 time units later, at about
    // 0.21.
    phase = -2.5;
}

void InterfaceWidget::Update() {
    const double dt = g_InterfaceFrameTime;
    if (!closing) {
        phase += 0.07 * dt;
        // An amplitude of 1.0 dies out in 50 time units, and only then is the panel settled.
        if (amplitude > 0.0) amplitude -= 0.02 * dt;
        if (amplitude < 0.0) amplitude = 0.0;
        if (amplitude == 0.0) settled = 1;
        scale = SwingScale(phase, amplitude);
        alpha = std::min(255.0, alpha + speed * dt);
    } else {
        phase += 0.05 * dt;
        scale = SwingScale(phase, amplitude);
        alpha = std::max(0.0, alpha - speed * dt);
    }
}

void InterfaceWidget::Hide() {
    scale = alpha = speed = amplitude = phase = 0.0;
    closing = settled = selectedRow = 0;
}

void InterfaceWidget::DrawPicture(const Texture& picture, double x, double y) {
    const Float2 size{static_cast<float>(scale), static_cast<float>(scale)};
    DrawSprite(picture, x, y, false, true, ColourWithAlpha(0xFFFFFFFFu, alpha), nullptr, nullptr, &size, nullptr, 0.0f,
               scale != 1.0);
}
