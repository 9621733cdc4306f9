// The picture files the game reads, written from straight-alpha ARGB pixels (0xAARRGGBB, top row
// first): DDS, uncompressed 32-bit (A8R8G8B8) or block-compressed (DXT1, DXT5), and run-length
// coded 32-bit TGA with its origin at the top left. Each is a plain form of its format, so any
// common reader shows them alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

enum class Compression { None, Dxt1, Dxt5 };

// The file's bytes; the format follows the extension of `path` (".dds" or ".tga", any case).
// False for any other extension, and for a compressed TGA.
bool EncodePicture(const Picture& picture, const std::filesystem::path& path, std::vector<uint8_t>& out,
                   Compression compression = Compression::None);

// Writes the bytes unless the file already holds them (an unchanged picture keeps its file time).
// Creates the folders on the way. False when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
