/*
 * Runs the game for fuzz targets on a null device, with scripted keys and a clock that moves only
 * when told to. StartWholeGame comes first and once: it mirrors the game folder into the scratch
 * folder, then builds the menu and picks the busy level that the other functions use. PlayPack
 * puts a pack into the menu's game data, steps it through Frame with keys from HoldKeys, and ends
 * in LeaveGame, which resets the shared globals for the next input.
 */
#include "WholeGame.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Timer.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "game/level/Level.h"
#include "game/world/GameWorld.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/InputScript.h"
#include "platform/Shell.h"
#include "ui/Menu.h"
#include "ui/ingame/GameInterface.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

constexpr uint32_t kFrameMs = 12;
// Left, right, up, down, dig left, dig right, the item (the shipped bindings) and Return.
constexpr int kKeys[8] = {203, 205, 200, 208, 44, 45, 57, 28};

// Milliseconds, advanced by Frame and by the clock's wait callback, so a run does not depend on
// real time.
uint32_t g_Now = 0x10000;
std::shared_ptr<platform::InputScript> g_Input = std::make_shared<platform::InputScript>();
Menu* g_WholeMenu = nullptr;  // never destroyed: its save at exit would outlive the scratch folder
LevelPack g_BusyLevel;

void Die(const char* what) {
    std::fprintf(stderr, "qm-fuzz: %s\n", what);
    std::abort();
}

// Folders made, files linked: nothing a target writes reaches the data set itself.
void MirrorGameFolder() {
    const fs::path game = QM_GAME_DIR;
    // The iterator gives a folder before its contents, so the folder exists by the time its files
    // are linked.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
        const fs::path mirror = fs::path(ScratchFolder()) / fs::relative(entry.path(), game);
        if (entry.is_directory())
            fs::create_directories(mirror);
        else
            fs::create_symlink(entry.path(), mirror);
    }
}

bool HoldsBothMonsters(const LevelRecord& level) {
    bool chaser = false, walker = false;
    for (uint16_t code : level.level) {
        chaser |= cell::IsChaser(code);
        walker |= cell::IsWalker(code);
    }
    return chaser && walker;
}

void FindBusyLevel() {
    for (const LevelPack& pack : g_WholeMenu->gameData.NormalPacks)
        for (const LevelRecord& level : pack)
            if (HoldsBothMonsters(level)) {
                g_BusyLevel = {level};
                return;
            }
    Die("no level of the data set holds both monsters");
}

}  // namespace

void StartWholeGame() {
    MirrorGameFolder();
    setenv("XDG_DATA_HOME", (ScratchFolder() + "/home").c_str(), 1);
    StartNullDevice();
    // A wait adds to the counter and returns at once.
    platform::SetClock([] { return g_Now; }, [](uint32_t ms) { g_Now += ms; });
    platform::SetShellOpener([](const std::string&) {});
    platform::SetInputScript(g_Input);
    if (::Input::InitDirectInput(g_hWnd) != S_OK) Die("no input devices");
    g_Timer = Timer{};
    g_WholeMenu = new Menu;
    g_Menu = g_WholeMenu;
    g_Log = new Log(ScratchFolder() + "/home/fuzz.log");
    if (!g_WholeMenu->InitMenu()) Die("the menu was not built");
    FindBusyLevel();
    // Drops the messages shown during start-up, so the first input does not get them.
    TakeMessages();
}

// Bit i stands for kKeys[i]: 0x05 holds left and up. Keys whose bit is clear are released.
void HoldKeys(uint8_t bits) {
    for (int i = 0; i < 8; ++i) g_Input->keyboard.keys[kKeys[i]] = (bits >> i & 1) ? 0x80 : 0;
}

void Frame() {
    g_Now += kFrameMs;
    FrameMove();
}

bool PlayPack(const LevelPack& pack, const std::vector<uint8_t>& keys, int frames, int framesPerKey,
              const std::function<void()>& afterFrame) {
    GameData& data = g_WholeMenu->gameData;
    data.CurrentPacks = {pack};
    data.CurrentPackPaths = {"packs\\fuzz.qmp"};
    if (!data.SelectLevel(0, 0)) return false;
    g_GameMode = 1;
    g_LevelLoad = 1;
    for (int frame = 0; frame < frames && g_GameMode == 1; ++frame) {
        // With framesPerKey 5 and three bytes, frame 15 gives 3 % 3 = 0 and the keys start over.
        // framesPerKey must not be 0 when there are keys.
        if (!keys.empty() && frame % framesPerKey == 0)
            HoldKeys(keys[static_cast<size_t>(frame / framesPerKey) % keys.size()]);
        Frame();
        // Skipped once the frame has left the game mode, when there is no level in play to
        // examine.
        if (afterFrame && g_GameMode == 1) afterFrame();
    }
    LeaveGame();
    return true;
}

void LeaveGame() {
    if (g_GameMode == 1) {
        g_LevelObject.ReleaseTextures();
        g_GameInterface.Release();
        g_GameWorld.Release();
    }
    // Cleared even when the game has already left its mode, so no pending request or held key
    // reaches the next run.
    g_GameMode = 0;
    g_LevelLoad = 1;
    g_GamePaused = g_LevelFinished = g_QuitToMenu = g_MenuReload = g_NextPack = 0;
    g_LevelComplete = g_GameOver = g_RestartRequest = g_RestartLevel = 0;
    g_Input->keyboard = {};
}

const LevelPack& BusyLevel() { return g_BusyLevel; }

void ReplaceGameFile(const std::string& path, const std::vector<uint8_t>& bytes) { WriteFile(path, bytes); }

void RestoreGameFile(const std::string& path) {
    std::string local = path;
    std::replace(local.begin(), local.end(), '\\', '/');
    const fs::path mirror = fs::path(ScratchFolder()) / local;
    // Removes the replacement, or the link itself but not its target, and then links to the data
    // set's file again.
    fs::remove(mirror);
    fs::create_symlink(fs::path(QM_GAME_DIR) / local, mirror);
}

}  // namespace fuzz
