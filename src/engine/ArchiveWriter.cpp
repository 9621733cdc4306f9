/*
 * Packs named files into one archive in memory and can write it to disk. BuildArchive adds up the
 * sizes first to learn where the entry table and the data begin, then appends the sections in
 * exactly that order, because the stored offsets are computed rather than measured. WriteArchive
 * builds everything before it opens the file, so a refused build leaves an existing file
 * untouched.
 */
#include "engine/ArchiveWriter.h"

#include <cstdio>

#include "engine/ResourceArchive.h"
#include "platform/Files.h"

namespace {

void AppendLe32(std::vector<uint8_t>& out, uint64_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

bool BuildArchive(const std::vector<ArchiveFile>& files, uint32_t nameScramble, std::vector<uint8_t>& out) {
    uint64_t namesSize = 0, dataSize = 0;
    for (const ArchiveFile& file : files) {
        // The length is stored in one byte, so 255 is the limit.
        if (file.name.size() > 255) return false;
        namesSize += 1 + file.name.size();
        dataSize += file.bytes.size();
    }
    const uint64_t entryTable = kArchiveHeaderSize + namesSize;
    const uint64_t dataStart = entryTable + kArchiveEntrySize * files.size();
    // This must precede the appends, since AppendLe32 drops everything above the low 32 bits.
    if (dataStart + dataSize > UINT32_MAX) return false;

    std::vector<uint8_t> archive;
    archive.reserve(dataStart + dataSize);
    AppendLe32(archive, kArchiveMagic);
    AppendLe32(archive, files.size());
    AppendLe32(archive, nameScramble);
    AppendLe32(archive, entryTable);
    for (const ArchiveFile& file : files) {
        std::string stored = file.name;
        ScrambleArchiveName(stored, nameScramble);
        archive.push_back(static_cast<uint8_t>(stored.size()));
        archive.insert(archive.end(), stored.begin(), stored.end());
    }
    // Offsets count from the start of the archive: files of 10 and 5 bytes get dataStart and
    // dataStart + 10.
    uint64_t offset = dataStart;
    for (const ArchiveFile& file : files) {
        AppendLe32(archive, 0);
        AppendLe32(archive, offset);
        AppendLe32(archive, file.bytes.size());
        AppendLe32(archive, file.scramble);
        offset += file.bytes.size();
    }
    for (const ArchiveFile& file : files) {
        const size_t start = archive.size();
        // Scrambling works on the copy, so the caller's bytes stay as they were.
        archive.insert(archive.end(), file.bytes.begin(), file.bytes.end());
        ScrambleArchiveData(archive.data() + start, file.bytes.size(), file.scramble);
    }
    out = std::move(archive);
    return true;
}

bool WriteArchive(const std::string& path, const std::vector<ArchiveFile>& files, uint32_t nameScramble) {
    std::vector<uint8_t> archive;
    if (!BuildArchive(files, nameScramble, archive)) return false;
    std::FILE* stream = std::fopen(platform::ResolvePath(path).c_str(), "wb");
    if (stream == nullptr) return false;
    const bool written = std::fwrite(archive.data(), 1, archive.size(), stream) == archive.size();
    // The stream is closed even after a short write, and buffered data may fail only at the close.
    return std::fclose(stream) == 0 && written;
}
