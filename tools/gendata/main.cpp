// Builds the game folder from the content sources: qm_gendata <content folder> <game folder>.
#include <cstdio>
#include <filesystem>

#include "LevelPacks.h"
#include "TextFiles.h"
#include "UnicodeText.h"

// CopyTextFiles and WriteUnicodeTexts share one target root, so where both sources hold the same
// relative path the later Unicode text wins. Returns 2 for a wrong argument count and 1 for a
// failed step, whose earlier output stays.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qm_gendata <content folder> <game folder>\n");
        return 2;
    }
    std::filesystem::path content = argv[1];
    std::filesystem::path game = argv[2];
    try {
        std::filesystem::create_directories(game);
        CopyTextFiles(content / "files", game);
        WriteUnicodeTexts(content / "text", game);
        CompileLevelPacks(content / "levels", game / "packs");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qm_gendata: %s\n", error.what());
        return 1;
    }
    return 0;
}
