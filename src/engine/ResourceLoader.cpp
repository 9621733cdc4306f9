#include "engine/ResourceLoader.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/ResourceArchive.h"
#include "platform/Image.h"
#include "platform/IniFile.h"

int g_LoadingLog = 0;

namespace {

HRESULT CantLoad(const std::string& path) {
    AppWindow::ShowErrorMessage("Can't load - " + path);
    return E_FAIL;
}

void LogLoaded(const std::string& path) {
    if (g_LoadingLog) LogText(path + " Loaded   OK\n");
}

// The size probe the picture's description is read into; without a device nothing loads.
bool ProbeDevice() {
    // Only whether the creation worked matters; the 1 by 1 texture is not kept.
    return pd3dDevice && pd3dDevice->CreateTexture(1, 1, ProbeFormat(g_DeviceDepth)) != nullptr;
}

// The picture of a game file, held to what the device's textures take; a block-compressed one
// keeps its blocks until it is known whether the device takes them.
bool ReadImage(const std::string& path, platform::Image& image) {
    if (!ProbeDevice()) return false;
    std::vector<uint8_t> bytes;
    return ReadResource(path, bytes) && platform::DecodeImage(bytes.data(), bytes.size(), path, image,
                                                              pd3dDevice->MaxTextureSize(), platform::DxtPixels::Blocks);
}

// A side x side texture for the picture's blocks as they are, where its blocks leave what lies
// past its edges transparent black (as the texture is cleared) and the device keeps its format so;
// null otherwise.
std::unique_ptr<platform::DeviceTexture> CreateBlockTexture(const platform::Image& image, int side) {
    if (!platform::BlocksClearPastEdges(image)) return nullptr;
    return pd3dDevice->CreateBlockTexture(side, side, image.format);
}

// The blocks that hold that many texels.
int BlocksFor(int texels) { return (texels + 3) / 4; }

// The part of the rectangle that lies on the picture; empty when they do not meet.
Rect Overlap(const Rect& rect, const platform::Image& image) {
    // When the two do not meet, the edges cross: on a picture 64 wide, a rectangle from 70 to 90
    // becomes 70 to 64, which IsEmpty reports as empty.
    return Rect{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, image.width),
                std::min(rect.bottom, image.height)};
}

bool IsEmpty(const Rect& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

// The smallest power of two, at least 2, that holds the larger side: 100 gives 128 and 1 gives 2.
int TextureSide(int largerSide) {
    int side = 2;
    while (side < largerSide) side *= 2;
    return side;
}

}  // namespace

platform::PixelFormat ProbeFormat(int depth) {
    return depth == 16 ? platform::PixelFormat::A4R4G4B4 : platform::PixelFormat::A8R8G8B8;
}

void ReleaseTexture(Texture& texture) { texture.texture.Release(); }

void ReleaseTextureStrip(TextureStrip& strip) {
    // Each handle is released explicitly before the list forgets it.
    for (TextureHandle& tile : strip.tiles) tile.Release();
    strip.tiles.clear();
}

HRESULT ResourceLoader::LoadTexture(Texture& texture, const std::string& path, const Rect* source) {
    platform::Image image;
    if (!ReadImage(path, image)) return CantLoad(path);
    Rect rect = source ? *source : Rect{0, 0, image.width, image.height};
    Rect shown = Overlap(rect, image);
    if (IsEmpty(rect) || IsEmpty(shown)) return CantLoad(path);

    // A rectangle reaching past the picture keeps its size; what lies outside stays transparent.
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    int side = TextureSide(std::max(width, height));
    const bool whole = rect.left == 0 && rect.top == 0 && width == image.width && height == image.height;
    std::unique_ptr<platform::DeviceTexture> made = whole ? CreateBlockTexture(image, side) : nullptr;
    if (made) {
        made->FillBlocks(0, 0, BlocksFor(image.width), BlocksFor(image.height), image.blocks.data());
    } else {
        if (!platform::DecodeKeptBlocks(image)) return CantLoad(path);
        made = pd3dDevice->CreateTexture(side, side, image.format);
        if (!made) return CantLoad(path);
        made->Fill(shown.left - rect.left, shown.top - rect.top, shown.right - shown.left, shown.bottom - shown.top,
                   image.argb.data() + static_cast<size_t>(shown.top) * image.width + shown.left, image.width);
    }

    texture.texture = TextureHandle::Adopt(std::move(made));
    texture.width = width;
    texture.height = height;
    texture.uExtent = static_cast<float>(static_cast<double>(width) / side);
    texture.vExtent = static_cast<float>(static_cast<double>(height) / side);
    texture.rect = Rect{0, 0, width, height};
    LogLoaded(path);
    return S_OK;
}

HRESULT ResourceLoader::LoadTextureStrip(TextureStrip& strip, const std::string& path) {
    platform::Image image;
    if (!ReadImage(path, image)) return CantLoad(path);

    int side = image.width;
    int count = (image.height + side - 1) / side;
    // The first tile tells whether the sheet stays in blocks; its tiles start on rows of blocks
    // only where its width is whole blocks.
    std::unique_ptr<platform::DeviceTexture> first = side % 4 == 0 ? CreateBlockTexture(image, side) : nullptr;
    const bool blocks = first != nullptr;
    if (!blocks && !platform::DecodeKeptBlocks(image)) return CantLoad(path);
    const size_t blockBytes = platform::DxtBlockBytes(image.format);
    std::vector<TextureHandle> tiles;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<platform::DeviceTexture> tile;
        if (i == 0 && first)
            tile = std::move(first);
        else
            tile = blocks ? pd3dDevice->CreateBlockTexture(side, side, image.format)
                          : pd3dDevice->CreateTexture(side, side, image.format);
        if (!tile) {
            for (TextureHandle& made : tiles) made.Release();
            return CantLoad(path);
        }
        int rows = std::min(side, image.height - i * side);
        if (blocks)
            tile->FillBlocks(0, 0, side / 4, BlocksFor(rows),
                             image.blocks.data() + static_cast<size_t>(i) * (side / 4) * (side / 4) * blockBytes);
        else
            tile->Fill(0, 0, side, rows, image.argb.data() + static_cast<size_t>(i) * side * side, side);
        tiles.push_back(TextureHandle::Adopt(std::move(tile)));
    }

    strip.tiles.insert(strip.tiles.end(), tiles.begin(), tiles.end());
    strip.tileWidth = side;
    strip.tileHeight = side;
    LogLoaded(path);
    return S_OK;
}

HRESULT ResourceLoader::LoadAnimation(AnimDesc& anim, const std::string& section, const std::string& prefix,
                                      const std::string& ini) {
    auto fail = [&](const char* suffix) {
        AppWindow::ShowErrorMessage(prefix + suffix + " can't load from - " + ini);
        return E_FAIL;
    };
    auto readInt = [&](const char* suffix, int& field) {
        // -1 marks a missing key, so a value of -1 written in the file is also refused.
        field = platform::IniGetInt(section, prefix + suffix, -1, ini);
        return field != -1;
    };
    auto readDouble = [&](const char* suffix, double& field) {
        // Text that is not a number converts to 0 and is accepted; only -1 counts as missing.
        field = std::strtod(platform::IniGetString(section, prefix + suffix, "-1", ini).c_str(), nullptr);
        return field != -1.0;
    };

    // Reading stops at the first missing key, so one message appears and the later fields keep
    // their old values.
    if (!readInt("_NumFrames", anim.NumFrames)) return fail("_NumFrames");
    if (!readInt("_FramesInLine", anim.FramesInLine)) return fail("_FramesInLine");
    if (!readDouble("_Frame", anim.Frame)) return fail("_Frame");
    if (!readInt("_FrameWidth", anim.FrameWidth)) return fail("_FrameWidth");
    if (!readInt("_FrameHeight", anim.FrameHeight)) return fail("_FrameHeight");
    if (!readDouble("_AnimSpeed", anim.AnimSpeed)) return fail("_AnimSpeed");

    // Values no sheet can be drawn with (they would divide by zero when the frame is placed).
    if (anim.NumFrames < 0) return fail("_NumFrames");
    if (anim.FramesInLine < 1) return fail("_FramesInLine");
    if (anim.FrameWidth < 1) return fail("_FrameWidth");
    if (anim.FrameHeight < 1) return fail("_FrameHeight");
    return S_OK;
}
