// Writes resource archives in the layout the game reads (see ResourceArchive.h). Used by the
// archive packer and the data-set generator; the game itself only reads archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveFile {
    std::string name;  // as the game looks it up, e.g. "data\\menu\\progress.dds"
    std::vector<uint8_t> bytes;
    uint32_t scramble = 0;  // the entry's data scramble word (its low byte is used)
};

// The archive's bytes: header, names, entry table, then the data in the order given. False when
// a name is longer than 255 characters or the archive would not fit 32-bit offsets.
bool BuildArchive(const std::vector<ArchiveFile>& files, uint32_t nameScramble, std::vector<uint8_t>& out);

// Builds the archive and writes it to the path (resolved as the game resolves paths).
bool WriteArchive(const std::string& path, const std::vector<ArchiveFile>& files, uint32_t nameScramble);
