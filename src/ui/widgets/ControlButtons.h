// The body of the menu's key-binding page: 21 rows, 16 keyboard commands and 5 joystick buttons,
// each a key picture with the name of its binding. A click arms a row; the next bindable key (or
// joystick button) becomes its binding and another row of the same kind holding it loses it. The
// bindings live in the settings folder's "Controls.ini", section "CONTROLS"; they are written only
// when the page is confirmed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/ControlBindings.h"
#include "engine/BitmapFont.h"
#include "engine/SpriteRenderer.h"

// One row per binding of the file, in its order (data/ControlBindings.h): the first ones the
// keyboard's.
constexpr int kBindingRows = kBindingCount;
constexpr int kKeyboardRows = kKeyboardBindings;

// The section of "Data\Config\MenuButtons.ini" that places each row.
extern const std::array<const char*, kBindingRows> kBindingPlacements;

// Set while the pointer rests on a row that is not pressed and no capture runs; the menu clears it
// after drawing its pointer.
extern bool g_CursorForward;

class ControlButtons : public SpriteRenderer {
public:
    void Create(BitmapFont* pageFont);
    // The 21 bindings of the file; a key that is missing reads as its default.
    void Load();
    void Save();
    // The default bindings, on the page only: confirming writes them, cancelling reloads the file.
    void ResetToDefault();
    void HitTest(int px, int py, bool press);
    void OnMouseUp(int px, int py);
    // Binds the armed row when a key or a joystick button is down. True when a joystick button was
    // taken, so that the caller can ignore it until it is let go.
    bool CaptureKey();
    void Draw(int px, int py, int offsetX, int offsetY);
    void Release();

    bool drawn = false;
    bool capturing = false;
    std::array<uint16_t, kBindingRows> codes{};
    std::array<std::u16string, kBindingRows> names;

private:
    void SetName(int row);
    // The rows of one kind that hold the code lose it (keyboard: up to the Up and DigLeft pair).
    void Unbind(int row, uint16_t code);
    void Bind(int row, uint16_t code);

    BitmapFont* font_ = nullptr;
    std::u16string pressButton_;
    std::u16string pressKey_;
    Texture keyPicture_;
    std::array<int, kBindingRows> posX_{}, posY_{};
    std::array<bool, kBindingRows> pressed_{}, hovered_{}, armed_{};
    std::array<double, kBindingRows> offsets_{};
    double pageAlpha_ = 0.0;
    uint32_t colour_ = 0x00FFFFFFu;
};
