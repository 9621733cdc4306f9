// The appearance of an in-game panel: it opens with a damped swing of its scale while it fades in,
// and closes with a shrink while it fades out. Panels take clicks and keys only once settled.
#pragma once

#include "engine/SpriteRenderer.h"

class InterfaceWidget : public SpriteRenderer {
public:
    // Starts opening: scale, alpha, closing and the selected row back to 0.
    void Show(double speed, double amplitude, double phase);
    // Starts closing from the present scale and alpha.
    void Close();
    // One step of the swing on interface time.
    void Update();
    // Every field back to 0, as after construction.
    void Hide();

    double scale = 0.0;
    double alpha = 0.0;
    double speed = 0.0;
    double amplitude = 0.0;
    double phase = 0.0;
    int closing = 0;
    int settled = 0;
    int selectedRow = 0;  // the Esc panel's keyboard selection, 0 to 4

protected:
    // The picture centred on (x, y) at the widget's scale and alpha, filtered while it swings.
    void DrawPicture(const Texture& picture, double x, double y);
};
