/*
 * Copies the game folder into a new temporary one, then overwrites chosen files there; the owning
 * object deletes the copy.
 */
#include "GameFolder.h"

#include <filesystem>
#include <fstream>

#include "GameProcess.h"

namespace e2e {

std::string CopyGameFolder(const std::string& name, const std::map<std::string, std::string>& replaced) {
    namespace fs = std::filesystem;
    fs::path folder = MakeTempFolder(name);
    for (const fs::directory_entry& entry : fs::directory_iterator(QM_GAME_DIR))
        if (entry.path() != fs::path(QM_GAME_BINARY))  // the game is started from where it was built
            fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
    for (const auto& [path, text] : replaced) {
        // Lets a replacement lie in a subfolder that the game folder doesn't have.
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary | std::ios::trunc) << text;
    }
    return folder.string();
}

GameFolderCopy::~GameFolderCopy() {
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace e2e
