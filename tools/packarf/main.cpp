// Packs files into a resource archive the game reads.
//
//   qm_packarf <archive.arf> <source folder> <entry name>...
//
// Each entry name is stored as given, spelled as the game looks the file up (for example
// "data\menu\progress.dds"), and its bytes are read from that path under the source folder. An
// argument "@file" takes the entry names from the file, one per line. The output is the same
// bytes for the same input.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ArchiveWriter.h"
#include "engine/ResourceArchive.h"
#include "platform/Files.h"

namespace {

constexpr uint32_t kNameScramble = 0x6D3A91C5;

// A scramble word per entry, from its name.
uint32_t ScrambleFor(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

bool AddNames(const std::string& argument, std::vector<std::string>& names) {
    if (argument.empty() || argument[0] != '@') {
        names.push_back(argument);
        return true;
    }
    std::ifstream list(argument.substr(1));
    if (!list) return false;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <archive.arf> <source folder> <entry name | @list file>...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1], folder = argv[2];
    std::vector<std::string> names;
    for (int i = 3; i < argc; ++i) {
        if (!AddNames(argv[i], names)) {
            std::fprintf(stderr, "qm_packarf: cannot read the list %s\n", argv[i] + 1);
            return 1;
        }
    }
    std::vector<ArchiveFile> files;
    for (const std::string& name : names) {
        ArchiveFile file{name, {}, ScrambleFor(name)};
        if (!platform::ReadFile(folder + "/" + name, file.bytes)) {
            std::fprintf(stderr, "qm_packarf: cannot read %s under %s\n", name.c_str(), folder.c_str());
            return 1;
        }
        files.push_back(std::move(file));
    }
    if (files.size() > kCustomArchiveNameSlots) {
        std::fprintf(stderr, "qm_packarf: note: %zu entries; the game reads at most %zu of data.arf and %zu of "
                     "customdata.arf\n", files.size(), kArchiveNameSlots, kCustomArchiveNameSlots);
    }
    if (!WriteArchive(output, files, kNameScramble)) {
        std::fprintf(stderr, "qm_packarf: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
