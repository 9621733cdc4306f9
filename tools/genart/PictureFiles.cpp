#include "PictureFiles.h"

#include "BlockCompression.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at + 2, value >> 16);
}

// Blue, green, red, alpha per pixel, rows top-down: the body of an uncompressed DDS.
void AppendBgra(const Picture& picture, std::vector<uint8_t>& out) {
    size_t at = out.size();
    out.resize(at + picture.argb.size() * 4);
    for (uint32_t pixel : picture.argb) {
        PutU32(out, at, pixel);  // little-endian 0xAARRGGBB is B, G, R, A
        at += 4;
    }
}

void EncodeDds(const Picture& picture, Compression compression, std::vector<uint8_t>& out) {
    out.assign(128, 0);
    out[0] = 'D', out[1] = 'D', out[2] = 'S', out[3] = ' ';
    PutU32(out, 4, 124);  // header size
    PutU32(out, 12, static_cast<uint32_t>(picture.height));
    PutU32(out, 16, static_cast<uint32_t>(picture.width));
    PutU32(out, 76, 32);       // pixel format size
    PutU32(out, 108, 0x1000);  // a texture
    if (compression == Compression::None) {
        PutU32(out, 8, 0x0000100F);                                 // caps, height, width, pitch, pixel format
        PutU32(out, 20, static_cast<uint32_t>(picture.width) * 4);  // pitch
        PutU32(out, 80, 0x41);                                      // RGB with alpha
        PutU32(out, 88, 32);                                        // bits per pixel
        PutU32(out, 92, 0x00FF0000);
        PutU32(out, 96, 0x0000FF00);
        PutU32(out, 100, 0x000000FF);
        PutU32(out, 104, 0xFF000000);
        AppendBgra(picture, out);
        return;
    }
    const bool dxt1 = compression == Compression::Dxt1;
    std::vector<uint8_t> blocks = dxt1 ? CompressDxt1(picture) : CompressDxt5(picture);
    PutU32(out, 8, 0x00081007);  // caps, height, width, pixel format, linear size
    PutU32(out, 20, static_cast<uint32_t>(blocks.size()));
    PutU32(out, 80, 0x4);  // a four-character code
    out[84] = 'D', out[85] = 'X', out[86] = 'T', out[87] = dxt1 ? '1' : '5';
    out.insert(out.end(), blocks.begin(), blocks.end());
}

// Run-length coded rows: a packet is a header byte (top bit set: one pixel repeated, else that
// many pixels as they are; the low seven bits are the count less one) and its pixels. Packets
// never cross a row, as readers expect.
void AppendRunLengthRow(const uint32_t* row, int width, std::vector<uint8_t>& out) {
    auto putPixel = [&out](uint32_t pixel) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(pixel >> shift));
    };
    for (int x = 0; x < width;) {
        int run = 1;
        while (x + run < width && run < 128 && row[x + run] == row[x]) ++run;
        if (run > 1) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            putPixel(row[x]);
            x += run;
            continue;
        }
        int raw = 1;
        while (x + raw < width && raw < 128 && (x + raw + 1 >= width || row[x + raw] != row[x + raw + 1])) ++raw;
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (int i = 0; i < raw; ++i) putPixel(row[x + i]);
        x += raw;
    }
}

void EncodeTga(const Picture& picture, std::vector<uint8_t>& out) {
    out.assign(18, 0);
    out[2] = 10;  // true colour, run-length coded
    PutU16(out, 12, static_cast<uint32_t>(picture.width));
    PutU16(out, 14, static_cast<uint32_t>(picture.height));
    out[16] = 32;    // bits per pixel
    out[17] = 0x28;  // eight alpha bits, top-left origin
    for (int y = 0; y < picture.height; ++y)
        AppendRunLengthRow(picture.argb.data() + static_cast<size_t>(y) * picture.width, picture.width, out);
}

}  // namespace

bool EncodePicture(const Picture& picture, const fs::path& path, std::vector<uint8_t>& out, Compression compression) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".dds") {
        EncodeDds(picture, compression, out);
        return true;
    }
    if (ext == ".tga" && compression == Compression::None && picture.width <= 0xFFFF && picture.height <= 0xFFFF) {
        EncodeTga(picture, out);
        return true;
    }
    return false;
}

bool WriteIfChanged(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    if (fs::file_size(path, error) == bytes.size() && !error) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), {});
        if (old == bytes) return true;
    }
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))
        .good();
}
