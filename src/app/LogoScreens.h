// The logo screens played once at start-up in menu mode: up to 30 pictures from
// "data\config\logo.ini", grouped into screens 0 to 29 that fade in, stay and fade out one after
// another on black, each skipped by a key or the left or right mouse button.
#pragma once

#include <array>

#include "engine/SpriteRenderer.h"
#include "engine/Timer.h"

class LogoScreens : public SpriteRenderer {
public:
    static constexpr int kSlotCount = 30;
    static constexpr int kMaxHoldMs = 10 * 60 * 1000;

    LogoScreens() = default;
    LogoScreens(const LogoScreens&) = delete;
    LogoScreens& operator=(const LogoScreens&) = delete;
    // Releases the logo pictures.
    ~LogoScreens();

    // Reads the file and loads the pictures. A picture that cannot be loaded (the loader reports
    // it) ends the reading; the logos read before it still play. A logo whose screen number lies
    // outside 0 to 29 is left out.
    void Load();

    // Runs the whole sequence and returns when the last screen has ended, or at once when a close
    // of the window waits (the message loop then takes it).
    void Play();

    // One frame: black, every logo of the screen at the alpha (0 to 255), present. Whether any
    // logo belongs to the screen.
    bool RenderScreen(int screen, double alpha);

    // The hold time of the first logo on the screen, in milliseconds within 0 to 10 minutes; 0 when
    // no logo is on it.
    int GetHoldTime(int screen) const;

    // True when a key or the left or right mouse button is down; the waiting input events are
    // then dropped. A device that cannot be read counts as nothing pressed.
    bool AnyInputPressed();

private:
    struct Slot {
        bool used = false;
        Texture texture;
        int x = 0;
        int y = 0;
        double holdSeconds = 0.0;
        int screen = 0;
    };

    bool HasLogos(int screen) const;
    bool HasLaterScreen(int screen) const;
    // Waits to a deadline while keeping the window responsive; false when a close waits.
    bool Wait(uint32_t ms);
    // Fades the screen in from alpha 0; false when a key skipped it.
    bool FadeIn(int screen, double& alpha);
    // Holds the screen for its hold time, watching for a key or button; false when one skipped
    // the rest.
    bool Hold(int screen);
    void FadeOut(int screen, double alpha);

    std::array<Slot, kSlotCount> m_Slots;
    bool m_Centred = false;
    double m_AppearSpeed = 0.0;     // alpha per time unit; 0 or less shows at once
    double m_DisappearSpeed = 0.0;
    Timer m_Timer;
};
