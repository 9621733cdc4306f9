// PNG through libpng, from memory. Every colour type and depth is expanded to 8-bit R, G, B, A
// (palettes, grey and transparency chunks included); no gamma is applied, so the stored values
// come through. Before the pixels are made room for, the declared size is held to the textures
// and to what the file's bytes can inflate to. libpng reports errors by a long jump: the functions
// that set the jump point keep no C++ objects of their own, and the buffers live in the caller's
// frame.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "platform/ImageFormats.h"

namespace platform {

namespace {

struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t position;
};

// Deflate makes at most 1032 bytes of every byte it reads.
constexpr uint64_t kMaxInflation = 1032;

struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    PixelFormat format = PixelFormat::Unknown;
};

void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromSource(png_structp png, png_bytep target, size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->position) png_error(png, "truncated");
    std::memcpy(target, source->data + source->position, length);
    source->position += length;
}

PixelFormat StoredFormat(int colourType, bool transparency) {
    if (transparency || (colourType & PNG_COLOR_MASK_ALPHA)) return PixelFormat::A8R8G8B8;
    if (colourType == PNG_COLOR_TYPE_GRAY) return PixelFormat::L8;
    if (colourType == PNG_COLOR_TYPE_PALETTE) return PixelFormat::X8R8G8B8;
    return PixelFormat::R8G8B8;
}

bool ReadHeader(png_structp png, png_infop info, PngSource* source, int maxTextureSide, PngHeader* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadFromSource);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    const uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const uint64_t storedBytes =
        uint64_t{width} * height * png_get_bit_depth(png, info) * png_get_channels(png, info) / 8;
    if (!FitsTextures(width, height, maxTextureSide) || storedBytes / kMaxInflation > source->size) return false;
    const int colourType = png_get_color_type(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->format = StoredFormat(colourType, transparency);
    return png_get_rowbytes(png, info) == size_t{header->width} * 4;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

bool Decode(png_structp png, png_infop info, PngSource& source, int maxTextureSide, Image& image) {
    PngHeader header;
    if (!ReadHeader(png, info, &source, maxTextureSide, &header)) return false;
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
    try {
        rgba.resize(size_t{header.width} * header.height * 4);
        rows.resize(header.height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (uint32_t y = 0; y < header.height; ++y) rows[y] = rgba.data() + size_t{y} * header.width * 4;
    if (!ReadRows(png, rows.data()) || !StartImage(image, header.width, header.height, header.format))
        return false;
    for (size_t i = 0; i < image.argb.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        image.argb[i] = MakeArgb(p[3], p[0], p[1], p[2]);
    }
    return true;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, int maxTextureSide, Image& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{data, size, 0};
    Image image;
    const bool ok = info != nullptr && Decode(png, info, source, maxTextureSide, image);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (ok) out = std::move(image);
    return ok;
}

}  // namespace platform
