/*
 * Finds game files by name in two optional archives and falls back to the disk. ReadResource asks
 * LoadFromArchive, which loads an archive's directory on demand, searches its names and lets
 * ReadEntry fetch and unscramble the data. The position of a name in the table is also the index
 * of its entry record, so the two must stay in step. The magic in each global header doubles as
 * the "directory loaded" flag. Lookups move the shared file streams and take no lock, so they must
 * not run at the same time.
 */
#include "engine/ResourceArchive.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/Files.h"

ArchiveHeader g_ArchiveHeader;
ArchiveHeader g_CustomArchiveHeader;
std::vector<std::string> g_ArchiveNames;
std::vector<std::string> g_CustomArchiveNames;

namespace {

// One archive: its file, directory and open stream.
struct Archive {
    const char* path;
    size_t slots;
    // References to the public globals, so loading a directory here is at once visible to
    // ArchiveHoldsName.
    ArchiveHeader& header;
    std::vector<std::string>& names;
    std::FILE* stream = nullptr;
    uint64_t fileSize = 0;
};

// The order of the rows is the search order.
Archive g_Archives[] = {
    {kArchivePath, kArchiveNameSlots, g_ArchiveHeader, g_ArchiveNames},
    {kCustomArchivePath, kCustomArchiveNameSlots, g_CustomArchiveHeader, g_CustomArchiveNames},
};

// Assembled byte by byte, so the result does not depend on the machine's byte order: 41 52 00 00
// gives 0x00005241.
uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Size 0 succeeds without touching the stream, as empty names and empty entries need.
bool ReadExactly(std::FILE* stream, void* target, size_t size) {
    return size == 0 || std::fread(target, 1, size, stream) == size;
}

// A length byte, then that many bytes, unscrambled.
bool ReadName(std::FILE* stream, uint32_t key, std::string& name) {
    uint8_t length;
    if (!ReadExactly(stream, &length, 1)) return false;
    name.resize(length);
    if (!ReadExactly(stream, name.data(), length)) return false;
    ScrambleArchiveName(name, key);
    return true;
}

// Reads the header and the names. The directory is installed only when every name that fits the
// table was read; otherwise the archive counts as missing and its file is closed again.
bool LoadDirectory(Archive& archive) {
    std::FILE* stream = std::fopen(platform::ResolvePath(archive.path).c_str(), "rb");
    if (stream == nullptr) return false;
    uint8_t raw[kArchiveHeaderSize];
    ArchiveHeader header;
    std::vector<std::string> names;
    bool ok = ReadExactly(stream, raw, sizeof raw);
    if (ok) {
        header = {ReadLe32(raw), ReadLe32(raw + 4), ReadLe32(raw + 8), ReadLe32(raw + 12)};
        ok = header.magic == kArchiveMagic;
    }
    // Caps the declared count at the table's slots, so a header naming 5000 entries reads 1000
    // from the main archive.
    const size_t count = ok ? std::min<size_t>(header.count, archive.slots) : 0;
    for (size_t i = 0; ok && i < count; ++i) {
        std::string name;
        ok = ReadName(stream, header.nameScramble, name);
        names.push_back(std::move(name));
    }
    // Stays -1 if any earlier step failed, so the single test below covers the header, the names
    // and the seek.
    off_t end = -1;
    if (ok && fseeko(stream, 0, SEEK_END) == 0) end = ftello(stream);
    if (end < 0) {
        std::fclose(stream);
        return false;
    }
    // Nothing can fail from here on. Copying the header sets the magic and so marks the directory
    // as loaded.
    archive.stream = stream;
    archive.fileSize = static_cast<uint64_t>(end);
    archive.header = header;
    archive.names = std::move(names);
    return true;
}

bool ReadAt(std::FILE* stream, uint64_t offset, void* target, size_t size) {
    return fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0 && ReadExactly(stream, target, size);
}

// Reads entry i and its data; false when either lies outside the file or cannot be read.
bool ReadEntry(const Archive& archive, size_t index, std::vector<uint8_t>& bytes) {
    // Computed in 64 bits so that large offsets cannot wrap past the size check. With the table at
    // 100, entry 2 starts at 132 and needs a file of at least 148 bytes.
    const uint64_t entryOffset = archive.header.entryTable + uint64_t{kArchiveEntrySize} * index;
    uint8_t raw[kArchiveEntrySize];
    if (entryOffset + kArchiveEntrySize > archive.fileSize || !ReadAt(archive.stream, entryOffset, raw, sizeof raw))
        return false;
    const ArchiveEntry entry{ReadLe32(raw), ReadLe32(raw + 4), ReadLe32(raw + 8), ReadLe32(raw + 12)};
    // Checked before the allocation, so a size larger than the file never reaches resize.
    if (uint64_t{entry.offset} + entry.size > archive.fileSize) return false;
    std::vector<uint8_t> data;
    try {
        data.resize(entry.size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!ReadAt(archive.stream, entry.offset, data.data(), data.size())) return false;
    ScrambleArchiveData(data.data(), data.size(), entry.scramble);
    // The caller's vector is replaced only after everything has succeeded.
    bytes = std::move(data);
    return true;
}

}  // namespace

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool LoadFromArchive(const std::string& name, std::vector<uint8_t>& bytes) {
    for (Archive& archive : g_Archives) {
        // LoadDirectory runs only while the magic is unset; an archive that fails to load is
        // passed over for this lookup.
        if (archive.header.magic != kArchiveMagic && !LoadDirectory(archive)) continue;
        for (size_t i = 0; i < archive.names.size(); ++i) {
            if (EqualNoCase(archive.names[i], name)) {
                if (ReadEntry(archive, i, bytes)) return true;
                // A later duplicate in the same archive is not tried after a failed read; the
                // search goes on with the next archive.
                break;
            }
        }
    }
    return false;
}

bool ReadResource(const std::string& path, std::vector<uint8_t>& bytes) {
    return LoadFromArchive(path, bytes) || platform::ReadFile(path, bytes);
}

bool ArchiveHoldsName(const std::string& name) {
    for (const Archive& archive : g_Archives) {
        for (const std::string& held : archive.names) {
            if (held == name) return true;
        }
    }
    return false;
}

void CloseArchives() {
    for (Archive& archive : g_Archives) {
        if (archive.stream != nullptr) std::fclose(archive.stream);
        archive.stream = nullptr;
        archive.fileSize = 0;
        // Clearing the magic is what makes the next lookup load the directory again.
        archive.header = ArchiveHeader{};
        archive.names.clear();
    }
}

void ScrambleArchiveName(std::string& name, uint32_t key) {
    // Bytes after the last whole group stay plain: in a name of 10 bytes the first 8 change. The
    // key's lowest byte applies to the first byte of each group.
    for (size_t group = 0; group + 4 <= name.size(); group += 4) {
        for (size_t j = 0; j < 4; ++j) name[group + j] = static_cast<char>(name[group + j] ^ (key >> (8 * j) & 0xFF));
    }
}

void ScrambleArchiveData(uint8_t* bytes, size_t size, uint32_t word) {
    const uint8_t b = static_cast<uint8_t>(word & 0xFF);
    // For a word of 0x1234 and 50 bytes of data, the first 20 are XORed with 0x34 and the other 30
    // are left alone.
    for (size_t i = 0; i < size && i < kArchiveScrambledBytes; ++i) bytes[i] ^= b;
}
