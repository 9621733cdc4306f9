/*
 * Brings the two pack folders in step with their text folders. For each difficulty, packs without
 * a text are deleted first, then PackTexts lists the texts and each one goes through compiling and
 * encoding to WriteIfChanged, which creates the folder when needed. The first refused text ends
 * the run with an exception, so packs handled before it stay written and later ones keep their old
 * state.
 */
#include "LevelPacks.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "TextFiles.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace fs = std::filesystem;

namespace {

// The pack texts of a folder, by name; none when the folder is missing.
std::vector<fs::path> PackTexts(const fs::path& folder) {
    std::vector<fs::path> texts;
    if (!fs::is_directory(folder)) return texts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") texts.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the same text fail first on every run.
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace

void CompileLevelPacks(const fs::path& levels, const fs::path& packs) {
    for (const char* difficulty : {"kids", "standard"}) {
        // The folder holds the compiled packs only: a pack whose text is gone goes too.
        fs::path folder = packs / difficulty;
        // The iterator would throw on a folder that does not exist yet.
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".qmp" &&
                    !fs::exists(levels / difficulty / entry.path().filename().replace_extension(".txt")))
                    fs::remove(entry.path());
        for (const fs::path& source : PackTexts(levels / difficulty)) {
            LevelPack pack;
            std::string error;
            if (!CompileLevelText(ReadAll(source), source.string(), pack, error)) throw std::runtime_error(error);
            std::vector<uint8_t> bytes = EncodeLevelPack(pack);
            fs::path target = folder / source.filename().replace_extension(".qmp");
            WriteIfChanged(target, std::string(bytes.begin(), bytes.end()));
        }
    }
}
