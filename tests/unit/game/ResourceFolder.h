// A game folder for the resource loaders: every INI key and picture that any loader reads, for
// every world and monster type, written into a scratch folder. Each value tells where it stands:
// it is made from the file, section and key it is read from (Expected* below), and each picture
// is filled with a colour made from its path, so a test can tell which file a sheet came from.
// Every file is written in lower case; the game's names reach them through the case-folding
// lookup.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ResourceLoader.h"

namespace resource_folder {

// The colour of every pixel of the picture at this game path.
uint32_t PictureColour(const std::string& gamePath);
// The values written for a key, and for the six keys of a description.
int ExpectedInt(const std::string& ini, const std::string& section, const std::string& key);
double ExpectedDouble(const std::string& ini, const std::string& section, const std::string& key);
AnimDesc ExpectedAnim(const std::string& ini, const std::string& section, const std::string& prefix);

class ResourceFolder {
public:
    // Every key and picture of every loader.
    ResourceFolder();

    // Changes a key's value; an empty value removes the key. The file and section must exist.
    void Set(const std::string& ini, const std::string& section, const std::string& key, const std::string& value);
    // Leaves a picture out.
    void RemovePicture(const std::string& gamePath);
    // Writes the folder (the INI files and pictures) below `root`.
    void Write(const std::string& root) const;

private:
    struct Section {
        std::string name;  // as first spelled
        std::vector<std::pair<std::string, std::string>> keys;
        std::set<std::string> lowerKeys;
    };
    Section& Find(const std::string& ini, const std::string& section);
    void Put(const std::string& ini, const std::string& section, const std::string& key, const std::string& value);

    std::map<std::string, std::vector<Section>> m_Files;  // by lower-case path
    std::map<std::string, std::string> m_Pictures;        // lower-case path to game path
};

}  // namespace resource_folder
