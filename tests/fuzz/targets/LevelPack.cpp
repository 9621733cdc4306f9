// The level pack reader, the input as a pack file.
//
// Oracles: encoding what was read gives the file's own records back (its unread word written 0,
// its count that of the whole records); and a pack that has a text form compiles from that text
// to the same levels.
#include <algorithm>
#include <string>

#include "FuzzHarness.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> file = input.Rest();
    LevelPack pack;
    pack.resize(1);
    const bool whole = ParseLevelPack(file, pack);
    if (pack.empty()) {
        QM_FUZZ_CHECK(!whole, "a pack without levels is no whole pack");
        return;
    }
    const std::vector<uint8_t> encoded = EncodeLevelPack(pack);
    QM_FUZZ_CHECK(encoded.size() == kLevelPackHeaderBytes + pack.size() * kLevelRecordBytes &&
                      encoded.size() <= file.size(),
                  "the records read are records the file holds");
    QM_FUZZ_CHECK(std::equal(encoded.begin(), encoded.begin() + 4, file.begin()) &&
                      std::equal(encoded.begin() + kLevelPackHeaderBytes, encoded.end(),
                                 file.begin() + kLevelPackHeaderBytes),
                  "encoding after reading gives the records back");
    const uint32_t count = file[8] | file[9] << 8 | file[10] << 16 | static_cast<uint32_t>(file[11]) << 24;
    QM_FUZZ_CHECK(whole == (count == pack.size()), "a pack is whole when it holds every level it counts");

    std::string text, error;
    if (!LevelPackToText(pack, text, error)) {
        QM_FUZZ_CHECK(!error.empty(), "a pack without a text form says why");
        return;
    }
    LevelPack compiled;
    if (!CompileLevelText(text, "pack.txt", compiled, error)) return;  // a level the compiler refuses
    QM_FUZZ_CHECK(compiled.size() == pack.size(), "the text holds every level");
    for (size_t i = 0; i < pack.size(); ++i)
        QM_FUZZ_CHECK(compiled[i].world == pack[i].world && compiled[i].level == pack[i].level &&
                          compiled[i].objects == pack[i].objects,
                      "level " + std::to_string(i + 1) + " compiles back from its text");
}
