// The video system of the game: SDL2's video subsystem with the OpenGL library it loads.
#include <SDL2/SDL.h>
#include <malloc.h>

#include <cstdlib>

#include "platform/GLDevice.h"
#include "platform/GLWindow.h"
#include "platform/Graphics.h"

namespace platform {

namespace {

// OpenGL drivers take scene memory for every draw call and free it all once a frame; a software
// rasteriser takes a fresh 64 KiB block at each change of texture. Once that freed memory lies at
// the top of the heap, the C library hands it back to the kernel at the end of every frame, and the
// next frame faults it in again page by page, zeroing each one: about 0.1 ms of the drawing thread
// per draw call, depending on what happened to lie above it in the heap before. Up to this much
// freed heap stays with the program instead.
constexpr int kKeptFreeHeap = 64 * 1024 * 1024;

// Mesa's software rasteriser (llvmpipe) draws on as many threads as the machine has cores unless
// LP_NUM_THREADS says otherwise, and wakes them all for every frame: at 60 frames a second that
// costs far more CPU than the drawing they share, and one thread draws a frame of the game in a
// few milliseconds. The driver reads the variable when SDL first sets up OpenGL (with the window
// or the library, whichever comes first). Where the player has set it, it stays as set; other
// drivers ignore it.
constexpr const char* kRasteriserThreads = "1";

PixelFormat DesktopFormat(Uint32 format) {
    if (format == SDL_PIXELFORMAT_RGB565) return PixelFormat::R5G6B5;
    if (format == SDL_PIXELFORMAT_RGB555) return PixelFormat::X1R5G5B5;
    int bits = SDL_BITSPERPIXEL(format);
    if (bits == 24 || bits == 32) return PixelFormat::X8R8G8B8;
    return PixelFormat::Unknown;
}

class GLApi : public GraphicsApi {
public:
    explicit GLApi(std::shared_ptr<std::string> lastError) : lastError_(std::move(lastError)) {}

    bool GetDesktopMode(DisplayMode& mode) override {
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
            *lastError_ = std::string("desktop display mode not readable: ") + SDL_GetError();
            return false;
        }
        mode = {desktop.w, desktop.h, DesktopFormat(desktop.format)};
        return true;
    }

    // The display mode is never switched: the game's 800 x 600 picture is scaled onto the desktop,
    // so a 32- or 16-bit mode of that size is there whenever the desktop is at least as large.
    bool IsDisplayModeSupported(int width, int height, PixelFormat format) override {
        DisplayMode desktop;
        if (format != PixelFormat::X8R8G8B8 && format != PixelFormat::R5G6B5) return false;
        return GetDesktopMode(desktop) && desktop.width >= width && desktop.height >= height;
    }

    std::unique_ptr<RenderDevice> CreateDevice(Window& window, const PresentParams& params) override {
        auto* glWindow = dynamic_cast<GLWindow*>(&window);
        if (glWindow == nullptr) {
            *lastError_ = "no OpenGL window for the device";
            return nullptr;
        }
        return GLDevice::Create(*glWindow, params, *lastError_);
    }

private:
    std::shared_ptr<std::string> lastError_;
};

class GLVideoSystem : public VideoSystem {
public:
    GLVideoSystem() { setenv("LP_NUM_THREADS", kRasteriserThreads, 0); }
    ~GLVideoSystem() override {
        if (!loaded_) return;
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool LoadLibrary() override {
        if (loaded_) return true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *lastError_ = std::string("no video: ") + SDL_GetError();
            return false;
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            *lastError_ = std::string("no OpenGL library: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
        loaded_ = true;
        return true;
    }

    std::unique_ptr<GraphicsApi> CreateApi() override {
        if (!loaded_ || SDL_GL_GetProcAddress("glGetString") == nullptr) {
            *lastError_ = "no OpenGL entry points";
            return nullptr;
        }
        return std::make_unique<GLApi>(lastError_);
    }

    std::unique_ptr<Window> CreateMainWindow(const std::string& title, bool fullScreen, int width,
                                             int height) override {
        return GLWindow::Create(title, fullScreen, width, height, *lastError_);
    }

    std::string LastError() const override { return *lastError_; }

private:
    bool loaded_ = false;
    std::shared_ptr<std::string> lastError_ = std::make_shared<std::string>();
};

}  // namespace

std::unique_ptr<VideoSystem> MakeOpenGLVideoSystem() { return std::make_unique<GLVideoSystem>(); }

}  // namespace platform
