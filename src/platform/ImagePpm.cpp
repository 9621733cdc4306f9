// Binary PPM ("P6"): width, height and the largest sample value as decimal text separated by
// white space and "#" comments, one white-space character, then R, G, B samples of one byte (or
// two, high byte first, when the largest value exceeds 255), scaled to 0..255. Opaque.
#include "platform/ImageFormats.h"

namespace platform {

namespace {

bool IsSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads the next decimal number of the header, skipping white space and comments before it.
bool ReadNumber(const uint8_t*& p, const uint8_t* end, uint32_t limit, uint32_t& value) {
    while (p < end && (IsSpace(*p) || *p == '#')) {
        if (*p == '#') {
            while (p < end && *p != '\n' && *p != '\r') ++p;
        } else {
            ++p;
        }
    }
    if (p == end || *p < '0' || *p > '9') return false;
    value = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        if (value > limit) return false;
    }
    return true;
}

}  // namespace

bool DecodePpm(const uint8_t* data, size_t size, Image& out) {
    if (size < 2 || data[0] != 'P' || data[1] != '6') return false;
    const uint8_t* p = data + 2;
    const uint8_t* end = data + size;
    uint32_t width, height, maxValue;
    if (!ReadNumber(p, end, kMaxImageSide, width) || !ReadNumber(p, end, kMaxImageSide, height) ||
        !ReadNumber(p, end, 65535, maxValue) || maxValue == 0)
        return false;
    if (p == end || !IsSpace(*p)) return false;
    ++p;
    if (!ImageSizeAllowed(width, height)) return false;
    const size_t sampleBytes = maxValue > 255 ? 2 : 1;
    if (size_t{width} * height * 3 > static_cast<size_t>(end - p) / sampleBytes) return false;

    Image image;
    if (!StartImage(image, width, height, PixelFormat::R8G8B8)) return false;
    auto sample = [&]() {
        uint32_t v = sampleBytes == 2 ? uint32_t{p[0]} << 8 | p[1] : p[0];
        p += sampleBytes;
        if (v > maxValue) v = maxValue;
        return (v * 255 + maxValue / 2) / maxValue;
    };
    for (uint32_t& pixel : image.argb) {
        uint32_t r = sample();
        uint32_t g = sample();
        uint32_t b = sample();
        pixel = MakeArgb(255, r, g, b);
    }
    out = std::move(image);
    return true;
}

}  // namespace platform
