/*
 * Plays a configured sequence of logo screens, polling input and close requests as it goes. Load
 * must run before Play, because it fills the slots and fade speeds that everything else reads.
 * Play takes the screens in rising order through FadeIn, Hold and FadeOut, with the alpha reached
 * in the first handed to the last. A key or button cuts short the current screen, while a close
 * request ends the sequence.
 */
#include "app/LogoScreens.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Input.h"
#include "platform/Clock.h"
#include "platform/EventQueue.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kLogoFile = "data\\config\\logo.ini";
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kScreenPauseMs = 500;

double ReadDouble(const std::string& section, const char* key) {
    // Text that does not begin with a number reads as 0, which means an immediate fade for a speed
    // and no wait for a hold time.
    return std::strtod(platform::IniGetString(section, key, "", kLogoFile, 255).c_str(), nullptr);
}

}  // namespace

LogoScreens::~LogoScreens() {
    for (Slot& slot : m_Slots)
        if (slot.used) ReleaseTexture(slot.texture);
}

void LogoScreens::Load() {
    m_Centred = platform::IniGetInt("COMMON", "centered", 0, kLogoFile) != 0;
    m_AppearSpeed = ReadDouble("COMMON", "LogoSpeedAppear");
    m_DisappearSpeed = ReadDouble("COMMON", "LogoSpeedDisappear");
    for (int i = 0; i < kSlotCount; ++i) {
        // Sections count from 1 while slots count from 0, so slot 29 reads "Logo_30". Gaps in the
        // numbering are allowed.
        const std::string section = "Logo_" + std::to_string(i + 1);
        std::string path = platform::IniGetString(section, "path", "", kLogoFile, 255);
        if (path.empty()) continue;
        int screen = platform::IniGetInt(section, "screen", 0, kLogoFile);
        if (screen < 0 || screen >= kSlotCount) continue;
        std::string picture = "data/" + path;
        std::replace(picture.begin(), picture.end(), '/', '\\');
        Slot& slot = m_Slots[i];
        if (FAILED(LoadTexture(slot.texture, picture))) return;
        // Set only after the picture has loaded, since drawing, the screen searches and the
        // destructor all rely on it.
        slot.used = true;
        slot.x = platform::IniGetInt(section, "position_X", 0, kLogoFile);
        slot.y = platform::IniGetInt(section, "position_Y", 0, kLogoFile);
        slot.holdSeconds = ReadDouble(section, "sleep_sec");
        slot.screen = screen;
    }
}

void LogoScreens::Play() {
    SetBrightness(100);
    // Together with the pause at the top of the loop this gives one second before the first
    // screen; later screens get half a second.
    if (!Wait(kScreenPauseMs)) return;
    // A number without logos still takes its turn: with logos on screens 0 and 2 only, screen 1
    // passes as a pause and a few black frames.
    for (int screen = 0;; ++screen) {
        if (!Wait(kScreenPauseMs)) return;
        double alpha = 0.0;
        bool shown = FadeIn(screen, alpha);
        if (shown && HasLogos(screen)) shown = Hold(screen);
        // FadeIn and Hold also return true when a close cuts them short, so the request is tested
        // here before any fade-out.
        if (platform::CloseRequested()) return;
        if (shown) FadeOut(screen, alpha);
        // After a skip there is no fade-out, and this black frame is what removes the logos.
        RenderScreen(screen, 0.0);
        if (!HasLaterScreen(screen) || platform::CloseRequested()) return;
    }
}

bool LogoScreens::FadeIn(int screen, double& alpha) {
    for (;;) {
        m_Timer.Update();
        // With speed 100 and a frame time of 0.02, alpha grows by 2 a frame and is capped at 255.
        alpha = m_AppearSpeed > 0.0 ? std::min(alpha + g_FrameTime * m_AppearSpeed, 255.0) : 255.0;
        bool drawn = RenderScreen(screen, alpha);
        // Tested before the end of the fade, so a press during the last frame still counts as a
        // skip.
        if (AnyInputPressed()) return false;
        if (!drawn || alpha >= 255.0 || platform::CloseRequested()) return true;
    }
}

bool LogoScreens::Hold(int screen) {
    const uint32_t deadline = platform::Milliseconds() + static_cast<uint32_t>(GetHoldTime(screen));
    bool pressed = false;
    // Both a close and a press end the wait, but only a press sets the flag; after a close the
    // result is true and Play handles the request.
    platform::SleepPumpingEvents(deadline,
                                 [&] { return platform::CloseRequested() || (pressed = AnyInputPressed()); });
    return !pressed;
}

void LogoScreens::FadeOut(int screen, double alpha) {
    for (;;) {
        m_Timer.Update();
        alpha = m_DisappearSpeed > 0.0 ? std::max(alpha - g_FrameTime * m_DisappearSpeed, 0.0) : 0.0;
        bool drawn = RenderScreen(screen, alpha);
        if (!drawn || alpha <= 0.0 || AnyInputPressed() || platform::CloseRequested()) return;
    }
}

// Logos are drawn in slot order, so a later section lies over an earlier one where they overlap.
// The result depends on the slots alone, not on the alpha, which lets the fades stop after one
// frame on an empty screen.
bool LogoScreens::RenderScreen(int screen, double alpha) {
    Clear(kBlack);
    BeginScene();
    bool drawn = false;
    for (const Slot& slot : m_Slots) {
        if (!slot.used || slot.screen != screen) continue;
        DrawSprite(slot.texture, slot.x, slot.y, false, m_Centred, ColourWithAlpha(kWhite, alpha));
        drawn = true;
    }
    EndScene();
    Present();
    return drawn;
}

int LogoScreens::GetHoldTime(int screen) const {
    for (const Slot& slot : m_Slots) {
        if (!slot.used || slot.screen != screen) continue;
        double ms = slot.holdSeconds * 1000.0;
        if (!(ms > 0.0)) return 0;  // negative, or not a number
        // The limit is applied before the conversion, so a huge value cannot overflow the int: 2.5
        // seconds gives 2500, 900 seconds gives 600000.
        return ms >= kMaxHoldMs ? kMaxHoldMs : static_cast<int>(ms);
    }
    return 0;
}

bool LogoScreens::AnyInputPressed() {
    // The fade loops do not sleep, so this call is what keeps events handled while they run.
    platform::PumpEvents();
    bool pressed = false;
    if (g_pKeyboard) {
        platform::KeyboardState keys;
        pressed = ReadDevice(*g_pKeyboard, keys) && keys.AnyDown();
    }
    if (g_pMouse) {
        platform::MouseState mouse;
        if (ReadDevice(*g_pMouse, mouse)) pressed = pressed || mouse.IsButtonDown(0) || mouse.IsButtonDown(1);
    }
    if (pressed) platform::FlushInputEvents();
    return pressed;
}

bool LogoScreens::HasLogos(int screen) const {
    return std::any_of(m_Slots.begin(), m_Slots.end(),
                       [screen](const Slot& slot) { return slot.used && slot.screen == screen; });
}

bool LogoScreens::HasLaterScreen(int screen) const {
    return std::any_of(m_Slots.begin(), m_Slots.end(),
                       [screen](const Slot& slot) { return slot.used && slot.screen > screen; });
}

// Keys and buttons do not shorten this pause; only a close does.
bool LogoScreens::Wait(uint32_t ms) {
    return platform::SleepPumpingEvents(platform::Milliseconds() + ms, platform::CloseRequested);
}
