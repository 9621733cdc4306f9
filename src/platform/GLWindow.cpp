/*
 * Opens an SDL window and, on first demand, builds one OpenGL context that later callers share.
 * The window comes first because it fixes the pixel format the context needs; Context then fills a
 * GLShared record once and afterwards only makes it current again. The destructor marks that
 * record dead, which matters to holders whose shared pointer outlives the window.
 */
#include "platform/GLWindow.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>

namespace platform {

std::unique_ptr<GLWindow> GLWindow::Create(const std::string& title, bool fullScreen, int width, int height,
                                           std::string& error) {
    // The context's pixel format is chosen with the window, so its attributes come first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    // The conditional binds more loosely than |, so the windowed case gets both HIDDEN and
    // RESIZABLE, and full screen gets neither.
    flags |= fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_ShowCursor(SDL_DISABLE);
    return std::unique_ptr<GLWindow>(new GLWindow(window));
}

GLWindow::~GLWindow() {
    // shared_ is still empty when Context was never called or never succeeded; then there is no
    // context to delete.
    if (shared_) {
        // The record may live on in other hands, so the flag falls before the context goes.
        shared_->alive = false;
        SDL_GL_DeleteContext(shared_->context);
    }
    SDL_DestroyWindow(window_);
}

std::shared_ptr<GLShared> GLWindow::Context(std::string& error) {
    if (!shared_) {
        SDL_GLContext context = SDL_GL_CreateContext(window_);
        if (context == nullptr) {
            error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
            return nullptr;
        }
        auto shared = std::make_shared<GLShared>();
        shared->context = context;
        const char* missing = nullptr;
        // SDL makes a new context current as it creates it, which the loading of entry points
        // relies on.
        if (!shared->gl.Load(missing)) {
            error = std::string("OpenGL entry point missing: ") + missing;
            SDL_GL_DeleteContext(context);
            return nullptr;
        }
        // Kept only once every entry point is loaded: after an earlier failure shared_ stays
        // empty, and the next call starts over with a new context.
        shared_ = shared;
    }
    // Runs on every call, since another context may have become current in between. A failure here
    // keeps shared_, so the next call repeats only this step.
    if (SDL_GL_MakeCurrent(window_, shared_->context) != 0) {
        error = std::string("OpenGL context not made current: ") + SDL_GetError();
        return nullptr;
    }
    return shared_;
}

void GLWindow::Show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

bool GLWindow::HasInputFocus() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool GLWindow::IsMinimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

uint32_t GLWindow::Id() const { return SDL_GetWindowID(window_); }

// The rows must follow each other without gaps: the pitch is width * 4 bytes. When no surface can
// be made, the icon stays as it was.
void GLWindow::SetIcon(int width, int height, const uint32_t* argb) {
    // SDL copies the pixels into the window's icon, so the surface only borrows them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

}  // namespace platform
