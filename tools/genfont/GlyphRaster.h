// One face of a TrueType font rendered by FreeType at a pixel size: anti-aliased coverage
// bitmaps of single characters with their placement against the pen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;     // ink's left edge, right of the pen
    int top = 0;      // ink's top edge, above the baseline
    int advance = 0;  // whole pixels
    std::vector<uint8_t> coverage;  // width x height, 0..255, top row first
};

class GlyphRaster {
public:
    // Throws std::runtime_error when the face cannot be opened or sized.
    GlyphRaster(const std::string& fontFile, int pixelSize);
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;

    // Throws std::runtime_error when the face has no glyph for the character.
    GlyphBitmap Render(char32_t character) const;

private:
    struct Library;
    Library* m_FreeType;
    std::string m_File;
};
