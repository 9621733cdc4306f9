// The game's window for the OpenGL device: an SDL window made for a 3.3 core context with a
// double-buffered 8-bit colour buffer and no depth or stencil buffer. Windowed it opens hidden
// with a resizable client area of the given size; full screen it covers the desktop at once
// (the display mode is never changed). The system cursor is hidden over it. The window owns the
// OpenGL context: every device made for it draws in the same one.
#pragma once

#include <SDL2/SDL_video.h>

#include <memory>
#include <string>

#include "platform/GLShared.h"
#include "platform/Graphics.h"

namespace platform {

class GLWindow : public Window {
public:
    // Null with the reason in `error` when SDL makes no window.
    static std::unique_ptr<GLWindow> Create(const std::string& title, bool fullScreen, int width, int height,
                                            std::string& error);
    ~GLWindow() override;

    void Show() override;
    bool HasInputFocus() const override;
    bool IsMinimised() const override;
    uint32_t Id() const override;
    void SetIcon(int width, int height, const uint32_t* argb) override;

    // The window's context, made current (created with its entry points on the first call);
    // null with the reason in `error` when there is none.
    std::shared_ptr<GLShared> Context(std::string& error);
    SDL_Window* SdlWindow() const { return window_; }

private:
    explicit GLWindow(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
    std::shared_ptr<GLShared> shared_;
};

}  // namespace platform
