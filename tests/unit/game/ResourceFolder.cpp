/*
 * Builds a set of INI files and pictures in memory from the game's own resource lists and writes
 * it to disk on request. Values and colours come from hashes of the names that lead to them, so a
 * test recomputes what it expects with the same functions instead of keeping a table. The
 * constructor fills the two maps, Set and RemovePicture then alter them, and Write puts out
 * whatever they hold at that moment, so changes must come before it.
 */
#include "ResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/resources/GameResources.h"
#include "game/resources/ResourceTables.h"
#include "platform/Graphics.h"

namespace resource_folder {

namespace {

// The sheets' frame width and height use this too, so one frame covers a whole picture.
constexpr int kPictureSide = 4;

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char above 127 can be, hence
    // the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The path on the disk: lower case with slashes.
std::string DiskPath(const std::string& gamePath) {
    std::string path = Lower(gamePath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// FNV-1a of the lower-cased text, cut to 24 bits.
uint32_t Hash(const std::string& text) {
    // The multiplication is meant to wrap at 32 bits, which unsigned arithmetic defines. The 24
    // bits kept at the end just fill the red, green and blue of a picture's colour.
    uint32_t hash = 2166136261u;
    for (char c : Lower(text)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash & 0xFFFFFFu;
}

uint32_t KeyHash(const std::string& ini, const std::string& section, const std::string& key) {
    // The separators keep neighbouring names apart: section "ab" with key "c" hashes other text
    // than "a" with "bc". Case never matters, nor does the kind of slash in the file name.
    return Hash(DiskPath(ini) + "|" + section + "|" + key);
}

// A stream prints six significant digits by default, enough for the eighths, quarters and halves
// made below: the longest, 39.875, comes back exactly.
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

bool SameName(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

}  // namespace

// The top byte is full alpha, so pictures differ only in their colour bits.
uint32_t PictureColour(const std::string& gamePath) { return 0xFF000000u | Hash(DiskPath(gamePath)); }

int ExpectedInt(const std::string& ini, const std::string& section, const std::string& key) {
    // The remainder runs from 0 to 989, so the value lies between 10 and 999.
    return 10 + static_cast<int>(KeyHash(ini, section, key) % 990);  // within what every value may be
}

double ExpectedDouble(const std::string& ini, const std::string& section, const std::string& key) {
    // Eighths are exact in binary, so a value read back from text can be compared without a
    // tolerance. The range is 0 to 39.875 (319 / 8).
    return static_cast<double>(KeyHash(ini, section, key) % 320) / 8.0;
}

AnimDesc ExpectedAnim(const std::string& ini, const std::string& section, const std::string& prefix) {
    // One hash feeds all the varying fields. A hash of 20 gives 1 + 6 = 7 frames, a start frame of
    // 2 / 2.0 = 1 and a speed of 3 / 4.0 = 0.75.
    uint32_t hash = KeyHash(ini, section, prefix);
    return AnimDesc{1 + static_cast<int>(hash % 7), 1, static_cast<double>(hash % 3) / 2.0, kPictureSide,
                    kPictureSide, static_cast<double>(hash % 9 + 1) / 4.0};
}

ResourceFolder::ResourceFolder() {
    std::vector<ResourceList> lists;
    for (int world = 0; world <= 2; ++world) {
        lists.push_back(CommonResources(world));
        lists.push_back(WorldObjectResources(world));
        lists.push_back(BonusResources(world));
        lists.push_back(MonsterResources(kChasingMonsters, world));
        lists.push_back(MonsterResources(kWalkingMonsters, world));
    }
    // A resource may turn up in several lists. That does no harm: Put keeps the first entry of a
    // key, and a repeated picture lands on the same map entry.
    for (const ResourceList& list : lists) {
        for (const ResourceItem& item : list) {
            // Done before the switch because an item of any kind may name a picture; for an Image
            // that is all there is to record.
            if (!item.picture.empty()) m_Pictures[DiskPath(item.picture)] = item.picture;
            switch (item.kind) {
                case ResourceItem::Kind::Sheet: {
                    AnimDesc anim = ExpectedAnim(item.ini, item.section, item.key);
                    Put(item.ini, item.section, item.key + "_NumFrames", std::to_string(anim.NumFrames));
                    Put(item.ini, item.section, item.key + "_FramesInLine", std::to_string(anim.FramesInLine));
                    Put(item.ini, item.section, item.key + "_Frame", Text(anim.Frame));
                    Put(item.ini, item.section, item.key + "_FrameWidth", std::to_string(anim.FrameWidth));
                    Put(item.ini, item.section, item.key + "_FrameHeight", std::to_string(anim.FrameHeight));
                    Put(item.ini, item.section, item.key + "_AnimSpeed", Text(anim.AnimSpeed));
                    break;
                }
                case ResourceItem::Kind::Image:
                    break;
                case ResourceItem::Kind::Int:
                    Put(item.ini, item.section, item.key, std::to_string(ExpectedInt(item.ini, item.section, item.key)));
                    break;
                case ResourceItem::Kind::Double:
                    Put(item.ini, item.section, item.key, Text(ExpectedDouble(item.ini, item.section, item.key)));
                    break;
            }
        }
    }
    m_Pictures[DiskPath("Data\\Game\\Interface\\MessageFont.dds")] = "Data\\Game\\Interface\\MessageFont.dds";
}

ResourceFolder::Section& ResourceFolder::Find(const std::string& ini, const std::string& section) {
    // Indexing creates the file's entry on first use, and a section not found is appended below,
    // so Find never fails. The returned reference holds only until another section is added to the
    // same file.
    std::vector<Section>& sections = m_Files[DiskPath(ini)];
    for (Section& s : sections)
        if (SameName(s.name, section)) return s;
    return sections.emplace_back(Section{section, {}, {}});
}

void ResourceFolder::Put(const std::string& ini, const std::string& section, const std::string& key,
                         const std::string& value) {
    Section& s = Find(ini, section);
    // The set decides whether the key is new, ignoring case, while the vector keeps spelling and
    // order for writing.
    if (s.lowerKeys.insert(Lower(key)).second) s.keys.emplace_back(key, value);
}

void ResourceFolder::Set(const std::string& ini, const std::string& section, const std::string& key,
                         const std::string& value) {
    // Looked up with count because Find would quietly create an unknown file.
    ASSERT_TRUE(m_Files.count(DiskPath(ini))) << ini;
    Section& s = Find(ini, section);
    auto found = std::find_if(s.keys.begin(), s.keys.end(), [&](const auto& pair) { return SameName(pair.first, key); });
    if (found != s.keys.end()) s.keys.erase(found);
    // The key must leave the set as well as the vector, or Put would take it for a duplicate and
    // drop the new value. A changed key moves to the end of its section.
    s.lowerKeys.erase(Lower(key));
    if (!value.empty()) Put(ini, section, key, value);
}

void ResourceFolder::RemovePicture(const std::string& gamePath) {
    // A path that was never listed fails the test, so a misspelled name can't pass for a removed
    // picture.
    ASSERT_EQ(m_Pictures.erase(DiskPath(gamePath)), 1u) << gamePath;
}

void ResourceFolder::Write(const std::string& root) const {
    namespace fs = std::filesystem;
    for (const auto& [path, sections] : m_Files) {
        fs::create_directories(fs::path(root + "/" + path).parent_path());
        // Binary mode keeps the explicit "\r\n" from being expanded again on Windows.
        std::ofstream out(root + "/" + path, std::ios::binary);
        for (const Section& section : sections) {
            out << "[" << section.name << "]\r\n";
            for (const auto& [key, value] : section.keys) out << key << "=" << value << "\r\n";
        }
    }
    for (const auto& [path, gamePath] : m_Pictures) {
        fs::create_directories(fs::path(root + "/" + path).parent_path());
        std::vector<uint32_t> argb(kPictureSide * kPictureSide, PictureColour(gamePath));
        // The pixels are written as PNG whatever extension the path carries.
        ASSERT_TRUE(platform::WritePng(root + "/" + path, argb, kPictureSide, kPictureSide)) << path;
    }
}

}  // namespace resource_folder
