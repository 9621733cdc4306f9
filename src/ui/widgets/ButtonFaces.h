// The four font faces (normal, disabled, hover, pressed) and the glow picture that every button
// shares. One holder exists while any button does; the last button to go frees it, and with it
// the pictures, exactly once.
#pragma once

#include <memory>

#include "engine/BitmapFont.h"
#include "engine/ResourceLoader.h"

struct ButtonFaces {
    ~ButtonFaces();
    BitmapFont normal;
    BitmapFont disabled;
    BitmapFont hover;
    BitmapFont pressed;
    Texture glow;
    bool glowLoaded = false;

    // The holder the live buttons share, made and loaded when there is none. When the glow did not
    // load (now or before) it is tried again; `glowLoaded` tells the caller the result.
    static std::shared_ptr<ButtonFaces> Acquire();
};

// The number of live buttons.
extern int g_ButtonCount;
