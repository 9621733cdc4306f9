// JPEG through libjpeg, from memory: colour images come out as R, G, B (opaque), grey ones as
// grey; CMYK is refused. The declared size is held to the textures before anything is made room
// for, and the pixels are stored as their rows are decoded. The library's fatal errors long-jump
// back here instead of ending the program, and the first warning about damaged data ends the
// decode as a failure. The functions that set the jump point keep no C++ objects of their own.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <new>

#include "platform/ImageFormats.h"

namespace platform {

namespace {

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    int warnings;
};

void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0) ++reinterpret_cast<JpegErrors*>(info->err)->warnings;
}

void OnJpegOutput(j_common_ptr) {}

bool Create(jpeg_decompress_struct* info, JpegErrors* errors) {
    if (setjmp(errors->jump)) return false;
    jpeg_create_decompress(info);
    return true;
}

bool ReadHeader(jpeg_decompress_struct* info, JpegErrors* errors, const uint8_t* data, size_t size,
                int maxTextureSide) {
    if (setjmp(errors->jump)) return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    if (!FitsTextures(info->image_width, info->image_height, maxTextureSide)) return false;
    if (info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK) return false;
    info->out_color_space = info->num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    return errors->warnings == 0;
}

bool ReadScanlines(jpeg_decompress_struct* info, JpegErrors* errors, uint8_t* row, Image* image) {
    if (setjmp(errors->jump)) return false;
    jpeg_start_decompress(info);
    const JDIMENSION width = info->output_width;
    const int components = info->output_components;
    if (width != static_cast<JDIMENSION>(image->width) || info->output_height != static_cast<JDIMENSION>(image->height) ||
        components != (info->out_color_space == JCS_GRAYSCALE ? 1 : 3))
        return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(info, rows, 1) != 1 || errors->warnings != 0) return false;
        try {
            for (JDIMENSION x = 0; x < width; ++x) {
                const uint8_t* p = row + x * components;
                image->argb.push_back(components == 1 ? MakeArgb(255, p[0], p[0], p[0])
                                                      : MakeArgb(255, p[0], p[1], p[2]));
            }
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    return true;
}

bool Decode(jpeg_decompress_struct& info, JpegErrors& errors, const uint8_t* data, size_t size, int maxTextureSide,
            Image& image) {
    if (!ReadHeader(&info, &errors, data, size, maxTextureSide)) return false;
    const bool grey = info.out_color_space == JCS_GRAYSCALE;
    if (!SizeImage(image, info.image_width, info.image_height, grey ? PixelFormat::L8 : PixelFormat::X8R8G8B8))
        return false;
    std::vector<uint8_t> row;
    try {
        row.resize(size_t{info.image_width} * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return ReadScanlines(&info, &errors, row.data(), &image);
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, int maxTextureSide, Image& out) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    errors.manager.output_message = OnJpegOutput;
    errors.warnings = 0;
    if (!Create(&info, &errors)) return false;
    Image image;
    const bool ok = Decode(info, errors, data, size, maxTextureSide, image);
    jpeg_destroy_decompress(&info);
    if (ok) out = std::move(image);
    return ok;
}

}  // namespace platform
