// TGA: an 18-byte header, an optional identification field and colour map (skipped: true-colour
// and grey images only), then the pixels, plain or run-length coded. Rows run bottom-up unless
// descriptor bit 5 is set; bit 4 stores each row right to left. 32-bit pixels are B, G, R, A;
// 24-bit B, G, R; 15- and 16-bit pixels are 5-5-5 with the top bit as alpha when the descriptor
// names one alpha bit; grey is 8 bits.
#include "platform/ImageFormats.h"

namespace platform {

namespace {

constexpr size_t kHeaderSize = 18;

enum ImageType : uint8_t { kTrueColour = 2, kGrey = 3, kTrueColourRle = 10, kGreyRle = 11 };

struct PixelLayout {
    PixelFormat format;
    size_t bytes;
};

bool ChooseLayout(uint8_t type, uint8_t bits, uint8_t descriptor, PixelLayout& layout) {
    const bool grey = type == kGrey || type == kGreyRle;
    if (grey) {
        if (bits != 8) return false;
        layout = {PixelFormat::L8, 1};
        return true;
    }
    switch (bits) {
        case 32: layout = {PixelFormat::A8R8G8B8, 4}; return true;
        case 24: layout = {PixelFormat::R8G8B8, 3}; return true;
        case 16:
        case 15:
            layout = {bits == 16 && (descriptor & 0xF) == 1 ? PixelFormat::A1R5G5B5 : PixelFormat::X1R5G5B5, 2};
            return true;
        default: return false;
    }
}

uint32_t ReadPixel(const uint8_t* p, const PixelLayout& layout) {
    switch (layout.format) {
        case PixelFormat::L8: return MakeArgb(255, p[0], p[0], p[0]);
        case PixelFormat::A8R8G8B8: return MakeArgb(p[3], p[2], p[1], p[0]);
        case PixelFormat::R8G8B8: return MakeArgb(255, p[2], p[1], p[0]);
        default: {
            uint16_t v = ReadLe16(p);
            uint32_t a = layout.format == PixelFormat::A1R5G5B5 && !(v & 0x8000) ? 0 : 255;
            return MakeArgb(a, WidenChannel(v >> 10 & 0x1F, 5), WidenChannel(v >> 5 & 0x1F, 5),
                            WidenChannel(v & 0x1F, 5));
        }
    }
}

// Places the pixels in the file's order into the image's top-down, left-to-right order.
class PixelSink {
public:
    PixelSink(Image& image, uint8_t descriptor)
        : image_(image), topDown_(descriptor & 0x20), rightToLeft_(descriptor & 0x10) {}

    size_t Remaining() const { return image_.argb.size() - next_; }

    void Put(uint32_t argb) {
        size_t w = static_cast<size_t>(image_.width);
        size_t row = next_ / w, column = next_ % w;
        if (!topDown_) row = image_.height - 1 - row;
        if (rightToLeft_) column = w - 1 - column;
        image_.argb[row * w + column] = argb;
        ++next_;
    }

private:
    Image& image_;
    bool topDown_;
    bool rightToLeft_;
    size_t next_ = 0;
};

bool ReadRunLength(const uint8_t* p, const uint8_t* end, const PixelLayout& layout, PixelSink& sink) {
    while (sink.Remaining() > 0) {
        if (p == end) return false;
        const uint8_t packet = *p++;
        const size_t count = (packet & 0x7F) + 1u;
        if (count > sink.Remaining()) return false;
        if (packet & 0x80) {
            if (static_cast<size_t>(end - p) < layout.bytes) return false;
            uint32_t argb = ReadPixel(p, layout);
            p += layout.bytes;
            for (size_t i = 0; i < count; ++i) sink.Put(argb);
        } else {
            if (static_cast<size_t>(end - p) / layout.bytes < count) return false;
            for (size_t i = 0; i < count; ++i, p += layout.bytes) sink.Put(ReadPixel(p, layout));
        }
    }
    return true;
}

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, Image& out) {
    if (size < kHeaderSize) return false;
    const uint8_t idLength = data[0], colourMapType = data[1], type = data[2];
    const uint16_t colourMapLength = ReadLe16(data + 5);
    const uint8_t colourMapBits = data[7];
    const uint16_t width = ReadLe16(data + 12), height = ReadLe16(data + 14);
    const uint8_t bits = data[16], descriptor = data[17];
    if (colourMapType > 1) return false;
    if (type != kTrueColour && type != kGrey && type != kTrueColourRle && type != kGreyRle) return false;
    PixelLayout layout;
    if (!ChooseLayout(type, bits, descriptor, layout) || !ImageSizeAllowed(width, height)) return false;

    size_t offset = kHeaderSize + idLength;
    if (colourMapType == 1) offset += size_t{colourMapLength} * ((colourMapBits + 7u) / 8);
    if (offset > size) return false;
    const uint8_t* p = data + offset;
    const uint8_t* end = data + size;
    const size_t available = size - offset;
    const size_t pixels = size_t{width} * height;
    const bool runLength = type == kTrueColourRle || type == kGreyRle;
    // A packet of one header byte and at least one pixel yields at most 128 pixels.
    if (runLength ? pixels / 128 > available / (1 + layout.bytes) : pixels > available / layout.bytes)
        return false;

    Image image;
    if (!StartImage(image, width, height, layout.format)) return false;
    PixelSink sink(image, descriptor);
    if (runLength) {
        if (!ReadRunLength(p, end, layout, sink)) return false;
    } else {
        for (size_t i = 0; i < pixels; ++i, p += layout.bytes) sink.Put(ReadPixel(p, layout));
    }
    out = std::move(image);
    return true;
}

}  // namespace platform
