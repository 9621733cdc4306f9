// A text button of the menus and panels: its caption from "unistring.ini" [Buttons], its centre
// from "Data\Config\MenuButtons.ini", both under the button's own name. It fades in, glows while
// the pointer is over it, shows one of four faces and sounds once as the pointer enters it.
#pragma once

#include <memory>
#include <string>

#include "engine/SpriteRenderer.h"
#include "ui/widgets/ButtonFaces.h"

class MenuButton : public SpriteRenderer {
public:
    // A button whose shared pictures could not be loaded stays disabled, with no caption and an
    // empty rectangle.
    explicit MenuButton(const std::string& section);
    ~MenuButton();
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    // Strictly inside the hit rectangle.
    bool IsInside(int px, int py) const;
    bool Press(int px, int py);
    // True for a click: pressed before and released inside. Clears the press either way.
    bool Release(int px, int py);
    void GetCenter(int& cx, int& cy) const;
    // Back to the start position, enabled and active, faded out to fade in again.
    void Reset();
    // The offset moves the drawing, not the hit rectangle.
    void Draw(int px, int py, int offsetX, int offsetY, bool glowOn);

    int x = 600;
    int y = 600;
    bool enabled = false;
    bool active = true;
    double appearAlpha = 255.0;
    uint32_t textColour = 0xFFFFFFFFu;
    uint32_t glowColour = 0x00FFFFFFu;
    std::u16string caption;
    int startX = 600;
    int startY = 600;
    Rect hit;
    bool pressed = false;
    double appearSpeed = 1.0;
    double glowLevel = 0.0;
    double glowSpeed = 1.0;
    bool hoverSound = false;

private:
    void DrawGlow(int offsetX, int offsetY);
    std::shared_ptr<ButtonFaces> faces_;
};
