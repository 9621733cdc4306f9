// The graphics device: created for the main window, with the fixed 2D scene state, the two shared
// vertex buffers and the system font. All device state is shared by the whole process, so every
// object of the engine's class chain draws on the same device.
#pragma once

#include <memory>

#include "engine/AppWindow.h"
#include "engine/Result.h"
#include "platform/Graphics.h"

extern std::unique_ptr<platform::GraphicsApi> pD3D;
extern std::unique_ptr<platform::RenderDevice> pd3dDevice;
extern platform::PresentParams g_PresentParams;
extern int g_ScreenWidth;
extern int g_ScreenHeight;
extern int g_DeviceDepth;
extern std::unique_ptr<platform::VertexBuffer> pSpriteVB;    // four sprite vertices, 96 bytes
extern std::unique_ptr<platform::VertexBuffer> pViewportVB;  // four untextured vertices, 64 bytes
extern std::unique_ptr<platform::SystemFont> pSystemFont;

class GraphicsDevice : public AppWindow {
public:
    HRESULT InitD3D(int width, int height, int depth, int vsync);
    // Re-creates the device, its buffers and the font with another depth or vsync.
    HRESULT ReInitD3D(int width, int height, int depth, int vsync);
    void Cleanup();
    // 1 when the caller must skip this frame (no device, device lost, or device just reset).
    int TestDevice();
    bool IsDisplayModeSupported(int width, int height, platform::PixelFormat format);
    void InitScene(int width, int height);
    HRESULT CreateVB();
    void CreateSystemFont();

private:
    // Both set-up sequences share the steps after the graphics object exists.
    HRESULT CreateDeviceObjects(const char* step, int width, int height, int depth, int vsync, bool logCaps);

    bool m_EntryPointFound = false;  // set by InitD3D; the re-creation reuses the library it loaded
};

extern GraphicsDevice g_GraphicsDevice;
