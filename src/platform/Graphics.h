// The drawing services the game expects of its graphics device: a window, a device with a
// back buffer in the game's 800 x 600 scene space, textures, two blend pairs, alpha test, point or
// bilinear filtering, four-vertex quads, clear, present, loss and reset, and a small system font.
// Two implementations stand behind these interfaces: OpenGL 3.3 core through SDL2 for the game,
// and a null device (no window, draws dropped, every state kept) for unit tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Pixel formats, numbered as the game's log prints them.
enum class PixelFormat : int {
    Unknown = 0,
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    L8 = 50,
    DXT1 = 0x31545844,
    DXT3 = 0x33545844,
    DXT5 = 0x35545844,
};

// True for the formats whose texels keep at most 16 bits of colour.
bool IsSixteenBitFormat(PixelFormat format);

struct DisplayMode {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Unknown;
};

// What the device is created with (the game keeps one record for resets).
struct PresentParams {
    int backBufferWidth = 0;   // 0 when windowed: the window's drawable size
    int backBufferHeight = 0;
    PixelFormat backBufferFormat = PixelFormat::Unknown;
    int backBufferCount = 0;
    bool windowed = true;
    bool waitForRetrace = false;  // full screen: the default presentation interval
};

// One vertex of a textured quad: position, ARGB colour, texture coordinates (24 bytes).
struct SpriteVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(SpriteVertex) == 24);

// One vertex of an untextured quad: position and ARGB colour (16 bytes).
struct ColorVertex {
    float x, y, z;
    uint32_t color;
};
static_assert(sizeof(ColorVertex) == 16);

enum class BlendMode {
    Normal,  // source alpha, inverse source alpha
    Glow,    // destination colour, source alpha
};

enum class Filter { Point, Bilinear };

// Answer of the once-per-frame device test.
enum class DeviceState { Ok, Lost, NotReset };

// A square (or any size) texture on the device. Texels are handed over as 32-bit ARGB words;
// the texture keeps the precision of its own format.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual PixelFormat Format() const = 0;
    // Copies a w x h block of ARGB words (pitch in words) to (x, y) of the texture.
    // Blocks that reach outside the texture are clipped. A texture kept in blocks ignores it.
    virtual void Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) = 0;
    // Of a texture made by CreateBlockTexture: copies `across` x `down` 4 x 4 blocks of its format
    // (a row of blocks after another) to the texels from (x, y) on, both multiples of 4. Blocks
    // that reach outside the texture are cut. Other textures ignore it.
    virtual void FillBlocks(int /*x*/, int /*y*/, int /*across*/, int /*down*/, const uint8_t* /*blocks*/) {}
};

// A vertex buffer of a fixed size and stride, refilled for every draw.
class VertexBuffer {
public:
    virtual ~VertexBuffer() = default;
    virtual int Size() const = 0;
    virtual int Stride() const = 0;
};

// The small bitmap font for the frame-rate text and debug overlays.
class SystemFont {
public:
    virtual ~SystemFont() = default;
    // Draws the text with its top-left corner at the screen pixel (x, y); "\n" starts a new line.
    virtual void DrawText(const std::string& text, int x, int y, uint32_t argb) = 0;
};

// The device: what the game draws through.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int MaxTextureSize() const = 0;

    // Creates a texture of the given size and format, cleared to transparent black; null on failure.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, PixelFormat format) = 0;
    // The same for a block-compressed format (DXT1, DXT3, DXT5), kept in its blocks and filled
    // with FillBlocks; sides are multiples of 4. Null where the device does not keep the format
    // so (the picture is then decoded and made with CreateTexture), or on failure.
    virtual std::unique_ptr<DeviceTexture> CreateBlockTexture(int /*width*/, int /*height*/, PixelFormat /*format*/) {
        return nullptr;
    }
    // Null on failure.
    virtual std::unique_ptr<VertexBuffer> CreateVertexBuffer(int bytes, int stride) = 0;
    virtual std::unique_ptr<SystemFont> CreateSystemFont() = 0;

    // Scene state. Projection maps scene space (origin at the centre, y up, one unit a pixel)
    // onto the back buffer; the scene state also holds blending on, alpha test (alpha > 0) and
    // texture colour times vertex colour.
    virtual void InitScene(int width, int height) = 0;
    virtual void SetBlend(BlendMode mode) = 0;
    virtual BlendMode Blend() const = 0;
    virtual void SetFilter(Filter filter) = 0;
    virtual Filter CurrentFilter() const = 0;
    virtual void SetTexture(DeviceTexture* texture) = 0;  // null: untextured
    virtual DeviceTexture* Texture() const = 0;

    // Draws a triangle fan of four vertices through the given buffer.
    virtual void DrawQuad(VertexBuffer& buffer, const SpriteVertex vertices[4]) = 0;
    virtual void DrawQuad(VertexBuffer& buffer, const ColorVertex vertices[4]) = 0;

    virtual void Clear(uint32_t argb) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    // Shows the back buffer. With waitForRetrace, at the display's refresh: where the present
    // itself does not wait, the device paces the presents to the refresh rate.
    virtual void Present() = 0;
    // A line for the log about how the device presents (why it paces them), handed out once;
    // empty when there is nothing new to say.
    virtual std::string TakeNotice() = 0;

    virtual DeviceState TestCooperativeLevel() = 0;
    virtual bool Reset(const PresentParams& params) = 0;

    // The back buffer as ARGB words, top row first (width x height of the scene).
    virtual bool ReadBack(std::vector<uint32_t>& argb, int& width, int& height) = 0;
};

// The window the game draws into.
class Window {
public:
    virtual ~Window() = default;
    virtual void Show() = 0;
    virtual bool HasInputFocus() const = 0;
    virtual bool IsMinimised() const = 0;
    // The SDL window id, 0 for a window without SDL.
    virtual uint32_t Id() const = 0;
    // The icon the desktop shows for the window: width x height words 0xAARRGGBB, top row first.
    virtual void SetIcon(int width, int height, const uint32_t* argb) = 0;
};

// The graphics object the device is made from.
class GraphicsApi {
public:
    virtual ~GraphicsApi() = default;
    virtual bool GetDesktopMode(DisplayMode& mode) = 0;
    virtual bool IsDisplayModeSupported(int width, int height, PixelFormat format) = 0;
    // Null when no device can be made.
    virtual std::unique_ptr<RenderDevice> CreateDevice(Window& window, const PresentParams& params) = 0;
};

// The video system: the stand-in for the graphics library loaded at run time.
class VideoSystem {
public:
    virtual ~VideoSystem() = default;
    // Loads the graphics library; false when there is none.
    virtual bool LoadLibrary() = 0;
    // The entry point of the library: the graphics object, or null.
    virtual std::unique_ptr<GraphicsApi> CreateApi() = 0;
    // Creates the program's window: an 800 x 600 window, or a full-screen one.
    virtual std::unique_ptr<Window> CreateMainWindow(const std::string& title, bool fullScreen, int width,
                                                     int height) = 0;
    virtual std::string LastError() const = 0;
};

// The video system in use: OpenGL through SDL2 unless a test installed another one.
VideoSystem& Video();
void SetVideoSystem(std::unique_ptr<VideoSystem> video);
std::unique_ptr<VideoSystem> MakeOpenGLVideoSystem();

// Writes ARGB words (top row first) to a PNG file; false on failure.
bool WritePng(const std::string& path, const std::vector<uint32_t>& argb, int width, int height);

}  // namespace platform
