// The game's window for the OpenGL device: an SDL window made for a 3.3 core context with a
// double-buffered 8-bit colour buffer and no depth or stencil buffer. Windowed it opens hidden
// with a resizable client area of the given size; full screen it covers the desktop at once
// (the display mode is never changed). The system cursor is hidden over it.
#pragma once

#include <SDL2/SDL_video.h>

#include <memory>
#include <string>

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

private:
    explicit GLWindow(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
};

}  // namespace platform
