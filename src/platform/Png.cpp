/*
 * Repacks the ARGB words into the byte order PNG uses and writes them through libpng. WritePng
 * builds and owns the buffers and the file, and WriteRows only borrows them, so a libpng error
 * that jumps out of the writing skips no destructor.
 */
#include <png.h>

#include <algorithm>
#include <cstdio>

#include "platform/Graphics.h"

namespace platform {

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// libpng reports errors by a long jump back here; nothing with a destructor lives in this frame.
bool WriteRows(FILE* file, png_bytepp rows, int width, int height, int colorType) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp answers 0 at first; an error in a later libpng call returns here with another value
    // and takes the same clean-up.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<uint32_t>& argb, int width, int height) {
    // The exact count matters because the row pointers below are computed from width and height
    // alone.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * height) return false;

    // An opaque picture is written as R, G, B; any other as R, G, B, A.
    bool opaque = std::all_of(argb.begin(), argb.end(), [](uint32_t word) { return word >> 24 == 0xFF; });
    const size_t channels = opaque ? 3 : 4;
    std::vector<png_byte> pixels;
    pixels.reserve(argb.size() * channels);
    for (uint32_t word : argb) {
        // The casts keep the low 8 bits: 0xFF204060 gives 20, 40, 60 in hexadecimal.
        pixels.push_back(static_cast<png_byte>(word >> 16));
        pixels.push_back(static_cast<png_byte>(word >> 8));
        pixels.push_back(static_cast<png_byte>(word));
        if (!opaque) pixels.push_back(static_cast<png_byte>(word >> 24));
    }
    std::vector<png_bytep> rows(height);
    // Taken once pixels has stopped growing, as growth could move the bytes. In an opaque picture
    // 2 wide, row 1 starts at byte 1 * 2 * 3 = 6.
    for (int y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * width * channels;

    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    bool written = WriteRows(file.get(), rows.data(), width, height,
                             opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA);
    // The flush makes errors in writing out buffered bytes show in the result, since FileCloser
    // drops what fclose returns.
    return written && std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
}

}  // namespace platform
