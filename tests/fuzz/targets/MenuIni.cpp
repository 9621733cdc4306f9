// The menu on a fuzzed layout: the input is a byte that names "MenuSurfaces.ini" (even) or
// "MenuButtons.ini" (odd), then that file, which takes the data set's place while the menu is
// built again and run through the real frame tick for 200 frames: down the main page and into
// its pages with Return, and back out with Esc.
//
// Oracles: the sanitizers (no position or speed of the file may reach an overflow or a cast of
// NaN).
#include "WholeGame.h"
#include "game/Requests.h"
#include "platform/KeyCodes.h"
#include "ui/Menu.h"

namespace {

constexpr int kFrames = 200;
constexpr int kFramesPerKey = 10;

void ScriptKeys(int frame) {
    // Return and Esc go to the menu as the window procedure passes keys on; the pointer moves
    // over the buttons as the arrow keys move it.
    if (frame % kFramesPerKey != 0) return;
    switch (frame / kFramesPerKey % 4) {
        case 0: g_Menu->OnKeyDown(platform::kVkDown, false); break;
        case 1: g_Menu->OnKeyDown(platform::kVkReturn, false); break;
        case 3: g_Menu->OnKeyDown(platform::kVkEscape, false); break;
        default: break;
    }
}

}  // namespace

void fuzz::SetUp() { StartWholeGame(); }

void fuzz::Run(Input& input) {
    const char* ini = input.U8() % 2 == 0 ? "Data/Config/MenuSurfaces.ini" : "Data/Config/MenuButtons.ini";
    ReplaceGameFile(ini, input.Rest());
    g_Menu->Release();
    g_Menu->InitMenu();
    for (int frame = 0; frame < kFrames && g_GameMode == 0; ++frame) {
        ScriptKeys(frame);
        Frame();
    }
    // A game started from the menu is left at once, the menu built as the data set has it.
    RestoreGameFile(ini);
    LeaveGame();
    g_Menu->Release();
    g_Menu->InitMenu();
}
