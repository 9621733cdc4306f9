// DDS: a 128-byte header ("DDS " and a 124-byte surface description), then the top level of the
// first surface. Compressed DXT1, DXT3 and DXT5 are decoded here or kept as blocks; uncompressed pixels are matched
// against the layouts the game's formats have (by bit count and channel masks). Further mip levels
// are ignored; cube maps, volumes and the extended header are refused.
#include <algorithm>

#include "platform/ImageFormats.h"

namespace platform {

namespace {

// Decodes a DDS file in one pass over its header, then takes one of two routes. Block-compressed
// data is copied whole into the image's blocks and, if the caller wants pixels, expanded at once
// by DecodeKeptBlocks, while uncompressed data is matched to a MaskLayout and unpacked by
// DecodeMasked. BlocksClearPastEdges and DecodeKeptBlocks also serve images whose blocks were
// kept, and both go through DecodeDxtBlock, so they agree on each texel. DecodeDds builds its
// result in a local image and moves it out last, so a failure leaves the caller's image as it was.
constexpr size_t kHeaderSize = 128;
constexpr uint32_t kPixelAlpha = 0x1;
constexpr uint32_t kPixelFourCC = 0x4;
constexpr uint32_t kPixelRgb = 0x40;
constexpr uint32_t kPixelLuminance = 0x20000;
constexpr uint32_t kCapsCubeMap = 0x200;
constexpr uint32_t kCapsVolume = 0x200000;

// The masks apply to a pixel assembled low byte first. A zero alpha mask means the pixel has no
// alpha.
struct MaskLayout {
    PixelFormat format;
    uint32_t bits;
    uint32_t red, green, blue, alpha;
};

// Channel measures one unbroken run of bits per mask and WidenChannel takes at most 8, so a new
// entry needs contiguous masks no wider than that, and a whole number of bytes per pixel.
constexpr MaskLayout kLayouts[] = {
    {PixelFormat::A8R8G8B8, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
    {PixelFormat::X8R8G8B8, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0},
    {PixelFormat::R8G8B8, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0},
    {PixelFormat::R5G6B5, 16, 0xF800, 0x07E0, 0x001F, 0},
    {PixelFormat::X1R5G5B5, 16, 0x7C00, 0x03E0, 0x001F, 0},
    {PixelFormat::A1R5G5B5, 16, 0x7C00, 0x03E0, 0x001F, 0x8000},
    {PixelFormat::A4R4G4B4, 16, 0x0F00, 0x00F0, 0x000F, 0xF000},
};

// One channel of a masked pixel, widened to 8 bits; `absent` when the mask is empty.
uint32_t Channel(uint32_t pixel, uint32_t mask, uint32_t absent) {
    // An empty mask must leave here, because the search for its lowest set bit below would not end
    // properly.
    if (mask == 0) return absent;
    int shift = 0;
    while (!(mask >> shift & 1)) ++shift;
    // The run of set bits gives the channel's width: mask 0x07E0 has shift 5 and 6 bits.
    int bits = 0;
    while (shift + bits < 32 && (mask >> (shift + bits) & 1)) ++bits;
    return WidenChannel((pixel & mask) >> shift, bits);
}

// The caller has checked that the source holds a pixel for each element of image.argb.
void DecodeMasked(const uint8_t* pixels, const MaskLayout& layout, Image& image) {
    const size_t bytes = layout.bits / 8;
    for (size_t i = 0; i < image.argb.size(); ++i) {
        const uint8_t* p = pixels + i * bytes;
        uint32_t pixel = 0;
        // Going byte by byte keeps the read within the pixel, so the last 24-bit pixel does not
        // touch a fourth byte.
        for (size_t b = 0; b < bytes; ++b) pixel |= uint32_t{p[b]} << (8 * b);
        image.argb[i] = MakeArgb(Channel(pixel, layout.alpha, 255), Channel(pixel, layout.red, 0),
                                 Channel(pixel, layout.green, 0), Channel(pixel, layout.blue, 0));
    }
}

uint32_t Expand565(uint16_t c) {
    return MakeArgb(255, WidenChannel(c >> 11, 5), WidenChannel(c >> 5 & 0x3F, 6), WidenChannel(c & 0x1F, 5));
}

// The weights must add up to the divisor, which keeps each channel within 255 and out of its
// neighbour. Division rounds down: 255 and 0 give 170 with weights 2, 1 and 85 with 1, 2. The
// result is opaque.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb, uint32_t divisor) {
    uint32_t mixed = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t ca = a >> shift & 0xFF, cb = b >> shift & 0xFF;
        mixed |= (ca * wa + cb * wb) / divisor << shift;
    }
    return mixed;
}

// The four colours of a colour block. DXT1 blocks whose first colour is not above the second
// have three colours and transparent black; DXT3 and DXT5 always interpolate four.
void BlockColours(const uint8_t* block, bool threeColourMode, uint32_t colours[4]) {
    uint16_t c0 = ReadLe16(block), c1 = ReadLe16(block + 2);
    colours[0] = Expand565(c0);
    colours[1] = Expand565(c1);
    // The order is tested on the packed 16-bit values, not on the expanded colours.
    if (c0 > c1 || !threeColourMode) {
        colours[2] = Mix(colours[0], colours[1], 2, 1, 3);
        colours[3] = Mix(colours[0], colours[1], 1, 2, 3);
    } else {
        colours[2] = Mix(colours[0], colours[1], 1, 1, 2);
        colours[3] = 0;
    }
}

// The sixteen alphas of a DXT5 alpha block.
void InterpolatedAlphas(const uint8_t* block, uint32_t alphas[16]) {
    uint32_t a[8];
    a[0] = block[0];
    a[1] = block[1];
    // The order of the two end values selects the mode. With 255 and 0, six steps lie between them
    // and a[2] is 6 * 255 / 7 = 218. With 0 and 255, or equal values, there are four steps (a[2]
    // is 51), and 0 and 255 are added as fixed entries.
    if (a[0] > a[1]) {
        for (uint32_t i = 2; i < 8; ++i) a[i] = ((8 - i) * a[0] + (i - 1) * a[1]) / 7;
    } else {
        for (uint32_t i = 2; i < 6; ++i) a[i] = ((6 - i) * a[0] + (i - 1) * a[1]) / 5;
        a[6] = 0;
        a[7] = 255;
    }
    // The 3-bit indices cross byte borders (texel 5 uses bits 15 to 17), so all 48 bits are
    // gathered before any is taken out.
    uint64_t indices = 0;
    for (int b = 0; b < 6; ++b) indices |= uint64_t{block[2 + b]} << (8 * b);
    for (int t = 0; t < 16; ++t) alphas[t] = a[indices >> (3 * t) & 7];
}

}  // namespace

size_t DxtBlockBytes(PixelFormat format) {
    switch (format) {
    case PixelFormat::DXT1: return 8;
    case PixelFormat::DXT3:
    case PixelFormat::DXT5: return 16;
    default: return 0;
    }
}

// Texels come out row by row: t % 4 is the column and t / 4 the row within the block.
void DecodeDxtBlock(const uint8_t* block, PixelFormat format, uint32_t texels[16]) {
    uint32_t alphas[16];
    if (format == PixelFormat::DXT3) {
        // The low half of each byte comes first, and 17 spreads 0..15 evenly over 0..255 (8 gives
        // 136).
        for (int t = 0; t < 16; ++t) alphas[t] = (block[t / 2] >> (4 * (t % 2)) & 0xF) * 17;
    } else if (format == PixelFormat::DXT5) {
        InterpolatedAlphas(block, alphas);
    }
    // The colour part is the last 8 bytes: offset 0 in DXT1, 8 behind the alphas in the others.
    const uint8_t* colourBlock = block + DxtBlockBytes(format) - 8;
    uint32_t colours[4];
    BlockColours(colourBlock, format == PixelFormat::DXT1, colours);
    uint32_t indices = ReadLe32(colourBlock + 4);
    for (int t = 0; t < 16; ++t) {
        texels[t] = colours[indices >> (2 * t) & 3];
        // DXT1 keeps the alpha of its colour table; alphas is not filled for it.
        if (format != PixelFormat::DXT1) texels[t] = (texels[t] & 0xFFFFFF) | alphas[t] << 24;
    }
}

// Tells whether the texels that pad the blocks beyond the image are all zero. Sides that are
// multiples of 4 have no padding and pass; an image without blocks does not.
bool BlocksClearPastEdges(const Image& image) {
    if (image.blocks.empty()) return false;
    if (image.width % 4 == 0 && image.height % 4 == 0) return true;
    const size_t blockBytes = DxtBlockBytes(image.format);
    const int across = (image.width + 3) / 4, down = (image.height + 3) / 4;
    for (int by = 0; by < down; ++by) {
        // Only the last column of blocks, and the whole of the last row, reach past an edge.
        const bool lastRow = by == down - 1 && image.height % 4 != 0;
        // For 6 by 6 pixels this visits block 1 of the first row, then blocks 0 and 1 of the last.
        for (int bx = lastRow ? 0 : across - 1; bx < across; ++bx) {
            uint32_t texels[16];
            DecodeDxtBlock(image.blocks.data() + (static_cast<size_t>(by) * across + bx) * blockBytes, image.format,
                           texels);
            for (int t = 0; t < 16; ++t) {
                const int x = bx * 4 + t % 4, y = by * 4 + t / 4;
                // The colour must be zero too, not just the alpha.
                if ((x >= image.width || y >= image.height) && texels[t] != 0) return false;
            }
        }
    }
    return true;
}

// An image without blocks succeeds unchanged, and a failed allocation leaves the blocks in place.
bool DecodeKeptBlocks(Image& image) {
    if (image.blocks.empty()) return true;
    Image decoded;
    if (!StartImage(decoded, image.width, image.height, image.format)) return false;
    const size_t blockBytes = DxtBlockBytes(image.format);
    const int across = (image.width + 3) / 4, down = (image.height + 3) / 4;
    for (int by = 0; by < down; ++by) {
        for (int bx = 0; bx < across; ++bx) {
            uint32_t texels[16];
            DecodeDxtBlock(image.blocks.data() + (static_cast<size_t>(by) * across + bx) * blockBytes, image.format,
                           texels);
            for (int t = 0; t < 16; ++t) {
                int x = bx * 4 + t % 4, y = by * 4 + t / 4;
                if (x < image.width && y < image.height)
                    decoded.argb[static_cast<size_t>(y) * image.width + x] = texels[t];
            }
        }
    }
    // Replaces the whole image, so the blocks go and the pixels take their place.
    image = std::move(decoded);
    return true;
}

bool DecodeDds(const uint8_t* data, size_t size, Image& out, DxtPixels dxt) {
    if (size < kHeaderSize || ReadLe32(data + 4) != 124) return false;
    const uint32_t height = ReadLe32(data + 12), width = ReadLe32(data + 16);
    const uint32_t pixelFlags = ReadLe32(data + 80), fourCC = ReadLe32(data + 84);
    const uint32_t bits = ReadLe32(data + 88);
    const uint32_t red = ReadLe32(data + 92), green = ReadLe32(data + 96), blue = ReadLe32(data + 100);
    // The alpha mask counts only when its flag is set; otherwise a leftover value would spoil the
    // layout match.
    const uint32_t alpha = pixelFlags & kPixelAlpha ? ReadLe32(data + 104) : 0;
    if (ReadLe32(data + 112) & (kCapsCubeMap | kCapsVolume)) return false;
    // This has to come before the size arithmetic below, which relies on bounded sides.
    if (!ImageSizeAllowed(width, height)) return false;

    const uint8_t* pixels = data + kHeaderSize;
    const size_t available = size - kHeaderSize;
    if (pixelFlags & kPixelFourCC) {
        PixelFormat format;
        if (fourCC == static_cast<uint32_t>(PixelFormat::DXT1)) format = PixelFormat::DXT1;
        else if (fourCC == static_cast<uint32_t>(PixelFormat::DXT3)) format = PixelFormat::DXT3;
        else if (fourCC == static_cast<uint32_t>(PixelFormat::DXT5)) format = PixelFormat::DXT5;
        else return false;
        // Partial blocks are stored whole: 6 by 5 pixels in DXT1 take 2 * 2 * 8 = 32 bytes.
        const size_t needed = size_t{(width + 3) / 4} * ((height + 3) / 4) * DxtBlockBytes(format);
        Image image;
        if (needed > available || !SizeImage(image, width, height, format)) return false;
        image.blocks.assign(pixels, pixels + needed);
        if (dxt == DxtPixels::Decoded && !DecodeKeptBlocks(image)) return false;
        out = std::move(image);
        return true;
    }

    const MaskLayout* layout = nullptr;
    // Declared at this level because layout may point to it until the pixels are decoded. The same
    // mask three times turns the one sample into grey.
    MaskLayout luminance{PixelFormat::L8, 8, 0xFF, 0xFF, 0xFF, 0};
    if ((pixelFlags & kPixelLuminance) && bits == 8 && red == 0xFF && alpha == 0) {
        layout = &luminance;
    } else if (pixelFlags & kPixelRgb) {
        auto match = std::find_if(std::begin(kLayouts), std::end(kLayouts), [&](const MaskLayout& l) {
            return l.bits == bits && l.red == red && l.green == green && l.blue == blue && l.alpha == alpha;
        });
        if (match != std::end(kLayouts)) layout = match;
    }
    if (layout == nullptr) return false;
    // Rows are taken back to back without padding: 3 by 2 pixels of 24 bits need 18 bytes.
    const size_t needed = size_t{width} * height * (layout->bits / 8);
    Image image;
    if (needed > available || !StartImage(image, width, height, layout->format)) return false;
    DecodeMasked(pixels, *layout, image);
    out = std::move(image);
    return true;
}

}  // namespace platform
