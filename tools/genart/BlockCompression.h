// Block compression of pictures into DXT1 and DXT5 (the S3TC formats): every 4 x 4 block of pixels
// becomes two 5:6:5 end colours and sixteen 2-bit indices into the four colours between them;
// DXT5 adds eight interpolated alpha levels with 3-bit indices per block, DXT1 keeps only a
// 1-bit alpha (alpha below 128 becomes a transparent black index). Blocks over the right and
// bottom edges repeat the edge pixels. The same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "PictureFiles.h"

// The blocks of the top level, row by row: 8 bytes a block for DXT1, 16 for DXT5.
std::vector<uint8_t> CompressDxt1(const Picture& picture);
std::vector<uint8_t> CompressDxt5(const Picture& picture);
