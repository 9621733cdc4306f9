// The layers of src/, from the top: app, ui, game, data, engine, platform. A file includes headers
// of its own layer and of the layers below it, never of one above; SDL's, the mixer's and OpenGL's
// headers only in the platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 6> kLayers = {"app", "ui", "game", "data", "engine", "platform"};

// The layer's place from the top, -1 for a folder that is no layer.
int LayerOf(const fs::path& relative) {
    if (relative.empty()) return -1;
    auto at = std::find(kLayers.begin(), kLayers.end(), relative.begin()->string());
    return at == kLayers.end() ? -1 : static_cast<int>(at - kLayers.begin());
}

// Every include of the sources below `root` that breaks the order, as "file:line: what".
std::vector<std::string> LayeringFaults(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex kSystemGraphics(R"(^(SDL|GL/|KHR/))");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::vector<std::string> faults;
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(root);
        const int layer = LayerOf(relative);
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            const std::string name = match[2];
            const std::string where = relative.generic_string() + ":" + std::to_string(number) + ": ";
            if (match[1] == "<") {
                if (std::regex_search(name, kSystemGraphics) && layer != LayerOf("platform"))
                    faults.push_back(where + "<" + name + "> outside the platform");
                continue;
            }
            // A quoted name is taken from src/, else from the including file's folder.
            fs::path target = fs::exists(root / name) ? fs::path(name)
                                                      : (relative.parent_path() / name).lexically_normal();
            const int included = LayerOf(target);
            if (layer >= 0 && included >= 0 && included < layer)
                faults.push_back(where + "\"" + name + "\" from the layer above");
        }
    }
    return faults;
}

TEST(Layering, AnIncludeAgainstTheOrderIsNamedByFileAndLine) {
    TempFolder src;
    src.Write("engine/Log.h", "#pragma once\n");
    src.Write("ui/Menu.h", "#pragma once\n#include \"engine/Log.h\"\n#include \"platform/Files.h\"\n");
    src.Write("game/Hero.cpp", "#include \"game/Hero.h\"\n\n  #  include \"ui/Menu.h\"  // up\n");
    src.Write("game/world/World.cpp", "#include \"../../app/App.h\"\n#include \"Hero.h\"\n");
    src.Write("engine/Sound.cpp", "#include <vector>\n#include <SDL_mixer.h>\n#include <GL/gl.h>\n");
    src.Write("platform/Audio.cpp", "#include <SDL.h>\n#include <SDL2/SDL_video.h>\n#include \"engine/Log.h\"\n");
    EXPECT_EQ(LayeringFaults(src.Path()), (std::vector<std::string>{
                                               "engine/Sound.cpp:2: <SDL_mixer.h> outside the platform",
                                               "engine/Sound.cpp:3: <GL/gl.h> outside the platform",
                                               "game/Hero.cpp:3: \"ui/Menu.h\" from the layer above",
                                               "game/world/World.cpp:1: \"../../app/App.h\" from the layer above",
                                               "platform/Audio.cpp:3: \"engine/Log.h\" from the layer above",
                                           }));
}

TEST(Layering, TheGameSourcesKeepTheOrder) {
    const fs::path src = fs::path(QM_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src / "platform"));
    for (const std::string& fault : LayeringFaults(src)) ADD_FAILURE() << "src/" << fault;
}

}  // namespace
