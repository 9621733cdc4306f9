/*
 * Owns a FreeType library with one sized face and copies rendered glyphs out of it. The
 * constructor either completes or releases everything before throwing, so Render can rely on an
 * open face.
 */
#include "GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <stdexcept>

struct GlyphRaster::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

GlyphRaster::GlyphRaster(const std::string& fontFile, int pixelSize) : m_FreeType(new Library), m_File(fontFile) {
    if (FT_Init_FreeType(&m_FreeType->library) != 0) {
        delete m_FreeType;
        throw std::runtime_error("FreeType does not start");
    }
    if (FT_New_Face(m_FreeType->library, fontFile.c_str(), 0, &m_FreeType->face) != 0 ||
        FT_Set_Pixel_Sizes(m_FreeType->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        // The destructor does not run when the constructor throws, so cleanup happens here;
        // closing the library also closes a face that opened but could not be sized.
        FT_Done_FreeType(m_FreeType->library);
        delete m_FreeType;
        throw std::runtime_error("cannot open the face " + fontFile);
    }
}

GlyphRaster::~GlyphRaster() {
    // The face belongs to the library and must be closed before it.
    FT_Done_Face(m_FreeType->face);
    FT_Done_FreeType(m_FreeType->library);
    delete m_FreeType;
}

GlyphBitmap GlyphRaster::Render(char32_t character) const {
    FT_Face face = m_FreeType->face;
    FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's answer for an unmapped character; loading it would draw the
    // placeholder glyph.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        throw std::runtime_error(m_File + " has no glyph for " + code);
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.rows > 0 && (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch <= 0))
        throw std::runtime_error(m_File + " renders in an unexpected bitmap layout");
    GlyphBitmap out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType gives the advance in 64ths of a pixel; adding 32 rounds to the nearest, so 865
    // becomes 14.
    out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    // The next Render reuses the slot's bitmap, so the pixels are copied, row by row because the
    // pitch can exceed the width.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    return out;
}
