/*
 * Keeps a knob's position apart from the surface that shows it and converts between position and
 * percentage. The surface is borrowed and gets its place on each draw.
 */
#include "ui/widgets/Slider.h"

#include "ui/widgets/MenuSurface.h"

Slider::Slider(int x, int y, int minX, int maxX, MenuSurface* knobSurface, int left, int top, int right, int bottom)
    : knob(knobSurface), knobRect{left, top, right, bottom}, knobX(x), knobY(y), minimum(minX), maximum(maxX) {}

void Slider::Draw(int offsetX, int offsetY) {
    if (!knob) return;
    knob->x = knobX + offsetX;
    knob->y = knobY + offsetY;
    knob->Draw(0, 0, false);
}

bool Slider::HitTest(int px, int py) {
    if (!(knobX + knobRect.left < px && px < knobX + knobRect.right && knobY + knobRect.top < py &&
          py < knobY + knobRect.bottom))
        return false;
    // Remembers where on the knob the pointer took hold, as a distance from knobX.
    grabOffset = px - knobX;
    dragging = true;
    return true;
}

int Slider::GetPercent() const {
    if (maximum <= minimum) return 0;
    return static_cast<int>((knobX - minimum) * 100 / static_cast<double>(maximum - minimum));
}

void Slider::SetPercent(int p) {
    if (p < 0 || p > 100) return;
    int range = maximum - minimum;
    // Rounded up, so that the percentage read back is p whatever the range.
    knobX = minimum + (range * p + 99) / 100;
    // Over a range of 10, 33 percent rounds up to 4, which reads as 40, so the knob drops to 3.
    if (range > 0 && GetPercent() > p) knobX = minimum + range * p / 100;
}
