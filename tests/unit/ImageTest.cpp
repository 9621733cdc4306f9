/*
 * Builds small image files in memory, decodes them through platform::DecodeImage and compares the
 * result with pixels worked out by hand. Byte helpers feed the DDS, TGA and BMP builders, while
 * PNG and JPEG files come from libpng and libjpeg. LosslessCases supplies one table of files and
 * expected pixels to three tests: full decoding, DXT blocks kept and decoded later, and truncated
 * input. The remaining tests patch or build their own files to cover refusals, size limits, the
 * choice of format and loading from disk. Expected pixels are 0xAARRGGBB words, top row first and
 * left to right, whatever order the file stores.
 */
#include "platform/Image.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"

using platform::DecodeImage;
using platform::Image;
using platform::PixelFormat;
using Bytes = std::vector<uint8_t>;
using namespace std::string_literals;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000, kHalfWhite = 0x80FFFFFF;

// Low byte first, as DDS, TGA and BMP store numbers; bits above 16 are dropped, so 0x12345 writes
// 45 23.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
// Copies the string by its length, so zero bytes survive only if the std::string already holds
// them. Text with an embedded \x00 needs the ""s suffix, because a plain literal would end at the
// first zero.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes Words16(std::initializer_list<uint32_t> words) {
    Bytes b;
    for (uint32_t w : words) Put16(b, w);
    return b;
}
// The low byte goes first, which gives the blue, green, red order of 24-bit pixels: 0xFF0000 (red)
// becomes 00 00 FF.
Bytes Words24(std::initializer_list<uint32_t> words) {
    Bytes b;
    for (uint32_t w : words) {
        Put16(b, w & 0xFFFF);
        b.push_back(static_cast<uint8_t>(w >> 16));
    }
    return b;
}
Bytes Words32(std::initializer_list<uint32_t> words) {
    Bytes b;
    for (uint32_t w : words) Put32(b, w);
    return b;
}

// Fields stand in the order in which Dds writes them into the header, right after that structure's
// own size of 32. Either fourCC names a compression or bits and the masks describe a plain pixel.
struct DdsPixelFormat {
    uint32_t flags, fourCC, bits, red, green, blue, alpha;
};
// kRgba is kRgb with bit 0x1 added, which says that the alpha mask is valid.
constexpr uint32_t kFourCC = 0x4, kRgb = 0x40, kRgba = 0x41;
constexpr DdsPixelFormat kDdsArgb{kRgba, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};

// Writes the 4-byte signature and the 124-byte header, so pixels begin at byte 128; the test of
// kept blocks relies on that offset. The pixels are appended as given, without a check against
// width and height, which lets callers build files that are too short or carry extra data.
Bytes Dds(uint32_t width, uint32_t height, DdsPixelFormat pf, const Bytes& pixels, uint32_t caps2 = 0) {
    Bytes f = Text("DDS ");
    // Header size, flags, height, width, pitch, depth and mip count: height comes before width.
    // With the signature this makes 32 bytes, and the padding up to 76 covers the reserved words
    // before the pixel format.
    for (uint32_t v : {124u, 0x100Fu, height, width, 0u, 0u, 0u}) Put32(f, v);
    f.resize(76, 0);
    for (uint32_t v : {32u, pf.flags, pf.fourCC, pf.bits, pf.red, pf.green, pf.blue, pf.alpha, 0x1000u, caps2})
        Put32(f, v);
    f.resize(128, 0);
    Append(f, pixels);
    return f;
}
// The constant is "DXT" in little-endian order and the digit fills the top byte: '1' is 0x31, so
// the word is 0x31545844 and the file reads "DXT1".
DdsPixelFormat Dxt(char digit) { return {kFourCC, 0x00545844u | uint32_t(uint8_t(digit)) << 24, 0, 0, 0, 0, 0}; }

// Writes an 18-byte header, then the id text, the colour map and the body. Descriptor bit 0x20
// means top row first, 0x10 means right to left, and the low four bits count the alpha bits. Types
// used here are 2 for true colour, 3 for grey, and 10 and 11 for their run-length forms. The id
// must stay under 256 characters, since its length is stored in one byte.
Bytes Tga(uint8_t type, uint16_t width, uint16_t height, uint8_t bits, uint8_t descriptor, const Bytes& body,
          const std::string& id = "", uint16_t colourMapLength = 0) {
    Bytes f{static_cast<uint8_t>(id.size()), uint8_t(colourMapLength ? 1 : 0), type};
    Put16(f, 0);
    Put16(f, colourMapLength);
    f.push_back(colourMapLength ? 24 : 0);
    for (uint32_t v : {0u, 0u, uint32_t{width}, uint32_t{height}}) Put16(f, v);
    f.push_back(bits);
    f.push_back(descriptor);
    Append(f, Text(id));
    // Each map entry takes 3 bytes, matching the 24 written above. The filler is not zero, so a
    // decoder that takes the map for pixels gives visibly wrong colours; a map of 2 entries puts 6
    // such bytes before the body.
    f.resize(f.size() + colourMapLength * 3u, 0x5A);
    Append(f, body);
    return f;
}

// Rows must arrive already padded to a multiple of 4 bytes: three 24-bit pixels are 9 bytes and
// need 3 more. A negative height is stored as its two's complement and means that the top row
// comes first; a positive one means bottom row first.
Bytes Bmp(int32_t width, int32_t height, uint16_t bits, const Bytes& palette, uint32_t coloursUsed,
          const Bytes& pixels, uint32_t compression = 0) {
    Bytes f = Text("BM");
    // File header, information header, then palette: three palette colours of 4 bytes each put the
    // pixels at 54 + 12 = 66. In the finished file this offset is at byte 10, the information
    // header's size at 14 and the height at 22, places that the refusal test overwrites.
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size());
    for (uint32_t v : {offset + uint32_t(pixels.size()), 0u, offset, 40u, uint32_t(width), uint32_t(height)})
        Put32(f, v);
    Put16(f, 1);
    Put16(f, bits);
    for (uint32_t v : {compression, uint32_t(pixels.size()), 2835u, 2835u, coloursUsed, 0u}) Put32(f, v);
    Append(f, palette);
    Append(f, pixels);
    return f;
}

// Rows hold bytes packed as the PNG bit depth demands, so four 2-bit grey pixels fit in one byte
// and 16-bit samples take two, high byte first. For palette images, transparency gives the alpha
// of the first entries; entries past its end are opaque.
struct PngSpec {
    uint32_t width, height;
    int colourType, bitDepth;
    bool interlaced;
    std::vector<Bytes> rows;
    std::vector<png_color> palette;
    Bytes transparency;
};

// Called by libpng for each piece of output; the io pointer is the vector that EncodePng passed to
// png_set_write_fn.
void AppendToBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

Bytes EncodePng(PngSpec spec) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The caller
    // gets an empty vector, so a failed encode looks like an empty file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendToBytes, nullptr);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
    if (!spec.transparency.empty())
        png_set_tRNS(png, info, spec.transparency.data(), int(spec.transparency.size()), nullptr);
    std::vector<png_bytep> rows;
    for (Bytes& row : spec.rows) rows.push_back(row.data());
    // libpng stores these pointers and does not copy the pixels, so both rows and spec.rows must
    // outlive png_write_png. Full rows are passed for interlaced images too; the library splits
    // them into passes itself.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Repeats one pixel over the whole picture. A flat picture has no edges for the lossy coding to
// blur, so the decoded colour can be checked within a narrow tolerance. The length of pixel must
// equal components.
Bytes EncodeJpeg(int width, int height, int components, J_COLOR_SPACE space, const Bytes& pixel) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the output and may replace it as it grows. buffer
    // and size hold their final values after jpeg_finish_compress, so the copy is taken after that
    // call, and the memory is released with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    info.in_color_space = space;
    // The defaults depend on in_color_space, so the input fields must be set before this call, and
    // the quality after it, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row;
    for (int x = 0; x < width; ++x) Append(row, pixel);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// label goes into failure traces, while name is the file name handed to the decoder, which needs
// it to recognise a TGA.
struct DecodeCase {
    const char* label;
    Bytes file;
    const char* name;
    int width, height;
    PixelFormat format;
    std::vector<uint32_t> argb;
};

// A new row must satisfy all three tests that walk this table. The truncation test removes 13
// bytes or more, so at most 12 bytes may follow the last one the decoder needs. A DXT row must
// hold nothing after its top level, because the kept blocks are compared with everything past the
// header.
std::vector<DecodeCase> LosslessCases() {
    std::vector<uint32_t> fourColours{kRed, kGreen, kBlue, kHalfWhite};
    std::vector<uint32_t> opaqueFour{kRed, kGreen, kBlue, kWhite};
    std::vector<uint32_t> ramp(16, kWhite);
    // The first colour, 0xFFFF, is greater than the second, 0, which selects four colours: white,
    // black, two thirds white and one third white. Index byte 0x78 is read from its low bits as 0,
    // 2, 3, 1, giving white, AAAAAA, 555555 and black.
    ramp[0] = kWhite, ramp[1] = 0xFFAAAAAA, ramp[2] = 0xFF555555, ramp[3] = kBlack;
    std::vector<uint32_t> threeColour(16, kBlack);
    // With the smaller colour first, DXT1 has black, white, their half and transparent black.
    // Index byte 0xE4 reads as 0, 1, 2, 3 from the low bits, and 255 / 2 rounds down to 0x7F.
    threeColour[1] = kWhite, threeColour[2] = 0xFF7F7F7F, threeColour[3] = 0;
    std::vector<uint32_t> explicitAlpha(16, kBlack);
    // DXT3 alpha is four bits per texel, low half first: bytes 80 1F give 0, 8, F, 1, widened to
    // 00, 88, FF, 11. The colours are stored smaller first, yet texel 15 with index 3 is AAAAAA
    // and not transparent, because DXT3 colour blocks always use the four-colour form.
    explicitAlpha[0] = 0, explicitAlpha[1] = 0x88000000, explicitAlpha[3] = 0x11000000, explicitAlpha[15] = 0xFFAAAAAA;
    // 8 x 4: the left block ramps 210 down to 0 by sevenths, the right one has 0 and 255 besides
    // fifths of 50 to 100; their other texels use index 0.
    std::vector<uint32_t> interpolatedAlpha(32);
    // Index 0 means 210, 1 means 0, and 2 to 7 step from 180 down to 30. The first eight texels
    // use indices 0, 2, 3, 4, 5, 6, 7, 1, so each ramp value is met once.
    const uint32_t leftRows[2][4] = {{210, 180, 150, 120}, {90, 60, 30, 0}};
    // In the six-value mode, index 6 is a fixed 0 and 7 a fixed 255. The texels use 6, 7, 2, 5:
    // index 2 is (4 * 50 + 100) / 5 = 60 and index 5 is (50 + 4 * 100) / 5 = 90.
    const uint32_t rightRow[4] = {0, 255, 60, 90};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            uint32_t alpha = x < 4 ? (y < 2 ? leftRows[y][x] : 210) : (y == 0 ? rightRow[x - 4] : 50);
            interpolatedAlpha[y * 8 + x] = alpha << 24 | 0xFFFFFF;
        }
    }
    // A 5 x 3 picture still needs two whole 4 x 4 blocks. The red one fills columns 0 to 3, the
    // blue one shows just its first column, and the fourth row of both must be dropped.
    std::vector<uint32_t> partial(15, kRed);
    for (int y = 0; y < 3; ++y) partial[y * 5 + 4] = kBlue;
    const Bytes white565 = Words16({0xFFFF, 0x0000}), red565 = Words16({0xF800, 0}), blue565 = Words16({0x001F, 0});
    Bytes dxt1Ramp = white565, dxt1Three = Words16({0x0000, 0xFFFF}), dxt1Partial = red565;
    Append(dxt1Ramp, {0x78, 0, 0, 0});
    Append(dxt1Three, {0xE4, 0, 0, 0});
    Append(dxt1Partial, {0, 0, 0, 0});
    Append(dxt1Partial, blue565);
    Append(dxt1Partial, {0, 0, 0, 0});
    Bytes dxt3{0x80, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    Append(dxt3, Words16({0x0000, 0xFFFF}));
    Append(dxt3, {0, 0, 0, 0xC0});
    // Two DXT5 blocks: the eight-value ramp of 210 and 0, then the six-value mode of 50 and 100.
    Bytes dxt5{210, 0, 0xD0, 0x58, 0x3F, 0, 0, 0};
    Append(dxt5, white565);
    Append(dxt5, {0, 0, 0, 0});
    Append(dxt5, {50, 100, 0xBE, 0x0A, 0, 0, 0, 0});
    Append(dxt5, white565);
    Append(dxt5, {0, 0, 0, 0});

    auto png = [](PngSpec spec) { return EncodePng(std::move(spec)); };
    // Nine pixels a side go one past the 8 x 8 interlace pattern, so the pattern has to repeat.
    // Red encodes x and green encodes y, so no two pixels match and a misplaced one shows. The
    // largest values, 8 * 28 = 224 and 15 * 16 = 240, fit in a byte.
    std::vector<Bytes> interlacedRows;
    std::vector<uint32_t> interlacedPixels;
    for (uint32_t y = 0; y < 9; ++y) {
        Bytes row;
        for (uint32_t x = 0; x < 9; ++x) {
            uint8_t r = uint8_t(x * 28), g = uint8_t(y * 28), b = uint8_t((x ^ y) * 16);
            Append(row, {r, g, b});
            interlacedPixels.push_back(0xFF000000u | r << 16 | g << 8 | b);
        }
        interlacedRows.push_back(row);
    }

    // Narrow channels widen by repeating their top bits: 0x8410 in R5G6B5 holds 16, 32, 16 and
    // becomes 84, 82, 84. A TGA packet byte with its top bit set is a run of the low seven bits
    // plus one, so 0x83 repeats a pixel four times and crosses from the first 3-pixel row into the
    // second. Bottom-up files list the lower row first, so their data looks swapped beside the
    // expected pixels.
    return {
        {"dds A8R8G8B8", Dds(2, 2, kDdsArgb, Words32({kRed, kGreen, kBlue, kHalfWhite})), "a.dds", 2, 2,
         PixelFormat::A8R8G8B8, fourColours},
        {"dds X8R8G8B8", Dds(2, 2, {kRgb, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0}, Words32({0x12FF0000, kGreen, kBlue, 0})),
         "a.dds", 2, 2, PixelFormat::X8R8G8B8, {kRed, kGreen, kBlue, kBlack}},
        {"dds R8G8B8", Dds(2, 2, {kRgb, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0}, Words24({0xFF0000, 0xFF00, 0xFF, 0xFFFFFF})),
         "a.dds", 2, 2, PixelFormat::R8G8B8, opaqueFour},
        {"dds R5G6B5", Dds(2, 2, {kRgb, 0, 16, 0xF800, 0x7E0, 0x1F, 0}, Words16({0xF800, 0x07E0, 0x001F, 0x8410})),
         "a.dds", 2, 2, PixelFormat::R5G6B5, {kRed, kGreen, kBlue, 0xFF848284}},
        {"dds X1R5G5B5", Dds(2, 2, {kRgb, 0, 16, 0x7C00, 0x3E0, 0x1F, 0}, Words16({0x7C00, 0x03E0, 0x001F, 0x4210})),
         "a.dds", 2, 2, PixelFormat::X1R5G5B5, {kRed, kGreen, kBlue, 0xFF848484}},
        {"dds A1R5G5B5",
         Dds(2, 2, {kRgba, 0, 16, 0x7C00, 0x3E0, 0x1F, 0x8000}, Words16({0xFC00, 0x83E0, 0x801F, 0x7FFF})), "a.dds",
         2, 2, PixelFormat::A1R5G5B5, {kRed, kGreen, kBlue, 0x00FFFFFF}},
        {"dds A4R4G4B4",
         Dds(2, 2, {kRgba, 0, 16, 0xF00, 0xF0, 0xF, 0xF000}, Words16({0xFF00, 0xF0F0, 0xF00F, 0x8F00})), "a.dds", 2,
         2, PixelFormat::A4R4G4B4, {kRed, kGreen, kBlue, 0x88FF0000}},
        {"dds L8", Dds(2, 2, {0x20000, 0, 8, 0xFF, 0, 0, 0}, {0x00, 0x40, 0x80, 0xFF}), "a.dds", 2, 2, PixelFormat::L8,
         {kBlack, 0xFF404040, 0xFF808080, kWhite}},
        {"dds DXT1 four colours", Dds(4, 4, Dxt('1'), dxt1Ramp), "a.dds", 4, 4, PixelFormat::DXT1, ramp},
        {"dds DXT1 three colours and transparent", Dds(4, 4, Dxt('1'), dxt1Three), "a.dds", 4, 4, PixelFormat::DXT1,
         threeColour},
        {"dds DXT1 partial blocks", Dds(5, 3, Dxt('1'), dxt1Partial), "a.dds", 5, 3, PixelFormat::DXT1, partial},
        {"dds DXT3", Dds(4, 4, Dxt('3'), dxt3), "a.dds", 4, 4, PixelFormat::DXT3, explicitAlpha},
        {"dds DXT5 both alpha modes", Dds(8, 4, Dxt('5'), dxt5), "a.dds", 8, 4, PixelFormat::DXT5,
         interpolatedAlpha},
        {"dds with mip levels after the top level",
         Dds(2, 2, kDdsArgb, Words32({kRed, kGreen, kBlue, kHalfWhite, 0x12345678})), "a.dds", 2, 2,
         PixelFormat::A8R8G8B8, fourColours},

        {"tga 32-bit top-down with an id field",
         Tga(2, 2, 2, 32, 0x28, Words32({kRed, kGreen, kBlue, kHalfWhite}), "xyz"), "a.tga", 2, 2,
         PixelFormat::A8R8G8B8, fourColours},
        {"tga 32-bit bottom-up", Tga(2, 2, 2, 32, 0x08, Words32({kBlue, kHalfWhite, kRed, kGreen})), "a.TGA", 2, 2,
         PixelFormat::A8R8G8B8, fourColours},
        {"tga 24-bit bottom-up after a colour map",
         Tga(2, 2, 2, 24, 0x00, Words24({0xFF, 0xFFFFFF, 0xFF0000, 0xFF00}), "", 2), "a.tga", 2, 2,
         PixelFormat::R8G8B8, opaqueFour},
        {"tga 16-bit with its alpha bit", Tga(2, 2, 2, 16, 0x21, Words16({0xFC00, 0x83E0, 0x801F, 0x7FFF})), "a.tga",
         2, 2, PixelFormat::A1R5G5B5, {kRed, kGreen, kBlue, 0x00FFFFFF}},
        {"tga 16-bit without alpha", Tga(2, 2, 2, 16, 0x20, Words16({0x7C00, 0x83E0, 0x001F, 0x4210})), "a.tga", 2, 2,
         PixelFormat::X1R5G5B5, {kRed, kGreen, kBlue, 0xFF848484}},
        {"tga 15-bit", Tga(2, 2, 1, 15, 0x20, Words16({0x7C00, 0x001F})), "a.tga", 2, 1, PixelFormat::X1R5G5B5,
         {kRed, kBlue}},
        {"tga grey", Tga(3, 2, 2, 8, 0x20, {0x00, 0x40, 0x80, 0xFF}), "a.tga", 2, 2, PixelFormat::L8,
         {kBlack, 0xFF404040, 0xFF808080, kWhite}},
        {"tga right to left", Tga(2, 2, 1, 24, 0x30, Words24({0xFF0000, 0xFF})), "a.tga", 2, 1, PixelFormat::R8G8B8,
         {kBlue, kRed}},
        {"tga run-length with a run across rows", Tga(10, 3, 2, 24, 0x20, {0x83, 0, 0, 0xFF, 0x81, 0xFF, 0, 0}),
         "a.tga", 3, 2, PixelFormat::R8G8B8, {kRed, kRed, kRed, kRed, kBlue, kBlue}},
        {"tga run-length grey bottom-up", Tga(11, 2, 2, 8, 0x00, {0x01, 0x10, 0x20, 0x81, 0x30}), "a.tga", 2, 2,
         PixelFormat::L8, {0xFF303030, 0xFF303030, 0xFF101010, 0xFF202020}},

        {"bmp 24-bit bottom-up with padded rows",
         Bmp(3, 2, 24, {}, 0,
             {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0x80, 0x80, 0x80, 0, 0, 0}),
         "a.bmp", 3, 2, PixelFormat::R8G8B8, {kRed, kGreen, 0xFF808080, kBlue, kWhite, kBlack}},
        {"bmp 32-bit top-down, fourth byte unused", Bmp(2, -2, 32, {}, 0, Words32({0xFF0000, 0xFF00, 0xFF, 0xFFFFFF})),
         "a.bmp", 2, 2, PixelFormat::X8R8G8B8, opaqueFour},
        {"bmp 8-bit palette", Bmp(2, 2, 8, Words32({0xFF0000, 0xFF00, 0xFF}), 3, {2, 0, 0, 0, 0, 1, 0, 0}), "a.bmp", 2,
         2, PixelFormat::X8R8G8B8, {kRed, kGreen, kBlue, kRed}},

        {"ppm with a comment", Text("P6\n# by hand\n2 1\n255\n\xFF\x00\x00\x00\x00\xFF"s), "a.ppm", 2, 1,
         PixelFormat::R8G8B8, {kRed, kBlue}},
        {"ppm largest value 15", [] {
             // Samples scale to 255 by the declared maximum: 8 * 255 / 15 = 136, which is 0x88.
             Bytes b = Text("P6 2 1 15\n");
             Append(b, {15, 0, 0, 0, 8, 15});
             return b;
         }(),
         "a.ppm", 2, 1, PixelFormat::R8G8B8, {kRed, 0xFF0088FF}},
        {"ppm two-byte samples", [] {
             // A maximum above 255 means two bytes per sample, high byte first, so 80 00 is
             // expected as 0x80. The single space after 65535 ends the header; pixel data starts
             // right behind it.
             Bytes b = Text("P6 1 1 65535 ");
             Append(b, {0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00});
             return b;
         }(),
         "a.ppm", 1, 1, PixelFormat::R8G8B8, {0xFFFF8000}},

        {"png rgba", png({2, 2, PNG_COLOR_TYPE_RGBA, 8, false,
                          {{0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF}, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80}}, {}, {}}),
         "a.png", 2, 2, PixelFormat::A8R8G8B8, fourColours},
        {"png palette with transparency",
         png({2, 2, PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1}, {2, 0}}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
              {255, 128}}),
         "a.png", 2, 2, PixelFormat::A8R8G8B8, {kRed, 0x8000FF00, kBlue, kRed}},
        {"png grey 2-bit", png({4, 1, PNG_COLOR_TYPE_GRAY, 2, false, {{0x1B}}, {}, {}}), "a.png", 4, 1, PixelFormat::L8,
         {kBlack, 0xFF555555, 0xFFAAAAAA, kWhite}},
        {"png grey and alpha", png({1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{0x40, 0x80}}, {}, {}}), "a.png", 1, 1,
         PixelFormat::A8R8G8B8, {0x80404040}},
        {"png 16-bit rgb", png({1, 1, PNG_COLOR_TYPE_RGB, 16, false, {{0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00}}, {}, {}}),
         "a.png", 1, 1, PixelFormat::R8G8B8, {0xFFFF8000}},
        {"png interlaced", png({9, 9, PNG_COLOR_TYPE_RGB, 8, true, interlacedRows, {}, {}}), "a.png", 9, 9,
         PixelFormat::R8G8B8, interlacedPixels},
    };
}

}  // namespace

TEST(ImageDecode, DecodesEveryLosslessVariantToItsKnownPixels) {
    for (const DecodeCase& c : LosslessCases()) {
        SCOPED_TRACE(c.label);
        Image image;
        ASSERT_TRUE(DecodeImage(c.file.data(), c.file.size(), c.name, image));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.argb, c.argb);
    }
}

TEST(ImageDecode, DxtPicturesKeptAsBlocksDecodeLaterToTheSamePixels) {
    for (const DecodeCase& c : LosslessCases()) {
        // Formats not stored in blocks report a block size of 0, so just the DXT rows go on.
        if (platform::DxtBlockBytes(c.format) == 0) continue;
        SCOPED_TRACE(c.label);
        Image image;
        ASSERT_TRUE(DecodeImage(c.file.data(), c.file.size(), c.name, image, platform::kDefaultMaxTextureSide,
                                platform::DxtPixels::Blocks));
        EXPECT_EQ(image.format, c.format);
        EXPECT_TRUE(image.argb.empty());
        // The blocks must be the file's own bytes from the end of the 128-byte header, unchanged.
        EXPECT_EQ(image.blocks, Bytes(c.file.begin() + 128, c.file.end()));
        // Decoding in place has to fill argb and empty blocks, so an image holds its picture in
        // one form at a time.
        ASSERT_TRUE(platform::DecodeKeptBlocks(image));
        EXPECT_EQ(image.argb, c.argb);
        EXPECT_TRUE(image.blocks.empty());
    }
}

// A DXT5 block of opaque white texels where `white` has a bit, transparent black elsewhere.
Bytes WhiteTexelsBlock(uint16_t white) {
    // Alpha ends 255 and 0 make index 0 opaque and 1 clear; colours 0xFFFF and 0 make index 0
    // white and 1 black. A texel left out of white therefore needs a 1 in both index words, while
    // the others keep 0. For the mask 0xFFFE, texel 0 is cleared and both words equal 1.
    uint64_t alphaIndices = 0;
    uint32_t colourIndices = 0;
    for (int t = 0; t < 16; ++t) {
        if (white >> t & 1) continue;
        alphaIndices |= uint64_t{1} << (3 * t);  // alpha 0
        colourIndices |= uint32_t{1} << (2 * t);  // black
    }
    Bytes block{255, 0};
    // Sixteen 3-bit indices fill 48 bits, so six bytes are written, lowest first.
    for (int b = 0; b < 6; ++b) block.push_back(static_cast<uint8_t>(alphaIndices >> (8 * b)));
    Append(block, Words16({0xFFFF, 0x0000}));
    Put32(block, colourIndices);
    return block;
}

TEST(ImageDecode, BlocksAreClearPastThePicturesEdgesOnlyWhereTheyHoldTransparentBlack) {
    // A 6 x 5 picture in 2 x 2 blocks: the right blocks hold two columns past its edge, the
    // bottom ones three rows. Masks are of texels 0 to 15, row by row.
    constexpr uint16_t kAll = 0xFFFF, kLeftHalf = 0x3333, kTopRow = 0x000F, kTopLeft = 0x0003;
    struct Case {
        const char* label;
        int width, height;
        std::vector<uint16_t> blocks;
        bool clear;
    } cases[] = {
        {"whole blocks", 8, 8, {kAll, kAll, kAll, kAll}, true},
        {"transparent black past both edges", 6, 5, {kAll, kLeftHalf, kTopRow, kTopLeft}, true},
        {"a texel past the right edge", 6, 5, {kAll, kLeftHalf | 0x0400, kTopRow, kTopLeft}, false},
        {"a texel below the bottom edge", 6, 5, {kAll, kLeftHalf, kTopRow | 0x0100, kTopLeft}, false},
        {"a texel past both", 6, 5, {kAll, kLeftHalf, kTopRow, kTopLeft | 0x8000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Image image;
        image.width = c.width;
        image.height = c.height;
        image.format = PixelFormat::DXT5;
        for (uint16_t white : c.blocks) Append(image.blocks, WhiteTexelsBlock(white));
        // Asked before decoding, because DecodeKeptBlocks empties the blocks this check reads; the
        // same question afterwards must give false even for the clear cases.
        EXPECT_EQ(platform::BlocksClearPastEdges(image), c.clear);
        ASSERT_TRUE(platform::DecodeKeptBlocks(image));
        // Each case starts with a fully white block, so the first pixel is white whatever the
        // edges hold.
        EXPECT_EQ(image.argb.front(), kWhite);
        EXPECT_FALSE(platform::BlocksClearPastEdges(image));  // decoded
    }
}

TEST(ImageDecode, EveryTruncationOfAGoodFileFailsCleanly) {
    for (const DecodeCase& c : LosslessCases()) {
        SCOPED_TRACE(c.label);
        // The last 12 bytes may be an end marker that the pixels do not need.
        for (size_t length = 0; length + 12 < c.file.size(); ++length) {
            // A copy of exactly this length makes the end of the buffer the real end of the data:
            // a read past the cut cannot quietly find the rest of the good file.
            Bytes cut(c.file.begin(), c.file.begin() + static_cast<std::ptrdiff_t>(length));
            Image image;
            EXPECT_FALSE(DecodeImage(cut.data(), cut.size(), c.name, image)) << "length " << length;
        }
    }
}

TEST(ImageDecode, JpegKeepsItsSizeAndColourWithinTheCodecsError) {
    struct JpegCase {
        const char* label;
        Bytes file;
        PixelFormat format;
        uint32_t colour;
    };
    const JpegCase cases[] = {
        {"colour", EncodeJpeg(16, 8, 3, JCS_RGB, {200, 100, 50}), PixelFormat::X8R8G8B8, 0xFFC86432},
        {"grey", EncodeJpeg(16, 8, 1, JCS_GRAYSCALE, {77}), PixelFormat::L8, 0xFF4D4D4D},
    };
    for (const JpegCase& c : cases) {
        SCOPED_TRACE(c.label);
        Image image;
        ASSERT_TRUE(DecodeImage(c.file.data(), c.file.size(), "a.jpg", image));
        EXPECT_EQ(image.width, 16);
        EXPECT_EQ(image.height, 8);
        EXPECT_EQ(image.format, c.format);
        ASSERT_EQ(image.argb.size(), 128u);
        // The pixel must be opaque, and each colour channel may be off by 2, since JPEG does not
        // keep exact values.
        for (uint32_t pixel : image.argb) {
            EXPECT_EQ(pixel >> 24, 0xFFu);
            for (int shift = 0; shift < 24; shift += 8)
                EXPECT_NEAR(int(pixel >> shift & 0xFF), int(c.colour >> shift & 0xFF), 2);
        }
        // The last two bytes are the end marker, so cuts that lose just part of it are not tried.
        // Lengths advance by 7, which samples the file instead of testing each cut.
        for (size_t length = 0; length + 2 < c.file.size(); length += 7) {
            Image cut;
            EXPECT_FALSE(DecodeImage(c.file.data(), length, "a.jpg", cut)) << "length " << length;
        }
    }
}

TEST(ImageDecode, RefusesDamagedAndHostileFiles) {
    const Bytes rgb3{0, 0, 0xFF};
    Bytes corruptPng = EncodePng({2, 2, PNG_COLOR_TYPE_RGB, 8, false, {Bytes(6, 0x11), Bytes(6, 0x22)}, {}, {}});
    // Twenty bytes from the end lies before the 12-byte end chunk and the 4-byte checksum of the
    // image data chunk, so the flipped bit falls in that chunk's data.
    corruptPng[corruptPng.size() - 20] ^= 0x40;  // inside the compressed pixels: the checksum no longer matches
    Bytes garbageJpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Bytes bmpIntMin = Bmp(1, 1, 24, {}, 0, {0, 0, 0, 0});
    // Sets the height to 0x80000000. A negative height means top row first and calls for its
    // magnitude, but the negation of this number does not fit in 32 signed bits.
    bmpIntMin[22] = 0, bmpIntMin[23] = 0, bmpIntMin[24] = 0, bmpIntMin[25] = 0x80;
    Bytes bmpHugeInfo = Bmp(1, 1, 24, {}, 0, {0, 0, 0, 0});
    // An information header size of 0xFFFFFFF0: adding 16 or more to it wraps round to a small
    // number in 32-bit arithmetic.
    bmpHugeInfo[14] = 0xF0, bmpHugeInfo[15] = 0xFF, bmpHugeInfo[16] = 0xFF, bmpHugeInfo[17] = 0xFF;
    Bytes bmpFarPixels = Bmp(1, 1, 24, {}, 0, {0, 0, 0, 0});
    // Moves the pixel offset to 0x7FFFFFFF in a file of 58 bytes.
    bmpFarPixels[10] = 0xFF, bmpFarPixels[11] = 0xFF, bmpFarPixels[12] = 0xFF, bmpFarPixels[13] = 0x7F;
    Bytes tgaFarId = Tga(2, 1, 1, 24, 0x20, rgb3);
    tgaFarId[0] = 200;
    Bytes tgaFarColourMap = Tga(2, 1, 1, 24, 0x20, rgb3);
    tgaFarColourMap[1] = 1, tgaFarColourMap[5] = 0xFF, tgaFarColourMap[6] = 0xFF, tgaFarColourMap[7] = 32;
    Bytes tgaBadMapType = Tga(2, 1, 1, 24, 0x20, rgb3);
    tgaBadMapType[1] = 2;

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"dds signature only", Text("DDS ")},
        {"bmp signature only", Text("BM")},
        {"png signature only", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
        {"dds absurd size", Dds(100000, 100000, kDdsArgb, Bytes(16, 0))},
        {"dds pixels past the data", Dds(64, 64, kDdsArgb, Bytes(64 * 63 * 4, 0))},
        {"dds blocks past the data", Dds(4096, 4096, Dxt('1'), Bytes(8, 0))},
        {"dds zero width", Dds(0, 4, kDdsArgb, Bytes(64, 0))},
        {"dds header size wrong", [] {
             Bytes b = Dds(1, 1, kDdsArgb, Bytes(4, 0));
             // Byte 4 is the low byte of the header size, turning 124 into 100.
             b[4] = 100;
             return b;
         }()},
        {"dds unknown compression", Dds(4, 4, Dxt('2'), Bytes(16, 0))},
        {"dds unknown masks", Dds(1, 1, {kRgba, 0, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000}, Bytes(4, 0))},
        {"dds cube map", Dds(1, 1, kDdsArgb, Bytes(24, 0), 0xFE00)},
        {"tga absurd run-length size", Tga(10, 8000, 8000, 24, 0x20, {0xFF, 0, 0, 0})},
        {"tga run past the image", Tga(10, 2, 1, 24, 0x20, {0x82, 0, 0, 0xFF})},
        {"tga raw packet past the data", Tga(10, 2, 1, 24, 0x20, {0x01, 0, 0, 0xFF, 0, 0})},
        {"tga id past the data", tgaFarId},
        {"tga colour map past the data", tgaFarColourMap},
        {"tga colour map type 2", tgaBadMapType},
        {"tga zero width", Tga(2, 0, 1, 24, 0x20, rgb3)},
        {"tga colour-mapped image", Tga(1, 1, 1, 8, 0x20, {0})},
        {"tga 8-bit true colour", Tga(2, 1, 1, 8, 0x20, {0})},
        {"tga without its name", Tga(2, 1, 1, 24, 0x20, rgb3)},
        {"bmp palette index past the palette", Bmp(2, 1, 8, Words32({0, 0}), 2, {0, 5, 0, 0})},
        {"bmp palette over 256 colours", Bmp(1, 1, 8, Bytes(1024, 0), 1000, {0, 0, 0, 0})},
        {"bmp pixels past the data", Bmp(4, 4, 24, {}, 0, Bytes(16, 0))},
        {"bmp pixel offset past the data", bmpFarPixels},
        {"bmp information header past the data", bmpHugeInfo},
        {"bmp height of the most negative number", bmpIntMin},
        {"bmp negative width", Bmp(-1, 1, 24, {}, 0, {0, 0, 0, 0})},
        {"bmp zero height", Bmp(1, 0, 24, {}, 0, {0, 0, 0, 0})},
        {"bmp run-length coded", Bmp(1, 1, 8, Bytes(4, 0), 1, {0, 1, 0, 1}, 1)},
        {"bmp 16-bit", Bmp(1, 1, 16, {}, 0, {0, 0, 0, 0})},
        {"ppm huge width", Text("P6 99999999999999999999 1 255\n\x01\x02\x03")},
        {"ppm width over the limit", Text("P6 16385 1 255\n")},
        {"ppm largest value 0", Text("P6 1 1 0\n\x01\x02\x03")},
        {"ppm no space after the header", Text("P6 1 1 255")},
        {"ppm text instead of number", Text("P6 one 1 255\n\x01\x02\x03")},
        {"png corrupt pixels", corruptPng},
        {"png wider than allowed", EncodePng({20000, 1, PNG_COLOR_TYPE_GRAY, 1, false, {Bytes(2500, 0)}, {}, {}})},
        {"jpeg garbage after the markers", garbageJpeg},
        {"jpeg cmyk", EncodeJpeg(8, 8, 4, JCS_CMYK, {0, 0, 0, 0})},
    };
    for (const auto& [label, file] : cases) {
        SCOPED_TRACE(label);
        Image image;
        // A marker value: a refused file must leave the caller's image as it was, so results may
        // be stored only once decoding has succeeded.
        image.width = 7;
        EXPECT_FALSE(DecodeImage(file.data(), file.size(), "damaged.dds", image));
        EXPECT_EQ(image.width, 7);  // untouched
        EXPECT_TRUE(image.argb.empty());
    }
    Image image;
    EXPECT_FALSE(DecodeImage(nullptr, 0, "a.tga", image));
}

// A small PNG whose header is changed to declare another size (its checksum made to match).
Bytes PngDeclaring(uint32_t width, uint32_t height) {
    // The signature takes 8 bytes and the first chunk's length and type another 8, so width is at
    // 16 and height at 20, both high byte first. The pixel data still belongs to a 1 x 1 image.
    Bytes file = EncodePng({1, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{0}}, {}, {}});
    for (int i = 0; i < 4; ++i) {
        file[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        file[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's 4-byte type and 13 bytes of data, which are the 17 bytes
    // from 12 on, and is stored at 29. Left stale, it would be a reason of its own to refuse the
    // file, and the size check would go untested; the 1 x 1 row shows that a rewritten header
    // still decodes.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, file.data() + 12, 17));
    for (int i = 0; i < 4; ++i) file[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return file;
}

TEST(ImageDecode, PngAndJpegAreHeldToWhatTexturesTakeBeforeAnythingIsMadeRoomFor) {
    auto grey = [](uint32_t width, uint32_t height) {
        return EncodePng({width, height, PNG_COLOR_TYPE_GRAY, 8, false, std::vector<Bytes>(height, Bytes(width, 9)),
                          {}, {}});
    };
    auto jpeg = [](int width, int height) { return EncodeJpeg(width, height, 1, JCS_GRAYSCALE, {9}); };
    // Two limits apply: width may not exceed the side, and the pixel count may not exceed its
    // square. With side 16, a 4 x 64 sheet has 256 pixels and passes although it is taller, while
    // 16 x 17 has 272 and fails. A side of 0 selects the default limit, which the rows of 8192 and
    // 8193 place at 8192.
    const struct {
        const char* label;
        Bytes file;
        int maxTextureSide;
        bool decodes;
    } cases[] = {
        {"png as wide as a texture", grey(16, 16), 16, true},
        {"png wider than a texture", grey(17, 1), 16, false},
        {"png sheet taller than a texture, of no more pixels", grey(4, 64), 16, true},
        {"png of more pixels than a texture", grey(16, 17), 16, false},
        {"png of the largest default texture width", grey(8192, 1), 0, true},
        {"png wider than the default texture", grey(8193, 1), 0, false},
        {"jpeg as wide as a texture", jpeg(16, 8), 16, true},
        {"jpeg wider than a texture", jpeg(24, 8), 16, false},
        {"jpeg of more pixels than a texture", jpeg(16, 24), 16, false},
        // A file of 67 bytes that declares a whole texture: so few bytes cannot inflate to that.
        {"png declaring 8192 x 8192", PngDeclaring(8192, 8192), 8192, false},
        {"png declaring 1 x 1", PngDeclaring(1, 1), 8192, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Image image;
        // An encoder failure gives an empty file, which would be refused as well and so pass for
        // an expected refusal.
        ASSERT_FALSE(c.file.empty());
        EXPECT_EQ(DecodeImage(c.file.data(), c.file.size(), "a.png", image, c.maxTextureSide), c.decodes);
    }
}

// A PNG starts with a signature, so it decodes even under a .dds name. A TGA has none at its start
// and is recognised by its extension, in either letter case. The TGA body 3, 2, 1 is blue, green,
// red.
TEST(ImageDecode, TheContentDecidesAndTheNameOnlyPicksTga) {
    const Bytes png = EncodePng({1, 1, PNG_COLOR_TYPE_RGB, 8, false, {{1, 2, 3}}, {}, {}});
    const Bytes tga = Tga(2, 1, 1, 24, 0x20, {3, 2, 1});
    Image image;
    ASSERT_TRUE(DecodeImage(png.data(), png.size(), "data\\menu\\picture.dds", image));
    EXPECT_EQ(image.argb, std::vector<uint32_t>{0xFF010203});
    EXPECT_TRUE(DecodeImage(tga.data(), tga.size(), "DATA\\BLOCKS\\BLOCK.TGA", image));
    EXPECT_FALSE(DecodeImage(tga.data(), tga.size(), "data\\blocks\\block.dds", image));
    EXPECT_FALSE(DecodeImage(tga.data(), tga.size(), "", image));
}

TEST(ImageDecode, LoadsAFileByTheGamesPath) {
    TempFolder temp;
    const Bytes tga = Tga(2, 1, 1, 24, 0x20, {3, 2, 1});
    // Stored with forward slashes and mixed case, then requested with backslashes and other
    // capitals, so the loader has to bridge both differences.
    temp.Write("Data/Menu/Progress.tga", std::string(tga.begin(), tga.end()));
    // Declared after temp and so destroyed before it, while the folder object still exists. The
    // paths below are relative and depend on this object being alive.
    WorkingFolder inside(temp.Path());
    Image image;
    ASSERT_TRUE(platform::LoadImageFile("data\\menu\\PROGRESS.TGA", image));
    EXPECT_EQ(image.argb, std::vector<uint32_t>{0xFF010203});
    EXPECT_FALSE(platform::LoadImageFile("data\\menu\\missing.tga", image));
}
