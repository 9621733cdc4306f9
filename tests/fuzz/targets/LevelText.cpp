// The level text compiler, the input as a pack's text.
//
// Oracles: a refused text says where and why ("<file>:<line>:<column>: ...") and leaves no
// levels; a compiled pack has a text form, which compiles to the same levels and is its own
// text form again.
#include <string>

#include "FuzzHarness.h"
#include "data/LevelText.h"

namespace {

bool SameLevels(const LevelPack& a, const LevelPack& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].world != b[i].world || a[i].level != b[i].level || a[i].objects != b[i].objects) return false;
    return true;
}

}  // namespace

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    const std::string text(bytes.begin(), bytes.end());
    LevelPack pack;
    std::string error;
    if (!CompileLevelText(text, "pack.txt", pack, error)) {
        QM_FUZZ_CHECK(pack.empty(), "a refused text leaves no levels");
        QM_FUZZ_CHECK(error.starts_with("pack.txt:") && error.find(": ", 9) != std::string::npos,
                      "a refused text says where and why: " + error);
        return;
    }
    QM_FUZZ_CHECK(!pack.empty(), "a compiled text holds a level");
    for (const LevelRecord& level : pack)
        QM_FUZZ_CHECK(level.world <= 2 && level.reserved == LevelRecord{}.reserved, "a compiled level is well made");

    std::string written;
    QM_FUZZ_CHECK(LevelPackToText(pack, written, error), "a compiled pack has a text form: " + error);
    LevelPack again;
    QM_FUZZ_CHECK(CompileLevelText(written, "again.txt", again, error), "the text form compiles: " + error);
    QM_FUZZ_CHECK(SameLevels(pack, again), "the text form compiles to the same levels");
    std::string rewritten;
    QM_FUZZ_CHECK(LevelPackToText(again, rewritten, error) && rewritten == written,
                  "the text form is its own text form");
}
