// The two resource archives, "Data\data.arf" (searched first, up to 1000 entries) and
// "Data\customdata.arf" (up to 100), which may hold pictures, glyph tables, sounds and music in
// place of loose files. Both are optional. Each archive's directory is read at its first lookup
// and kept, with the file open, until the process ends; an archive that is missing or unreadable
// is tried again at the next lookup.
//
// File layout, little-endian: the header (magic 0x00005241, entry count N, name scramble word K,
// entry table offset T); N names, each a length byte and that many bytes, whose whole four-byte
// groups are XORed with K; at T, N entries of 16 bytes (a word the game does not use, data offset,
// data size S, data scramble word); the data, whose first min(S, 20) bytes are XORed with the low
// byte of the entry's scramble word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kArchiveMagic = 0x00005241;
constexpr size_t kArchiveHeaderSize = 16;
constexpr size_t kArchiveEntrySize = 16;
constexpr size_t kArchiveScrambledBytes = 20;
constexpr size_t kArchiveNameSlots = 1000;
constexpr size_t kCustomArchiveNameSlots = 100;
inline constexpr const char* kArchivePath = "Data\\data.arf";
inline constexpr const char* kCustomArchivePath = "Data\\customdata.arf";

struct ArchiveHeader {
    uint32_t magic = 0;
    uint32_t count = 0;
    uint32_t nameScramble = 0;
    uint32_t entryTable = 0;
};

struct ArchiveEntry {
    uint32_t unused = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t scramble = 0;
};

// The directories: the header holds the magic once the directory is loaded, and the name table
// holds names 0 to N - 1 (an archive that declares more entries than it has slots keeps the first
// 1000 or 100 and ignores the rest).
extern ArchiveHeader g_ArchiveHeader;
extern ArchiveHeader g_CustomArchiveHeader;
extern std::vector<std::string> g_ArchiveNames;
extern std::vector<std::string> g_CustomArchiveNames;

// Equal length and equal characters once 'A' to 'Z' are folded to lower case (nothing else folds).
bool EqualNoCase(const std::string& a, const std::string& b);

// Looks the name up in "Data\data.arf", then in "Data\customdata.arf" (the first name equal by
// EqualNoCase wins) and gives the entry's bytes unscrambled. An entry whose record or data lies
// outside its file, or cannot be read, is a miss in that archive. False, with `bytes` untouched,
// when neither archive gives the name.
bool LoadFromArchive(const std::string& name, std::vector<uint8_t>& bytes);

// The bytes of a game file: the archive entry of that name (see LoadFromArchive), else the file on
// the disk. False, with `bytes` empty, when neither gives it. Every reader of the game's files
// that may lie in the archives reads through this.
bool ReadResource(const std::string& path, std::vector<uint8_t>& bytes);

// True when either loaded name table holds exactly this name (case included). Tables not loaded
// yet hold nothing. The menu's file test asks this before the disk.
bool ArchiveHoldsName(const std::string& name);

// Closes both archives and forgets their directories, so that the next lookup reads them again.
void CloseArchives();

// XORs the whole four-byte groups of a name with the scramble word (the same call scrambles and
// unscrambles).
void ScrambleArchiveName(std::string& name, uint32_t key);

// XORs the first min(size, 20) bytes with the low byte of the scramble word (both directions).
void ScrambleArchiveData(uint8_t* bytes, size_t size, uint32_t word);
