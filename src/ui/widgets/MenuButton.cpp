/*
 * Builds a text button from the configuration, tracks its press and draws it with its glow,
 * fade-in and hover sound. The constructor fixes the hit rectangle from the caption's width, and
 * Press, Release and Draw all test the pointer against it. Press latches a flag that Release turns
 * into a click, while Draw only reads it to choose the face. Draw advances the animations by
 * interface time, so it should run once per frame.
 */
#include "ui/widgets/MenuButton.h"

#include <algorithm>

#include "engine/IniNumber.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "engine/UnicodeIni.h"
#include "ui/MenuSound.h"

namespace {

constexpr const char* kButtonsIni = "Data\\Config\\MenuButtons.ini";
constexpr const char* kTextsFile = "data\\config\\unistring.ini";
constexpr int kCaptionUnits = 255;
// Distance in pixels between neighbouring copies of the glow picture.
constexpr int kGlowStep = 15;

// The fade-in and the glow move by these per time unit: never backwards, so that both stay within
// their 0 to 255.
constexpr NumberRange kButtonSpeeds{0.0, 10000.0};

double ReadSpeed(const char* section, const char* key) {
    return IniReadDouble(section, key, "1", kButtonSpeeds, kButtonsIni, 20);
}

void SetBlend(platform::BlendMode mode) {
    if (pd3dDevice) pd3dDevice->SetBlend(mode);
}

}  // namespace

// The shared faces are acquired first, since the caption is measured with them. The button is
// counted even when the early return leaves it disabled, because the destructor always subtracts
// one.
MenuButton::MenuButton(const std::string& section) : faces_(ButtonFaces::Acquire()) {
    ++g_ButtonCount;
    if (!faces_->glowLoaded) return;
    caption = GetUnicodeProfileString("Buttons", section, u"PLAY", kTextsFile, kCaptionUnits);
    x = startX = IniReadInt(section, "Xpos", 600, kScreenPositions, kButtonsIni);
    y = startY = IniReadInt(section, "Ypos", 600, kScreenPositions, kButtonsIni);
    enabled = true;
    double w = faces_->normal.GetTextWidth(1.0, caption);
    int h = faces_->normal.cellHeight;
    // The casts drop the fraction: a centre of 600 and a width of 101 give 549 and 650.
    hit.left = static_cast<int>(x - w * 0.5);
    hit.right = static_cast<int>(w * 0.5 + x);
    hit.top = y - h / 2;
    hit.bottom = y + h / 2;
    appearSpeed = ReadSpeed("SpeedApDis", "SpeedApear");
    glowSpeed = ReadSpeed("Glow", "Speed");
}

// The count drops before this button lets go of the shared faces, as members are destroyed after
// the destructor's body.
MenuButton::~MenuButton() { --g_ButtonCount; }

bool MenuButton::IsInside(int px, int py) const {
    return hit.left < px && px < hit.right && hit.top < py && py < hit.bottom;
}

// A press elsewhere clears an earlier one.
bool MenuButton::Press(int px, int py) {
    pressed = enabled && active && IsInside(px, py);
    return pressed;
}

bool MenuButton::Release(int px, int py) {
    bool click = pressed && IsInside(px, py);
    pressed = false;
    return click;
}

// Taken from the rectangle and rounded down, so it can differ slightly from x and y: 549 to 650
// gives 599.
void MenuButton::GetCenter(int& cx, int& cy) const {
    cx = hit.left + (hit.right - hit.left) / 2;
    cy = hit.top + (hit.bottom - hit.top) / 2;
}

void MenuButton::Reset() {
    x = startX;
    y = startY;
    enabled = faces_->glowLoaded;
    active = true;
    appearAlpha = 0.0;
    textColour = 0x00FFFFFFu;
    pressed = false;
    hoverSound = false;
}

// Lays copies from the left edge in steps and one more on the right edge: from 549 to 650 they
// stand at 549, 564 and so on to 639, then at 650. Normal blending must return before the caption
// is drawn.
void MenuButton::DrawGlow(int offsetX, int offsetY) {
    SetBlend(platform::BlendMode::Glow);
    if (hit.right - hit.left < kGlowStep) {
        DrawSprite(faces_->glow, x + offsetX, y + offsetY, false, true, glowColour);
    } else {
        for (int gx = hit.left; gx < hit.right; gx += kGlowStep)
            DrawSprite(faces_->glow, gx + offsetX, y + offsetY, false, true, glowColour);
        DrawSprite(faces_->glow, hit.right + offsetX, y + offsetY, false, true, glowColour);
    }
    SetBlend(platform::BlendMode::Normal);
}

void MenuButton::Draw(int px, int py, int offsetX, int offsetY, bool glowOn) {
    double dt = g_InterfaceFrameTime;
    bool inside = IsInside(px, py);
    // A press, or the pointer leaving, lets the glow die down gradually instead of cutting it off.
    if (glowOn && enabled && active && !pressed && inside)
        glowLevel = std::min(255.0, glowLevel + dt * glowSpeed);
    else
        glowLevel = std::max(0.0, glowLevel - dt * glowSpeed);
    glowColour = static_cast<uint32_t>(static_cast<int>(glowLevel)) << 24 | 0xFFFFFFu;
    if (glowOn && glowLevel > 0.0) DrawGlow(offsetX, offsetY);

    // At a speed of 1 the full fade-in takes 382.5 time units.
    if (appearAlpha < 255.0) appearAlpha = std::min(255.0, appearAlpha + appearSpeed * 0.6666666666666666 * dt);
    textColour = static_cast<uint32_t>(static_cast<int>(appearAlpha)) << 24 | 0xFFFFFFu;

    if (enabled) {
        if (active && inside) {
            // The flag holds the sound back until the pointer has left and entered again.
            if (!hoverSound) PlayMenuSound(sounds::activatebutton);
            hoverSound = true;
        } else {
            hoverSound = false;
        }
    }

    BitmapFont* face = &faces_->normal;
    // Disabled outranks pressed, and pressed outranks hover, so a held button keeps its pressed
    // face even when the pointer slides off.
    if (!enabled)
        face = &faces_->disabled;
    else if (pressed)
        face = &faces_->pressed;
    else if (active && inside)
        face = &faces_->hover;
    face->DrawText(caption, x + offsetX, y + offsetY, 1.0, false, true, textColour);
}
