/*
 * Builds throwaway game folders and small level packs for tests. The copy is made whole first and
 * the given files are written over it afterwards, so the shared folder stays as it was. The pack
 * goes through the level text compiler and the encoder, and its bytes can serve as one of those
 * replacements.
 */
#include "GameFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace e2e {

std::string CopyGameFolder(const std::string& name, const std::map<std::string, std::string>& replaced) {
    namespace fs = std::filesystem;
    fs::path folder = MakeTempFolder(name);
    for (const fs::directory_entry& entry : fs::directory_iterator(QM_GAME_DIR))
        if (entry.path() != fs::path(QM_GAME_BINARY))  // the game is started from where it was built
            fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
    for (const auto& [path, text] : replaced) {
        // A replacement may lie in a folder that the copy does not have yet.
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary | std::ios::trunc) << text;
    }
    return folder.string();
}

std::string TwoShortLevels() {
    std::string level = "world 0\n";
    const std::string empty(40, '.');
    for (int row = 0; row < 30; ++row) {
        std::string cells = empty, objects = empty;
        // Row 9 holds start, gem and exit at columns 2, 4 and 7; the floor below, in row 10, spans
        // columns 0 to 11.
        if (row == 9) {
            cells[2] = 'S';
            cells[7] = 'X';
            objects[4] = '1';
        }
        if (row == 10) cells.replace(0, 12, std::string(12, '#'));
        level += cells + " " + objects + "\n";
    }
    LevelPack pack;
    std::string error;
    // The blank line between the two copies of the text separates the levels.
    EXPECT_TRUE(CompileLevelText(level + "\n" + level, "two-short-levels.txt", pack, error)) << error;
    std::vector<uint8_t> bytes = EncodeLevelPack(pack);
    return std::string(bytes.begin(), bytes.end());
}

GameFolderCopy::~GameFolderCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace e2e
