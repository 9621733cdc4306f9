// BMP: the 14-byte file header ("BM", the offset of the pixels at 10), an information header of
// 40 bytes or more, the palette, then uncompressed rows of 8-bit palette indices, 24-bit B, G, R or
// 32-bit B, G, R and an unused byte (opaque). Rows are padded to four bytes and run bottom-up
// unless the height is negative.
#include "platform/ImageFormats.h"

namespace platform {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kMinInfoSize = 40;
constexpr uint32_t kUncompressed = 0;

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Image& out) {
    if (size < kFileHeaderSize + kMinInfoSize) return false;
    const uint32_t pixelOffset = ReadLe32(data + 10);
    const uint32_t infoSize = ReadLe32(data + 14);
    const int64_t width = static_cast<int32_t>(ReadLe32(data + 18));
    const int64_t storedHeight = static_cast<int32_t>(ReadLe32(data + 22));
    const uint16_t bits = ReadLe16(data + 28);
    const uint32_t compression = ReadLe32(data + 30);
    const uint32_t coloursUsed = ReadLe32(data + 46);
    if (infoSize < kMinInfoSize || infoSize > size - kFileHeaderSize) return false;
    if (compression != kUncompressed || (bits != 8 && bits != 24 && bits != 32)) return false;
    const bool topDown = storedHeight < 0;
    const int64_t height = topDown ? -storedHeight : storedHeight;
    if (!ImageSizeAllowed(width, height)) return false;

    const uint8_t* palette = data + kFileHeaderSize + infoSize;
    size_t paletteSize = 0;
    if (bits == 8) {
        paletteSize = coloursUsed == 0 ? 256 : coloursUsed;
        if (paletteSize > 256 || paletteSize * 4 > size - kFileHeaderSize - infoSize) return false;
    }

    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    const size_t lastRow = (static_cast<size_t>(width) * bits + 7) / 8;
    if (pixelOffset > size || stride * (height - 1) + lastRow > size - pixelOffset) return false;

    Image image;
    const PixelFormat format = bits == 24 ? PixelFormat::R8G8B8 : PixelFormat::X8R8G8B8;
    if (!StartImage(image, width, height, format)) return false;
    const size_t bytesPerPixel = bits / 8;
    for (int64_t y = 0; y < height; ++y) {
        const uint8_t* row = data + pixelOffset + stride * (topDown ? y : height - 1 - y);
        uint32_t* target = image.argb.data() + y * width;
        for (int64_t x = 0; x < width; ++x) {
            const uint8_t* p = row + x * bytesPerPixel;
            if (bits == 8) {
                if (*p >= paletteSize) return false;
                p = palette + size_t{*p} * 4;
            }
            target[x] = MakeArgb(255, p[2], p[1], p[0]);
        }
    }
    out = std::move(image);
    return true;
}

}  // namespace platform
