// The resource archive reader, the input standing as "Data\data.arf" (or, with
// QM_FUZZ_CUSTOM_ARCHIVE, as "Data\customdata.arf" with no data.arf beside it).
//
// Oracles: the directory holds no more names than its slots and its count; every name it holds
// is known to ArchiveHoldsName; a lookup that fails leaves its output untouched; and the entries
// that read, written again as an archive, read back as the same names and the same bytes.
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "engine/ArchiveWriter.h"
#include "engine/ResourceArchive.h"

namespace {

#if QM_FUZZ_CUSTOM_ARCHIVE
constexpr const char* kPath = "Data/customdata.arf";
constexpr size_t kSlots = kCustomArchiveNameSlots;
const ArchiveHeader& Header() { return g_CustomArchiveHeader; }
const std::vector<std::string>& Names() { return g_CustomArchiveNames; }
#else
constexpr const char* kPath = "Data/data.arf";
constexpr size_t kSlots = kArchiveNameSlots;
const ArchiveHeader& Header() { return g_ArchiveHeader; }
const std::vector<std::string>& Names() { return g_ArchiveNames; }
#endif

// The directory and the entries that read, the first of each name (as a lookup finds them).
std::vector<ArchiveFile> ReadBack() {
    CloseArchives();
    // Longer than a name can be: no archive holds it. The lookup loads the directories.
    std::vector<uint8_t> untouched = {1, 2, 3};
    QM_FUZZ_CHECK(!LoadFromArchive(std::string(256, 'x'), untouched) && untouched.size() == 3,
                  "a name no archive holds reads nothing");
    std::vector<ArchiveFile> files;
    if (Header().magic != kArchiveMagic) return files;
    const std::vector<std::string>& names = Names();
    QM_FUZZ_CHECK(names.size() <= kSlots && names.size() <= Header().count, "the directory fits its slots");
    for (size_t i = 0; i < names.size(); ++i) {
        QM_FUZZ_CHECK(ArchiveHoldsName(names[i]), "a loaded name is held");
        bool earlier = false;
        for (size_t j = 0; j < i && !earlier; ++j) earlier = EqualNoCase(names[j], names[i]);
        if (earlier) continue;
        std::vector<uint8_t> bytes = {0xA5};
        if (LoadFromArchive(names[i], bytes)) {
            files.push_back({names[i], bytes, 0});
        } else {
            QM_FUZZ_CHECK(bytes.size() == 1 && bytes[0] == 0xA5, "a failed lookup leaves its output untouched");
        }
    }
    return files;
}

}  // namespace

void fuzz::Run(Input& input) {
    fuzz::WriteFile(kPath, input.Rest());
    const std::vector<ArchiveFile> files = ReadBack();
    if (files.empty()) return;

    std::vector<uint8_t> rebuilt;
    QM_FUZZ_CHECK(BuildArchive(files, 0x9E3779B9, rebuilt), "what was read can be written");
    fuzz::WriteFile(kPath, rebuilt);
    const std::vector<ArchiveFile> again = ReadBack();
    QM_FUZZ_CHECK(again.size() == files.size(), "the rebuilt archive holds every entry");
    for (size_t i = 0; i < files.size(); ++i) {
        QM_FUZZ_CHECK(again[i].name == files[i].name, "names come back in order");
        QM_FUZZ_CHECK(again[i].bytes == files[i].bytes, "entries come back byte for byte: " + files[i].name);
    }
}
