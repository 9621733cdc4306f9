// A horizontal knob dragged between two limits of its x and read as a percentage.
#pragma once

#include "engine/Rect.h"

class MenuSurface;

class Slider {
public:
    // The knob rectangle is relative to the knob's position.
    Slider(int x, int y, int minimum, int maximum, MenuSurface* knob, int left, int top, int right, int bottom);

    void Draw(int offsetX, int offsetY);
    // Strictly inside the knob: the grab offset is kept and the drag starts.
    bool HitTest(int px, int py);
    // 0 when the range is empty.
    int GetPercent() const;
    // For 0..100; the knob lands where GetPercent reads p back.
    void SetPercent(int p);

    bool dragging = false;
    MenuSurface* knob;
    int grabOffset = 0;
    Rect knobRect;
    int knobX, knobY;
    int minimum, maximum;
};
