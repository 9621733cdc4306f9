// Image files decoded into 32-bit ARGB pixels: DDS (DXT1, DXT3, DXT5 and the uncompressed layouts),
// TGA, BMP, binary PPM, PNG and JPEG. Block-compressed pictures may keep their blocks as the file
// holds them instead, for a device that draws them so. Every size, offset and count of a file is checked against its
// bytes: a damaged or hostile file is a failure, never a crash or a read outside the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

// Largest side accepted, and largest number of pixels (a quarter of the largest square).
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t{kMaxImageSide} * kMaxImageSide / 4;

// The largest texture side taken when no device tells its own.
constexpr int kDefaultMaxTextureSide = 8192;

struct Image {
    int width = 0;
    int height = 0;
    // The format the file stores its pixels in (8-bit palettes count as X8R8G8B8).
    PixelFormat format = PixelFormat::Unknown;
    // width x height words, 0xAARRGGBB, top row first; empty while the picture is kept as blocks.
    std::vector<uint32_t> argb;
    // Of a DXT picture read with DxtPixels::Blocks: its 4 x 4 blocks as the file stores them, a
    // row of blocks after another, each DxtBlockBytes long; empty otherwise.
    std::vector<uint8_t> blocks;
};

// What a DXT picture is read into: pixels, or its blocks as they are.
enum class DxtPixels { Decoded, Blocks };

// The bytes of one 4 x 4 block of the format: 8 for DXT1, 16 for DXT3 and DXT5, 0 for a format
// that is not block-compressed.
size_t DxtBlockBytes(PixelFormat format);

// The sixteen texels of one block, row by row, as ARGB words.
void DecodeDxtBlock(const uint8_t* block, PixelFormat format, uint32_t texels[16]);

// True for a picture kept as blocks whose blocks hold only transparent black beyond its right and
// bottom edges (always where its sides are multiples of 4): drawn from its blocks, it leaves what
// lies beyond its edges as a cleared texture has it. False for a decoded picture.
bool BlocksClearPastEdges(const Image& image);

// Decodes the blocks of a picture kept as blocks into its pixels and lets the blocks go; false
// (the picture as it was) when the memory cannot be had. Nothing to do for a decoded picture.
bool DecodeKeptBlocks(Image& image);

// Decodes an image held in memory. The content decides the format ("DDS ", "BM", the PNG
// signature, FF D8 FF, "P6"); data with none of these is read as TGA when the name ends in
// ".tga" (any case). On failure `out` is left as it was.
//
// PNG and JPEG pictures declare sizes that their compressed data cannot be checked against, so
// before anything is allocated they are held to what textures of `maxTextureSide` can take: no
// wider than one, and no more pixels than one holds (a sheet cut into tiles may be taller).
bool DecodeImage(const uint8_t* data, size_t size, const std::string& nameHint, Image& out,
                 int maxTextureSide = kDefaultMaxTextureSide, DxtPixels dxt = DxtPixels::Decoded);

// Reads the file (a game path: backslashes and any case) and decodes it.
bool LoadImageFile(const std::string& path, Image& out);

}  // namespace platform
