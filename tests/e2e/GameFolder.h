// Copies of the generated game folder for tests that change a data file.
#pragma once

#include <map>
#include <string>

namespace e2e {

// A fresh temporary folder holding a copy of the game folder (QM_GAME_DIR), the game program
// left out (tests start it from where it was built), in which each given file (a path below the
// folder, as it lies on disk) has the given contents instead. Removed by the caller.
std::string CopyGameFolder(const std::string& name, const std::map<std::string, std::string>& replaced);

// A pack file of two short levels: the hero walks right over a gem into the exit.
std::string TwoShortLevels();

// Such a copy, removed with everything in it when it goes.
class GameFolderCopy {
public:
    GameFolderCopy(const std::string& name, const std::map<std::string, std::string>& replaced)
        : path(CopyGameFolder(name, replaced)) {}
    ~GameFolderCopy();
    GameFolderCopy(const GameFolderCopy&) = delete;
    GameFolderCopy& operator=(const GameFolderCopy&) = delete;

    const std::string path;
};

}  // namespace e2e
