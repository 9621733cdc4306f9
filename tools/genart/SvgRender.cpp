/*
 * Draws an SVG into straight-alpha pixels with librsvg and Cairo, and writes such pixels out as a
 * PNG. Cairo's surfaces hold premultiplied colour, so rendering divides the alpha out of each
 * pixel on the way to the Picture, and the PNG writer multiplies it back in before handing the
 * surface to Cairo. The library objects sit in unique_ptrs with their own deleters, so the early
 * returns release them too.
 */
#include "SvgRender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Frees the error after copying its text, so the caller's pointer is dead afterwards.
std::string TakeMessage(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

// Cairo keeps colour premultiplied by alpha; the game's files hold straight colour.
uint32_t Unpremultiply(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    // Also keeps the division below from dividing by zero.
    if (a == 0) return 0;
    if (a == 255) return pixel;
    // Adding a / 2 rounds to nearest: at alpha 128 a stored 64 gives (16320 + 64) / 128 = 128. The
    // cap keeps a channel above its alpha from spilling into the next one.
    auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | channel((pixel >> 16) & 0xFF) << 16 | channel((pixel >> 8) & 0xFF) << 8 | channel(pixel & 0xFF);
}

}  // namespace

bool RenderSvg(const std::string& file, const std::string& elementId, Picture& out, std::string& error) {
    GError* gerror = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_file(file.c_str(), &gerror));
    if (!handle) {
        error = TakeMessage(gerror);
        return false;
    }
    double width = 0, height = 0;
    // Refusing sizes below 1 means the rounding below gives at least one pixel each way.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1) {
        error = "the drawing has no width and height in pixels";
        return false;
    }
    const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // Cairo reports a failed creation through the surface's status, not a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "no memory for the pixels";
        return false;
    }
    {
        std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
        // The viewport keeps the unrounded size, so the drawing is not rescaled: one 100.4 wide
        // goes at scale 1 onto 100 pixels.
        const RsvgRectangle viewport{0, 0, width, height};
        std::string id = "#" + elementId;
        bool drawn = elementId.empty()
                         ? rsvg_handle_render_document(handle.get(), context.get(), &viewport, &gerror)
                         : rsvg_handle_render_layer(handle.get(), context.get(), id.c_str(), &viewport, &gerror);
        if (!drawn) {
            error = TakeMessage(gerror);
            return false;
        }
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so they are stepped by the stride and not by 4 * w.
    const int stride = cairo_image_surface_get_stride(surface.get());
    Picture picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + 4 * x, 4);  // native-endian 0xAARRGGBB
            picture.argb[static_cast<size_t>(y) * w + x] = Unpremultiply(pixel);
        }
    }
    out = std::move(picture);
    return true;
}

bool WritePreviewPng(const Picture& picture, const std::string& file) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p = picture.argb[static_cast<size_t>(y) * picture.width + x];
            uint32_t a = p >> 24;
            // Rounds to nearest: 128 at alpha 128 becomes (16384 + 127) / 255 = 64, which
            // Unpremultiply turns back into 128.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            uint32_t q = a << 24 | pre((p >> 16) & 0xFF) << 16 | pre((p >> 8) & 0xFF) << 8 | pre(p & 0xFF);
            std::memcpy(data + static_cast<ptrdiff_t>(y) * stride + 4 * x, &q, 4);
        }
    // Cairo must be told that the pixels were changed directly before it uses the surface again.
    cairo_surface_mark_dirty(surface.get());
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}
