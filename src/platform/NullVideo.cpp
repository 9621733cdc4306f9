/*
 * A video backend that shows nothing and instead records what it is asked to do. The video system
 * makes the window and the API object, the API makes the device, and the device makes textures,
 * vertex buffers and fonts. The system, window, API, device and fonts share one NullVideoControl:
 * its flags decide what fails and what state is reported, and its counters and lists receive the
 * calls. Textures hold real texels, so uploads can be inspected.
 */
#include "platform/NullVideo.h"

#include <algorithm>

#include "platform/Texels.h"

namespace platform {

namespace {

constexpr int kNullMaxTextureSize = 2048;
// ReadBack falls back to these sizes when the scene has no positive width or height.
constexpr int kDefaultSceneWidth = 800;
constexpr int kDefaultSceneHeight = 600;

// Focus and minimised state are read from the control on each call, so a change there takes effect
// at once, without any event.
class NullWindow : public Window {
public:
    explicit NullWindow(std::shared_ptr<NullVideoControl> control) : control_(std::move(control)) {}
    void Show() override { ++control_->windowShows; }
    bool HasInputFocus() const override { return control_->windowHasFocus; }
    bool IsMinimised() const override { return control_->windowMinimised; }
    // SDL gives no real window the id 0, so an InputDevice on this window never matches a
    // focus-lost event; it is released when CheckAcquired sees windowHasFocus false.
    uint32_t Id() const override { return 0; }
    void SetIcon(int width, int height, const uint32_t*) override {
        control_->iconWidth = width;
        control_->iconHeight = height;
    }

private:
    std::shared_ptr<NullVideoControl> control_;
};

// Holds only its size and stride, no vertex data: DrawQuad receives the vertices directly and
// ignores the buffer.
class NullVertexBuffer : public VertexBuffer {
public:
    NullVertexBuffer(int size, int stride) : size_(size), stride_(stride) {}
    int Size() const override { return size_; }
    int Stride() const override { return stride_; }

private:
    int size_;
    int stride_;
};

class NullSystemFont : public SystemFont {
public:
    explicit NullSystemFont(std::shared_ptr<NullVideoControl> control) : control_(std::move(control)) {}
    // Texts gather in call order until the next BeginScene empties the list.
    void DrawText(const std::string& text, int x, int y, uint32_t argb) override {
        control_->texts.push_back({text, x, y, argb});
    }

private:
    std::shared_ptr<NullVideoControl> control_;
};

// Blend, filter and texture persist between calls and are stamped on each recorded draw, so they
// must be set before the DrawQuad they are meant for. BeginScene and Reset leave them as they are.
class NullDevice : public RenderDevice {
public:
    explicit NullDevice(std::shared_ptr<NullVideoControl> control) : control_(std::move(control)) {}

    int MaxTextureSize() const override { return kNullMaxTextureSize; }

    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, PixelFormat format) override {
        // The limit is inclusive and applies to each side: 2048 by 1 is accepted, 2049 by 1 gives
        // null.
        if (width <= 0 || height <= 0 || width > kNullMaxTextureSize || height > kNullMaxTextureSize ||
            format == PixelFormat::Unknown)
            return nullptr;
        return std::make_unique<NullTexture>(width, height, format);
    }

    std::unique_ptr<VertexBuffer> CreateVertexBuffer(int bytes, int stride) override {
        if (control_->failCreateVertexBuffer || bytes <= 0 || stride <= 0) return nullptr;
        return std::make_unique<NullVertexBuffer>(bytes, stride);
    }

    std::unique_ptr<SystemFont> CreateSystemFont() override {
        ++control_->fontsCreated;
        return std::make_unique<NullSystemFont>(control_);
    }

    void InitScene(int width, int height) override {
        ++control_->initSceneCalls;
        control_->sceneWidth = width;
        control_->sceneHeight = height;
    }
    void SetBlend(BlendMode mode) override { blend_ = mode; }
    BlendMode Blend() const override { return blend_; }
    void SetFilter(Filter filter) override { filter_ = filter; }
    Filter CurrentFilter() const override { return filter_; }
    // Only the pointer is kept; the device does not own the texture. Null is allowed.
    void SetTexture(DeviceTexture* texture) override { texture_ = texture; }
    DeviceTexture* Texture() const override { return texture_; }

    void DrawQuad(VertexBuffer&, const SpriteVertex vertices[4]) override {
        ++control_->texturedDraws;
        Record(vertices, true);
    }

    void DrawQuad(VertexBuffer&, const ColorVertex vertices[4]) override {
        ++control_->untexturedDraws;
        SpriteVertex sprite[4];
        // Colour vertices are widened to sprite vertices with the last two fields zero, so both
        // kinds of quad share one record type.
        for (int i = 0; i < 4; ++i) sprite[i] = {vertices[i].x, vertices[i].y, vertices[i].z, vertices[i].color, 0, 0};
        Record(sprite, false);
    }

    void Clear(uint32_t argb) override {
        ++control_->clears;
        control_->lastClearColor = argb;
    }
    // The lists hold one scene at a time. They survive EndScene and Present, so a finished frame
    // can be examined until the next scene begins; the counters keep running.
    void BeginScene() override {
        ++control_->beginScenes;
        control_->draws.clear();
        control_->texts.clear();
    }
    void EndScene() override { ++control_->endScenes; }
    void Present() override { ++control_->presents; }
    std::string TakeNotice() override { return {}; }

    DeviceState TestCooperativeLevel() override { return control_->deviceState; }

    // The parameters are recorded even when the reset fails. A failure leaves the device in
    // NotReset, which TestCooperativeLevel then reports; a success sets it to Ok, whatever it was
    // before.
    bool Reset(const PresentParams& params) override {
        ++control_->resetCalls;
        control_->presentParams = params;
        if (control_->failReset) {
            control_->deviceState = DeviceState::NotReset;
            return false;
        }
        control_->deviceState = DeviceState::Ok;
        return true;
    }

    // Gives an opaque black picture whatever was drawn or cleared. Width and height fall back
    // separately: a scene of 640 by 0 reads back as 640 by 600.
    bool ReadBack(std::vector<uint32_t>& argb, int& width, int& height) override {
        width = control_->sceneWidth > 0 ? control_->sceneWidth : kDefaultSceneWidth;
        height = control_->sceneHeight > 0 ? control_->sceneHeight : kDefaultSceneHeight;
        argb.assign(static_cast<size_t>(width) * height, 0xFF000000u);
        return true;
    }

private:
    // Copies the four vertices, so the caller may reuse its array. An untextured draw is recorded
    // with a null texture even while one is set.
    void Record(const SpriteVertex vertices[4], bool textured) {
        NullDraw draw;
        std::copy(vertices, vertices + 4, draw.vertices);
        draw.textured = textured;
        draw.texture = textured ? texture_ : nullptr;
        draw.blend = blend_;
        draw.filter = filter_;
        control_->draws.push_back(draw);
    }

    std::shared_ptr<NullVideoControl> control_;
    BlendMode blend_ = BlendMode::Normal;
    Filter filter_ = Filter::Point;
    DeviceTexture* texture_ = nullptr;
};

class NullApi : public GraphicsApi {
public:
    explicit NullApi(std::shared_ptr<NullVideoControl> control) : control_(std::move(control)) {}

    bool GetDesktopMode(DisplayMode& mode) override {
        if (control_->failDesktopMode) return false;
        mode = control_->desktopMode;
        return true;
    }

    // Width, height and format must all match one listed mode exactly; an empty list supports
    // nothing.
    bool IsDisplayModeSupported(int width, int height, PixelFormat format) override {
        return std::any_of(control_->displayModes.begin(), control_->displayModes.end(), [&](const DisplayMode& m) {
            return m.width == width && m.height == height && m.format == format;
        });
    }

    std::unique_ptr<RenderDevice> CreateDevice(Window&, const PresentParams& params) override {
        // A refused device leaves the count and the recorded parameters untouched.
        if (control_->failCreateDevice) return nullptr;
        ++control_->devicesCreated;
        control_->presentParams = params;
        return std::make_unique<NullDevice>(control_);
    }

private:
    std::shared_ptr<NullVideoControl> control_;
};

class NullVideoSystem : public VideoSystem {
public:
    explicit NullVideoSystem(std::shared_ptr<NullVideoControl> control) : control_(std::move(control)) {}

    bool LoadLibrary() override { return Step(!control_->failLoadLibrary, "no graphics library"); }

    std::unique_ptr<GraphicsApi> CreateApi() override {
        if (!Step(!control_->failCreateApi, "no graphics object")) return nullptr;
        return std::make_unique<NullApi>(control_);
    }

    std::unique_ptr<Window> CreateMainWindow(const std::string& title, bool fullScreen, int width,
                                             int height) override {
        if (!Step(!control_->failCreateWindow, "no window")) return nullptr;
        ++control_->windowsCreated;
        control_->windowTitle = title;
        control_->windowFullScreen = fullScreen;
        control_->windowWidth = width;
        control_->windowHeight = height;
        return std::make_unique<NullWindow>(control_);
    }

    std::string LastError() const override { return lastError_; }

private:
    // Passes the outcome through and notes the message on failure. A later success does not clear
    // it, so LastError tells the latest failure, not whether the last step worked.
    bool Step(bool succeeds, const char* failure) {
        if (!succeeds) lastError_ = failure;
        return succeeds;
    }

    std::shared_ptr<NullVideoControl> control_;
    std::string lastError_;
};

}  // namespace

// One 32-bit element per texel, row after row, starting at zero. The product is computed as size_t
// so it cannot overflow int.
NullTexture::NullTexture(int width, int height, PixelFormat format)
    : width_(width), height_(height), format_(format), texels_(static_cast<size_t>(width) * height, 0) {}

// Clipping may change the block's position and size, so the code after it uses the block's fields,
// not the arguments. When ClipBlock returns false the texture stays unchanged.
void NullTexture::Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) {
    TexelBlock block{x, y, w, h, argb, pitch};
    if (!ClipBlock(block, width_, height_)) return;
    std::vector<uint32_t> texels = ToTexels(format_, block);
    // The converted texels are packed block.w to a row, while the texture's rows are width_ apart.
    // In a texture 8 wide, a block 4 wide at (2, 3) copies its row 1 from index 4 to index (3 + 1)
    // * 8 + 2 = 34.
    for (int row = 0; row < block.h; ++row)
        std::copy_n(texels.begin() + static_cast<ptrdiff_t>(row) * block.w, block.w,
                    texels_.begin() + static_cast<ptrdiff_t>(block.y + row) * width_ + block.x);
}

// The caller keeps its own reference to the control to set failures and read the records, even
// after the system is gone.
std::unique_ptr<VideoSystem> MakeNullVideoSystem(std::shared_ptr<NullVideoControl> control) {
    return std::make_unique<NullVideoSystem>(std::move(control));
}

}  // namespace platform
