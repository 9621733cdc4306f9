// One menu frame: the pointer, the fades, the hand-over to a game, the page flights and the
// tiled background.
#include <algorithm>
#include <cmath>

#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "platform/Random.h"
#include "ui/Menu.h"

// Each frame turns relative mouse motion into the pointer position, reports button changes, and
// moves and draws the menu by the frame time. g_MenuFade drives the brightness both ways; when a
// fade-out reaches zero, HandOver switches to play and the frame ends. StartPageChange puts a page
// off screen, and later frames bring it to (400, 300) while the background follows at half speed.
bool g_MenuMouseDown = false;

namespace {

constexpr double kFadeSpeed = 3.0;
constexpr double kDegree = 0.017455053237912375;
constexpr double kTile = 1024.0;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// One coordinate's step toward its target over the distance, never past it.
void Approach(double& value, double target, double step, double distance) {
    if (value == target || distance == 0.0) return;
    bool below = value < target;
    value += step * (target - value) / distance;
    // FrameMove compares the panel with 400 and 300 exactly, so the value must land on its target.
    // From 390 toward 400 with distance 10 and step 15 it becomes 405, has changed sides, and is
    // set to 400.
    if (below != (value < target)) value = target;
}

}  // namespace

void Menu::StartPageChange() {
    double theta = (platform::Rand() % 360) * kDegree;
    double s = std::sin(theta), c = std::cos(theta);
    PanelX = 400.0 + s;
    PanelY = 300.0 + c;
    // Walks outward in unit steps until the page is out of view. Angle 0 gives s = 0 and c = 1, so
    // PanelY runs from 301 to 900 while PanelX stays 400.
    while (-400.0 < PanelX && PanelX < 1200.0 && -300.0 < PanelY && PanelY < 900.0) {
        PanelX += s;
        PanelY += c;
    }
}

void Menu::DrawBackground(double dx, double dy) {
    if (!background) return;
    double& x = background->x;
    double& y = background->y;
    x -= dx / 2;
    y -= dy / 2;
    if (x > 1312.0) x -= kTile;
    else if (x < -512.0) x += kTile;
    if (y > 1112.0) y -= kTile;
    else if (y < -512.0) y += kTile;
    // x and y refer to the fields that row overwrites, so the wrapped position is copied here and
    // put back at the end.
    double bx = x, by = y;
    auto row = [&](double rowY) {
        background->x = bx;
        background->y = rowY;
        background->Draw(0, 0, false);
        // The limits fit a tile drawn around its centre: at 288 the right edge is 288 + 512 = 800,
        // so a smaller bx needs a copy on the right.
        if (bx < 288.0) background->Draw(kTile, 0, false);
        if (bx > 512.0) background->Draw(-kTile, 0, false);
    };
    row(by);
    if (by < 88.0) row(by + kTile);
    if (by > 512.0) row(by - kTile);
    background->x = bx;
    background->y = by;
}

void Menu::UpdateNavButtons() {
    if (buttons.empty()) return;
    for (int id : {btn::PlayPackPrevious, btn::PlayPackNext, btn::LevelUp, btn::LevelDown}) Button(id).enabled = true;
    if (!HasCurrentLevel()) {
        for (int id : {btn::PlayPackPrevious, btn::PlayPackNext, btn::LevelUp, btn::LevelDown, btn::PlayStart})
            Button(id).enabled = false;
        return;
    }
    if (gameData.PackIndex == 0) Button(btn::PlayPackPrevious).enabled = false;
    if (gameData.IsLastPack()) Button(btn::PlayPackNext).enabled = false;
    if (gameData.IsFirstLevel()) Button(btn::LevelDown).enabled = false;
    if (gameData.IsLastLevel()) Button(btn::LevelUp).enabled = false;
}

void Menu::UpdateSliderColours() {
    auto tint = [](const Slider* slider, MenuSurface* picture) {
        if (!slider || !picture) return;
        int v = static_cast<uint16_t>(slider->GetPercent());
        // Runs from green through yellow at 50 to red: 25 gives red 127 and green 255, 75 gives
        // red 255 and green 128.
        picture->red = static_cast<uint8_t>(v >= 50 ? 255 : static_cast<int>(2 * v * 2.55));
        picture->green = static_cast<uint8_t>(v <= 50 ? 255 : 255 - static_cast<int>((2 * v - 100) * 2.55));
        picture->blue = 55;
        picture->UpdateColour();
    };
    tint(SoundSlider.get(), soundVolume);
    tint(MusicSlider.get(), musicVolume);
}

void Menu::HandOver() {
    FadeOut = false;
    // With FadeOut off, a zero fade makes the next menu frames brighten from dark.
    g_MenuFade = 0.0;
    Page = page::Highscores;
    EntryFinished = false;
    if (PlayerRecord* player = gameData.CurrentPlayerRecord())
        player->LastPack(gameData.Difficulty) = static_cast<uint16_t>(gameData.PackIndex);
    g_LevelLoad = 1;
    g_Score = 0;
    if (g_Music) g_Music->Stop();
    Release();
    g_GameMode = 1;
    Clear(kOpaqueBlack);
}

void Menu::FrameMove() {
    double dt = g_InterfaceFrameTime;
    if (g_pMouse) {
        platform::MouseState mouse;
        ReadDevice(*g_pMouse, mouse);
        CursorX = std::clamp(CursorX + 2 * mouse.x, 0, g_ScreenWidth);
        CursorY = std::clamp(CursorY + 2 * mouse.y, 0, g_ScreenHeight);
        bool down = mouse.IsButtonDown(0);
        // Only changes count, so a held button gives one press, at the position just updated.
        if (down && !g_MenuMouseDown) OnMouseDown(false);
        if (!down && g_MenuMouseDown) OnMouseUp();
        g_MenuMouseDown = down;
        UpdateDrag();
    }
    if (g_MenuFade < 100.0 && !FadeOut) {
        SetBrightness(g_MenuFade);
        g_MenuFade += kFadeSpeed * dt;
        if (g_MenuFade >= 100.0) {
            SetBrightness(100.0);
            g_MenuFade = 100.0;
        }
    }
    if (FadeOut) {
        SetBrightness(g_MenuFade);
        g_MenuFade -= kFadeSpeed * dt;
        if (g_MenuFade <= 0.0) {
            HandOver();
            // The rest of the frame works on the surfaces, so it is skipped once HandOver has
            // called Release.
            return;
        }
    }
    PollJoystick();
    for (auto& surface : surfaces) surface->drawn = false;
    if (KeyBindingPage) KeyBindingPage->drawn = false;

    if (PanelX == 400.0 && PanelY == 300.0) {
        PreviousX = 400.0;
        PreviousY = 300.0;
        DrawBackground(0, 0);
    } else {
        double x0 = PanelX, y0 = PanelY, step = 2.0 * PanelSpeed * dt;
        Approach(PanelX, 400.0, step, std::sqrt((x0 - 400.0) * (x0 - 400.0) + (y0 - 300.0) * (y0 - 300.0)));
        Approach(PanelY, 300.0, step, std::sqrt((PanelX - 400.0) * (PanelX - 400.0) + (y0 - 300.0) * (y0 - 300.0)));
        DrawBackground(x0 - PanelX, y0 - PanelY);
        // The old page moves by the same amount as the new one: a page rising from 900 to 300
        // pushes it from 300 to -300.
        PreviousX -= x0 - PanelX;
        PreviousY -= y0 - PanelY;
    }
    if (PanelX != 400.0 || PanelY != 300.0)
        DrawPage(PreviousPage, static_cast<int>(PreviousX), static_cast<int>(PreviousY));
    DrawPage(Page, static_cast<int>(PanelX), static_cast<int>(PanelY));
    DrawAnimation(CursorStrip, &CursorAnim, CursorX, CursorY, dt, true, false, -1, false, g_CursorForward);
    g_CursorForward = false;
}
