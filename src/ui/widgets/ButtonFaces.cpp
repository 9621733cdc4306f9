/*
 * Loads the button pictures on the first request and hands out shared ownership of them. A weak
 * pointer remembers the holder without keeping it alive, so a request made after the last owner
 * has gone loads a fresh set.
 */
#include "ui/widgets/ButtonFaces.h"

int g_ButtonCount = 0;

namespace {

constexpr const char* kTable = "data\\menu\\fonts\\button_font.ufpt";
constexpr const char* kGlow = "data\\menu\\fonts\\button_font_glow.dds";

std::weak_ptr<ButtonFaces> g_SharedFaces;

}  // namespace

ButtonFaces::~ButtonFaces() {
    ReleaseTexture(normal.page);
    ReleaseTexture(disabled.page);
    ReleaseTexture(hover.page);
    ReleaseTexture(pressed.page);
    ReleaseTexture(glow);
}

std::shared_ptr<ButtonFaces> ButtonFaces::Acquire() {
    std::shared_ptr<ButtonFaces> faces = g_SharedFaces.lock();
    if (!faces) {
        faces = std::make_shared<ButtonFaces>();
        faces->normal.Load("data\\menu\\fonts\\button_font.dds", kTable);
        faces->disabled.Load("data\\menu\\fonts\\button_font_dis.dds", kTable);
        faces->hover.Load("data\\menu\\fonts\\button_font_hover.dds", kTable);
        faces->pressed.Load("data\\menu\\fonts\\button_font_pressed.dds", kTable);
        g_SharedFaces = faces;
    }
    // Runs on every request, so a glow that failed is retried without loading the four faces
    // again.
    if (!faces->glowLoaded) faces->glowLoaded = !FAILED(faces->normal.LoadTexture(faces->glow, kGlow));
    return faces;
}
