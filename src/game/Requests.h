// The mode of the program and the requests that the menu and the in-game interface raise for the
// frame tick, the one place that acts on them; and this frame's copies of the game data's answers,
// which the frame tick writes for the in-game interface. The app and the interface use these; of
// the game, only a level's construction clears two of them.
#pragma once

#include <cstdint>

extern int g_GameMode;          // 0 menu, 1 game
extern uint8_t g_DepthToggle;   // colour-depth switch asked for by the options page
extern uint8_t g_MenuReload;    // rebuild the menu in the next menu frame
extern uint8_t g_LevelLoad;     // load the current level in the next game frame
extern int g_NextPack;          // the level load continues into the next pack
extern int g_LevelFinished;     // the level-complete panel has faded out
extern int g_QuitToMenu;

// This frame's copies of the game data's answers, for the in-game interface.
extern int g_LastLevel;
extern int g_IsFirstPack;
extern int g_EasyGame;
