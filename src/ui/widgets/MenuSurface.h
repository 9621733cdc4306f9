// One picture of a menu page: a current, a target and a start position, a tint and an alpha, drawn
// centred or by its top-left corner. It can glide toward its target.
#pragma once

#include <optional>
#include <string>

#include "engine/SpriteRenderer.h"

class MenuSurface : public SpriteRenderer {
public:
    MenuSurface(double x, double y, const std::string& path, const Rect* source, bool centred);
    ~MenuSurface();
    MenuSurface(const MenuSurface&) = delete;
    MenuSurface& operator=(const MenuSurface&) = delete;

    // With glide on the surface first moves toward its target, 4 pixels a time unit, y first.
    void Draw(double offsetX, double offsetY, bool glide);
    // The colour from the tint and the alpha.
    void UpdateColour();

    double x, y;
    double targetX, targetY;
    double startX, startY;
    bool drawn = false;
    uint32_t colour = 0xFFFFFFFFu;
    uint8_t red = 255, green = 255, blue = 255;
    double alpha = 255.0;
    bool centred;
    std::optional<Rect> source;
    std::string path;
    Texture picture;
};
