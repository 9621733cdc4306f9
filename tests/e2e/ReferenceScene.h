// The reference scene: one small frame that uses every drawing option of the renderer — plain,
// centred, mirrored, rotated, stretched, scaled about a corner, corner offsets, source rectangles,
// a quad hanging off the screen, corner colours, brightness below and above 100, vertex alpha,
// both blend pairs, the alpha test, animation frames before and after an advance, and two lines of
// a bitmap font. Its pictures and its font are made here, so the same scene can be drawn on any
// device and compared with a kept picture or a kept list of quads.
#pragma once

#include <cstdint>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/SpriteRenderer.h"

constexpr uint32_t kReferenceSceneBackground = 0xFF203048u;

class ReferenceScene {
public:
    // Writes the pictures and the glyph table into the working folder and loads them on the
    // device; false when one does not load.
    bool Load();
    void Release();
    // Clears the back buffer and draws the whole scene between BeginScene and EndScene, leaving
    // the brightness at 100 and the normal blend set. Draws the same frame every time.
    void Draw();
    // The name of the picture a texture belongs to ("pattern", "strip1", "font", ...), or "?".
    std::string TextureName(const platform::DeviceTexture* texture) const;

private:
    SpriteRenderer renderer;
    Texture pattern;  // 40 x 40, every texel different
    Texture odd;      // 33 x 20
    Texture white;    // 32 x 32
    Texture cutout;   // 32 x 32: an opaque band, a half-transparent band and a transparent band
    TextureStrip strip;  // a 16 x 40 sheet: three 16 x 16 tiles of four 8 x 8 frames
    AnimDesc anim;
    BitmapFont font;  // 8 x 10 cells, four to a row
};
