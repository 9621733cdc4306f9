// qm_fuzz_seeds: makes a fuzz target's seed corpus from the generated data set.
//
//   qm_fuzz_seeds <corpus folder> [--from <folder>]... [--prefix <hex>]... [--as <form>]... <pattern>...
//
// Every file below a --from folder whose path there matches a pattern ('*' any run of characters,
// '/' included; letters without regard to case) becomes a seed, once per prefix (the bytes of the
// hex text put before it, for targets that read a few values before the file) and form. Without
// --as the file is taken as it is ("raw"); otherwise it is turned into each form asked for: a
// picture into dds, tga, tga-rle, bmp, ppm, png or jpeg (its top-left 64 x 64 pixels at most), a level
// pack into leveltext, a resource archive into a small one (every entry cut to its first 64
// bytes). The corpus folder is emptied first; no seed at all is an error, for a
// target without seeds would replay nothing.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/LevelPack.h"
#include "engine/ArchiveWriter.h"
#include "engine/ResourceArchive.h"
#include "data/LevelText.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Keeps converted seeds small: 64 x 64 pixels of 4 bytes are 16384 bytes at most.
constexpr int kLargestConvertedSide = 64;

// A star either matches nothing, and the pattern moves on, or swallows one character and stays. It
// is tried before the end of the text is tested, so a trailing star also matches an empty rest.
// "*.png" matches "gfx/a.PNG" after the star has taken "gfx/a".
bool Matches(const char* pattern, const char* text) {
    if (*pattern == '*') return Matches(pattern + 1, text) || (*text && Matches(pattern, text + 1));
    if (!*text) return !*pattern;
    return std::tolower(static_cast<unsigned char>(*pattern)) == std::tolower(static_cast<unsigned char>(*text)) &&
           Matches(pattern + 1, text + 1);
}

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Low byte first, whatever the machine's own order; bits above the sixteenth are dropped. Put32
// builds on it, so 0x100F becomes 0F 10 00 00.
void Put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The top-left corner of the picture, at most 64 x 64.
platform::Image Corner(const platform::Image& image) {
    platform::Image corner;
    corner.width = std::min(image.width, kLargestConvertedSide);
    corner.height = std::min(image.height, kLargestConvertedSide);
    // Source rows are image.width apart, not corner.width: from a 100 x 30 picture the corner is
    // 64 x 30 and its second row starts at source index 100.
    for (int y = 0; y < corner.height; ++y)
        for (int x = 0; x < corner.width; ++x) corner.argb.push_back(image.argb[size_t(y) * image.width + x]);
    return corner;
}

// The cast keeps only the low eight bits after the shift: 24 gives alpha, 16 red, 8 green and 0
// blue.
uint8_t Channel(uint32_t argb, int shift) { return static_cast<uint8_t>(argb >> shift); }

// Uncompressed 32-bit A8R8G8B8.
Bytes Dds(const platform::Image& image) {
    Bytes out = {'D', 'D', 'S', ' '};
    for (uint32_t v : {124u, 0x100Fu, uint32_t(image.height), uint32_t(image.width), uint32_t(image.width) * 4})
        Put32(out, v);
    // Zeros fill the unused header fields up to offset 76, where the pixel format begins. The 13
    // values after it take 52 bytes, so the pixels start at 128.
    out.resize(76, 0);
    for (uint32_t v : {32u, 0x41u, 0u, 32u, 0xFF0000u, 0xFF00u, 0xFFu, 0xFF000000u, 0x1000u, 0u, 0u, 0u, 0u}) Put32(out, v);
    for (uint32_t argb : image.argb) Put32(out, argb);
    return out;
}

// The header is 18 bytes in both forms: 12 here, then the two sizes, the depth and the descriptor.
// The run-length form stores 24-bit pixels and loses alpha; the plain form stores 32 bits.
Bytes Tga(const platform::Image& image, bool runLength) {
    Bytes out = {0, 0, static_cast<uint8_t>(runLength ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(out, image.width);
    Put16(out, image.height);
    out.push_back(runLength ? 24 : 32);
    out.push_back(runLength ? 0x20 : 0x28);  // top row first; eight alpha bits when plain
    auto put = [&](uint32_t argb) {
        for (int shift : {0, 8, 16}) out.push_back(Channel(argb, shift));
        if (!runLength) out.push_back(Channel(argb, 24));
    };
    if (!runLength) {
        for (uint32_t argb : image.argb) put(argb);
        return out;
    }
    // Runs of equal pixels as run packets, each other pixel as a raw packet of one.
    for (size_t i = 0; i < image.argb.size();) {
        size_t run = 1;
        // Alpha is masked out because this form does not store it, so pixels that differ only in
        // alpha can share a run.
        const uint32_t rgb = image.argb[i] & 0xFFFFFF;
        while (run < 128 && i + run < image.argb.size() && (image.argb[i + run] & 0xFFFFFF) == rgb) ++run;
        // The low seven bits hold the count less one, hence the limit of 128 above. Five equal
        // pixels give 0x84 and one pixel; a single pixel gives 0x00 and itself.
        out.push_back(static_cast<uint8_t>(run > 1 ? 0x80 | (run - 1) : 0));
        put(image.argb[i]);
        i += run;
    }
    return out;
}

Bytes Bmp(const platform::Image& image) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const size_t stride = (size_t(image.width) * 3 + 3) / 4 * 4;
    const size_t pixels = stride * image.height;
    Bytes out = {'B', 'M'};
    // 54 is the 14-byte file header plus the 40-byte info header; it is also the offset of the
    // pixels written below.
    Put32(out, static_cast<uint32_t>(54 + pixels));
    Put32(out, 0);
    Put32(out, 54);
    for (uint32_t v : {40u, uint32_t(image.width), uint32_t(image.height)}) Put32(out, v);
    Put16(out, 1);
    Put16(out, 24);
    for (uint32_t v : {0u, uint32_t(pixels), 2835u, 2835u, 0u, 0u}) Put32(out, v);
    // A positive height in the header means that the bottom row is stored first.
    for (int y = image.height - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int x = 0; x < image.width; ++x)
            for (int shift : {0, 8, 16}) out.push_back(Channel(image.argb[size_t(y) * image.width + x], shift));
        out.resize(start + stride, 0);
    }
    return out;
}

// Three bytes a pixel, red first, with no padding between rows; alpha is dropped.
Bytes Ppm(const platform::Image& image) {
    const std::string header = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    Bytes out(header.begin(), header.end());
    for (uint32_t argb : image.argb)
        for (int shift : {16, 8, 0}) out.push_back(Channel(argb, shift));
    return out;
}

// WritePng writes to a path, so the picture goes through a scratch file. It is removed again
// because it lies in the corpus folder, where it would count as a seed. A failed write gives an
// empty result, which main skips.
Bytes Png(const platform::Image& image, const fs::path& scratch) {
    if (!platform::WritePng(scratch.string(), image.argb, image.width, image.height)) return {};
    Bytes out = ReadAll(scratch);
    fs::remove(scratch);
    return out;
}

Bytes Jpeg(const platform::Image& image) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and sets buffer and size when
    // compression finishes. It stays the caller's to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and the quality only
    // afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row;
    // jpeg_write_scanlines advances next_scanline, which both ends this loop and picks the source
    // row.
    while (info.next_scanline < info.image_height) {
        row.clear();
        for (int x = 0; x < image.width; ++x)
            for (int shift : {16, 8, 0})
                row.push_back(Channel(image.argb[size_t(info.next_scanline) * image.width + x], shift));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Copied before the free below; destroying the compressor does not release this buffer.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// Reads a little-endian value, or 0 when its four bytes do not all lie within the data, so callers
// can read table fields without a check of their own.
uint32_t Le32(const Bytes& b, size_t at) {
    return at + 4 > b.size() ? 0 : uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
                                       uint32_t{b[at + 3]} << 24;
}

// The archive with the same names, each entry cut to its first 64 bytes.
Bytes SmallArchive(const Bytes& file) {
    if (file.size() < kArchiveHeaderSize || Le32(file, 0) != kArchiveMagic) return {};
    const uint32_t count = Le32(file, 4), key = Le32(file, 8), table = Le32(file, 12);
    std::vector<ArchiveFile> files;
    size_t at = kArchiveHeaderSize;
    // The names follow the header, each after a byte with its length, while the records sit in a
    // table of their own; i pairs the two. The loop also stops at the end of the data, whatever
    // count says.
    for (uint32_t i = 0; i < count && at < file.size(); ++i) {
        const size_t length = file[at++];
        if (at + length > file.size()) return {};
        std::string name(file.begin() + at, file.begin() + at + length);
        at += length;
        ScrambleArchiveName(name, key);
        const size_t entry = table + size_t{i} * kArchiveEntrySize;
        const uint32_t offset = Le32(file, entry + 4), size = Le32(file, entry + 8), scramble = Le32(file, entry + 12);
        // Added in 64 bits, since a 32-bit sum could wrap: 0xFFFFFFF0 + 0x20 would become 0x10 and
        // pass.
        if (uint64_t{offset} + size > file.size()) return {};
        // An entry of 1000 bytes gives 64, one of 10 gives all 10. Only this piece is passed to
        // ScrambleArchiveData.
        Bytes data(file.begin() + offset, file.begin() + offset + std::min<uint32_t>(size, 64));
        ScrambleArchiveData(data.data(), data.size(), scramble);
        files.push_back({name, data, scramble});
    }
    Bytes out;
    return BuildArchive(files, key, out) ? out : Bytes{};
}

// The file in the form asked for; empty when it cannot be had in that form.
Bytes Convert(const Bytes& file, const fs::path& path, const std::string& form, const fs::path& scratch) {
    // These forms return before the picture decoder is reached, for their input need not be a
    // picture.
    if (form == "raw") return file;
    if (form == "arf-small") return SmallArchive(file);
    if (form == "leveltext") {
        LevelPack pack;
        std::string text, error;
        if (!ParseLevelPack(file, pack) || !LevelPackToText(pack, text, error)) return {};
        return Bytes(text.begin(), text.end());
    }
    platform::Image image;
    if (!platform::DecodeImage(file.data(), file.size(), path.string(), image)) return {};
    const platform::Image corner = Corner(image);
    if (form == "dds") return Dds(corner);
    if (form == "tga") return Tga(corner, false);
    if (form == "tga-rle") return Tga(corner, true);
    if (form == "bmp") return Bmp(corner);
    if (form == "ppm") return Ppm(corner);
    if (form == "png") return Png(corner, scratch);
    if (form == "jpeg") return Jpeg(corner);
    std::fprintf(stderr, "qm_fuzz_seeds: unknown form %s\n", form.c_str());
    // Ends with 2, as wrong usage does, because the fault lies in the command line and not in the
    // file.
    std::exit(2);
}

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    // Two digits make a byte, so "01ff" gives 01 FF; a single digit left at the end is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Flattens the path so that all seeds lie directly in the corpus folder: "gfx/a.png" becomes
// "gfx_a.png".
std::string SeedName(const fs::path& relative) {
    std::string name = relative.generic_string();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qm_fuzz_seeds <corpus folder> [--from <folder>]... [--prefix <hex>]... "
                             "[--as <form>] <pattern>...\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    std::vector<fs::path> roots;
    std::vector<Bytes> prefixes;
    std::vector<std::string> patterns;
    std::vector<std::string> forms;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option counts as one only when a value follows it; whatever else is given becomes a
        // pattern.
        if (arg == "--from" && i + 1 < argc)
            roots.emplace_back(argv[++i]);
        else if (arg == "--prefix" && i + 1 < argc)
            prefixes.push_back(FromHex(argv[++i]));
        else if (arg == "--as" && i + 1 < argc)
            forms.emplace_back(argv[++i]);
        else
            patterns.push_back(arg);
    }
    // One empty prefix and the raw form stand in for missing options, so the loops below still run
    // once per file.
    if (prefixes.empty()) prefixes.emplace_back();
    if (forms.empty()) forms.emplace_back("raw");

    fs::remove_all(corpus);
    fs::create_directories(corpus);
    const fs::path scratch = corpus / ".picture.png";
    int seeds = 0;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // Directory iteration has no fixed order; sorting makes the order of work the same on each
        // run.
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            const std::string relative = fs::relative(path, root).generic_string();
            if (std::none_of(patterns.begin(), patterns.end(),
                             [&](const std::string& p) { return Matches(p.c_str(), relative.c_str()); }))
                continue;
            const Bytes file = ReadAll(path);
            for (const std::string& form : forms) {
                const Bytes converted = Convert(file, path, form, scratch);
                // A file that cannot be had in this form, or is empty, is passed over without
                // ending the run.
                if (converted.empty()) continue;
                for (size_t p = 0; p < prefixes.size(); ++p) {
                    Bytes seed = prefixes[p];
                    seed.insert(seed.end(), converted.begin(), converted.end());
                    // With two prefixes, "gfx/a.tga" as png gives "gfx_a.tga.png.1" and
                    // "gfx_a.tga.png.2", so forms and prefixes of one file do not overwrite each
                    // other.
                    std::string name = SeedName(fs::relative(path, root)) + (form == "raw" ? "" : "." + form);
                    if (prefixes.size() > 1) name += "." + std::to_string(p + 1);
                    std::ofstream(corpus / name, std::ios::binary)
                        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
                    ++seeds;
                }
            }
        }
    }
    if (seeds == 0) {
        std::fprintf(stderr, "qm_fuzz_seeds: no file for %s\n", corpus.c_str());
        return 1;
    }
    return 0;
}
