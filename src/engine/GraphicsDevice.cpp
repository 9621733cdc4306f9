/*
 * Brings up the graphics API, the device and the objects made from it, and takes them down again.
 * InitD3D and ReInitD3D differ in how they obtain the API, then share CreateDeviceObjects, which
 * needs the main window to exist already. The results live in globals that drawing code can use
 * directly, along with the present parameters and screen size, which TestDevice reuses to recover
 * the device. Cleanup releases everything in dependency order, and ReInitD3D runs it first.
 */
#include "engine/GraphicsDevice.h"

#include "engine/Log.h"

#ifndef QM_GRAPHICS_HELP_ADDRESS
// A build may define this beforehand; the text ends the message shown when the graphics library
// does not load.
#define QM_GRAPHICS_HELP_ADDRESS ""
#endif

// Globals of one source file are destroyed in reverse order, so at exit the font and buffers go
// before the device, and the device before the API.
std::unique_ptr<platform::GraphicsApi> pD3D;
std::unique_ptr<platform::RenderDevice> pd3dDevice;
platform::PresentParams g_PresentParams;
int g_ScreenWidth = 0;
int g_ScreenHeight = 0;
int g_DeviceDepth = 0;
std::unique_ptr<platform::VertexBuffer> pSpriteVB;
std::unique_ptr<platform::VertexBuffer> pViewportVB;
std::unique_ptr<platform::SystemFont> pSystemFont;

GraphicsDevice g_GraphicsDevice;

namespace {

constexpr const char* kRule = "-----------------------------------------------\n";

void LogHeader(const char* title) {
    LogWrite("\n%s%s\n%s", kRule, title, kRule);
}

// TestDevice needs this size later to set the scene up again after a reset.
void KeepScreen(int width, int height, int depth) {
    g_ScreenWidth = width;
    g_ScreenHeight = height;
    g_DeviceDepth = depth;
}

// A depth other than 16 or 32 gives Unknown, which makes CreateDeviceObjects refuse a full-screen
// device.
platform::PixelFormat FullScreenFormat(int depth) {
    switch (depth) {
        case 16: return platform::PixelFormat::R5G6B5;
        case 32: return platform::PixelFormat::X8R8G8B8;
        default: return platform::PixelFormat::Unknown;
    }
}

}  // namespace

HRESULT GraphicsDevice::InitD3D(int width, int height, int depth, int vsync) {
    KeepScreen(width, height, depth);
    LogHeader("InitD3D");

    platform::VideoSystem& video = platform::Video();
    if (!video.LoadLibrary()) {
        LogWrite("InitD3D -> ERROR_NODIRECTX8\n");
        ShowErrorMessage(std::string("ERROR_NODIRECTX8\nGame requires DirectX 8 or better installed.\n"
                                     "Please, update DirectX version from:\n") +
                         QM_GRAPHICS_HELP_ADDRESS);
        return E_FAIL;
    }
    LogWrite("DirectX 8 or better installed\n\n");

    // Records that the library loaded, so ReInitD3D can create the API without loading it again;
    // while this is unset, ReInitD3D fails.
    m_EntryPointFound = true;
    pD3D = video.CreateApi();
    if (!pD3D) {
        LogWrite("InitD3D -> ERROR_NODIRECT3D\n");
        ShowErrorMessage("ERROR_NODIRECT3D");
        return E_FAIL;
    }
    LogWrite("InitD3D -> Direct3DCreate8   OK\n");
    return CreateDeviceObjects("InitD3D", width, height, depth, vsync, true);
}

HRESULT GraphicsDevice::ReInitD3D(int width, int height, int depth, int vsync) {
    // The old device and its objects must go before their API object is replaced below.
    Cleanup();
    KeepScreen(width, height, depth);
    LogHeader("ReInitD3D");

    pD3D = m_EntryPointFound ? platform::Video().CreateApi() : nullptr;
    if (!pD3D) {
        LogWrite("ReInitD3D -> ERROR_NODIRECT3D\n");
        ShowErrorMessage("ERROR_NODIRECT3D");
        return E_FAIL;
    }
    LogWrite("\nReInitD3D -> Direct3DCreate8   OK\n");
    return CreateDeviceObjects("ReInitD3D", width, height, depth, vsync, false);
}

HRESULT GraphicsDevice::CreateDeviceObjects(const char* step, int width, int height, int depth, int vsync,
                                            bool logCaps) {
    // Starting from defaults keeps full-screen settings from an earlier call out of a windowed
    // setup, which sets neither the back buffer's size nor its count.
    g_PresentParams = platform::PresentParams{};
    platform::DisplayMode desktop;
    // The desktop mode is queried in both cases though only a window uses its format, so a failure
    // here also stops a full-screen start. It is logged without a message box.
    if (!pD3D->GetDesktopMode(desktop)) {
        LogWrite("%s -> ERROR_DISPLAYMODE: %s\n", step, platform::Video().LastError().c_str());
        return E_FAIL;
    }

    g_PresentParams.waitForRetrace = vsync != 0;
    if (g_FullScreen) {
        g_PresentParams.backBufferWidth = width;
        g_PresentParams.backBufferHeight = height;
        g_PresentParams.backBufferFormat = FullScreenFormat(depth);
        g_PresentParams.backBufferCount = 1;
        g_PresentParams.windowed = false;
        LogWrite("%s -> Windowed = FALSE\n", step);
        LogWrite("%s -> Screen Width = %d\n", step, width);
        LogWrite("%s -> Screen Height = %d\n", step, height);
        LogWrite("%s -> Depth = %d\n", step, depth);
        LogWrite("%s -> VSync = %d\n", step, vsync);
        LogWrite("%s -> BackBufferFormat =  %d\n\n", step, static_cast<int>(g_PresentParams.backBufferFormat));
    } else {
        g_PresentParams.backBufferFormat = desktop.format;
        g_PresentParams.windowed = true;
        LogWrite("%s -> Windowed = TRUE\n", step);
        LogWrite("%s -> BackBufferFormat =  %d\n", step, static_cast<int>(g_PresentParams.backBufferFormat));
    }

    // A full-screen back buffer needs a format; a window takes whatever the desktop has.
    bool haveFormat = g_PresentParams.windowed || g_PresentParams.backBufferFormat != platform::PixelFormat::Unknown;
    // No device is attempted without a window or a usable format; both cases end in the same error
    // as a failed creation.
    pd3dDevice = (g_hWnd && haveFormat)
                     ? pD3D->CreateDevice(*g_hWnd, g_PresentParams)
                     : nullptr;
    if (!pd3dDevice) {
        LogWrite("%s -> ERROR_NOD3DDEVICE\n", step);
        ShowErrorMessage("ERROR_NOD3DDEVICE");
        return E_FAIL;
    }
    LogWrite("%s -> pD3D-> CreateDevice   OK\n\n", step);

    // Only InitD3D asks for this, so the capabilities are not logged again on each re-creation.
    if (logCaps) {
        int maxSize = pd3dDevice->MaxTextureSize();
        LogWrite("Device capabilities:\n");
        LogWrite("MaxTextureSize: %d x %d\n", maxSize, maxSize);
        LogWrite("MaxTextureAspectRatio: %d\n\n", maxSize);
    }

    InitScene(width, height);
    LogWrite("%s -> InitScene   OK\n", step);

    // On failure the device stays in place without its full set of buffers, a state TestDevice
    // recognises and answers with 1.
    if (FAILED(CreateVB())) {
        LogWrite("%s -> ERROR_CANTCREATEVB\n", step);
        ShowErrorMessage("ERROR_CANTCREATEVB");
        return E_FAIL;
    }
    LogWrite("%s -> CreateVB   OK\n", step);

    CreateSystemFont();
    LogWrite("%s -> CreateSystemFont   OK\n\n", step);
    return S_OK;
}

void GraphicsDevice::Cleanup() {
    // Without a device nothing is released, not even an API object left by a failed creation;
    // ReInitD3D replaces that one itself.
    if (!pd3dDevice) return;
    LogHeader("Cleanup");
    // Objects that were never created are skipped without a log line, so the log lists just what
    // was released.
    auto release = [](auto& object, const char* line) {
        if (!object) return;
        object.reset();
        LogWrite("%s", line);
    };
    // The font and the buffers were made by the device, and the device by the API object, so they
    // are released in that order.
    release(pSystemFont, "pSystemFont -> Release\n");
    release(pSpriteVB, "pSpriteVB -> Release\n");
    release(pViewportVB, "pViewportVB -> Release\n");
    release(pd3dDevice, "pd3dDevice -> Release\n");
    release(pD3D, "pD3D -> Release\n");
}

// The answer is 0 when the device can draw now and 1 when it cannot.
int GraphicsDevice::TestDevice() {
    // A device left without its buffers by a failed re-creation cannot draw either.
    if (!pd3dDevice || !pSpriteVB || !pViewportVB) return 1;
    switch (pd3dDevice->TestCooperativeLevel()) {
        case platform::DeviceState::Ok: return 0;
        case platform::DeviceState::Lost: return 1;
        // The device can be recovered now, so control leaves the switch for the reset below.
        case platform::DeviceState::NotReset: break;
    }
    // The reset reuses the stored parameters, so the mode stays the one chosen at creation.
    pd3dDevice->Reset(g_PresentParams);
    InitScene(g_ScreenWidth, g_ScreenHeight);
    // The font is rebuilt only if there was one, and the old object is released before its
    // successor is made. The vertex buffers are kept.
    if (pSystemFont) {
        pSystemFont.reset();
        CreateSystemFont();
    }
    // The answer is still 1 after a reset; a later call returns 0 once the device reports Ok.
    return 1;
}

bool GraphicsDevice::IsDisplayModeSupported(int width, int height, platform::PixelFormat format) {
    // Before the API object exists, every mode counts as unsupported.
    return pD3D && pD3D->IsDisplayModeSupported(width, height, format);
}

void GraphicsDevice::InitScene(int width, int height) {
    if (pd3dDevice) pd3dDevice->InitScene(width, height);
}

HRESULT GraphicsDevice::CreateVB() {
    // Each buffer has room for four vertices, enough for one quad at a time.
    pSpriteVB = pd3dDevice->CreateVertexBuffer(4 * sizeof(platform::SpriteVertex), sizeof(platform::SpriteVertex));
    if (!pSpriteVB) return E_FAIL;
    pViewportVB = pd3dDevice->CreateVertexBuffer(4 * sizeof(platform::ColorVertex), sizeof(platform::ColorVertex));
    if (!pViewportVB) return E_FAIL;
    return S_OK;
}

void GraphicsDevice::CreateSystemFont() { pSystemFont = pd3dDevice->CreateSystemFont(); }
