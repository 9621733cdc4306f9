/*
 * Recognises an image by its leading bytes and hands it to the matching decoder, with helpers that
 * check sizes, allocate pixels and widen colour channels. Decoding goes into a local Image that
 * replaces the caller's only on success. LoadImageFile is the same path with the bytes read from a
 * file first.
 */
#include "platform/Image.h"

#include <cstring>
#include <new>

#include "platform/Files.h"
#include "platform/ImageFormats.h"

namespace platform {

// Repeats the bits until at least 8 are filled, then keeps the top 8, so zero stays 0 and a full
// channel becomes 255. Five bits of 22 give 22 << 5 | 22 = 726, and 726 >> 2 = 181. The value must
// fit in `bits`, which must be at least 1 for the loop to end.
uint32_t WidenChannel(uint32_t value, int bits) {
    uint32_t wide = 0;
    int filled = 0;
    while (filled < 8) {
        wide = wide << bits | value;
        filled += bits;
    }
    return wide >> (filled - 8);
}

// The sides are checked before the product, which therefore cannot overflow. 16384 x 4096 is just
// allowed; 16384 x 4097 is not.
bool ImageSizeAllowed(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

// Height has no limit of its own against the texture side: for 2048, a 1024 x 4096 picture passes
// and a 4096 x 1024 one fails.
bool FitsTextures(int64_t width, int64_t height, int maxTextureSide) {
    const int64_t side = maxTextureSide > 0 ? maxTextureSide : kDefaultMaxTextureSide;
    return ImageSizeAllowed(width, height) && width <= side && width * height <= side * side;
}

bool SizeImage(Image& image, int64_t width, int64_t height, PixelFormat format) {
    if (!ImageSizeAllowed(width, height)) return false;
    image.argb.clear();
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.format = format;
    return true;
}

bool StartImage(Image& image, int64_t width, int64_t height, PixelFormat format) {
    if (!SizeImage(image, width, height, format)) return false;
    try {
        // The size check above bounds the product, so the cast loses nothing.
        image.argb.assign(static_cast<size_t>(width * height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* signature, size_t length) {
    return size >= length && std::memcmp(data, signature, length) == 0;
}

bool NamesTga(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ext == ".tga";
}

}  // namespace

bool DecodeImage(const uint8_t* data, size_t size, const std::string& nameHint, Image& out, int maxTextureSide,
                 DxtPixels dxt) {
    if (data == nullptr) return false;
    Image image;
    bool ok;
    if (StartsWith(data, size, "DDS ", 4)) {
        ok = DecodeDds(data, size, image, dxt);
    } else if (StartsWith(data, size, "BM", 2)) {
        ok = DecodeBmp(data, size, image);
    } else if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) {
        ok = DecodePng(data, size, maxTextureSide, image);
    } else if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) {
        ok = DecodeJpeg(data, size, maxTextureSide, image);
    } else if (StartsWith(data, size, "P6", 2)) {
        ok = DecodePpm(data, size, image);
    } else {
        // TGA is tried last and only by name, as no signature is tested for it.
        ok = NamesTga(nameHint) && DecodeTga(data, size, image);
    }
    if (ok) out = std::move(image);
    return ok;
}

bool LoadImageFile(const std::string& path, Image& out) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return false;
    return DecodeImage(bytes.data(), bytes.size(), path, out);
}

}  // namespace platform
