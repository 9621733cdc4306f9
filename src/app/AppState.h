// The shell's modes, requests and settings: the global flags through which the menu, the game and
// the in-game interface ask the frame tick to act.
#pragma once

#include <cstdint>

// Settings read from "config.ini" at start-up (g_FullScreen lives with the window, g_LoadingLog
// with the resource loader).
extern int g_Depth;
extern int g_VSync;
extern int g_ShowFPS;
extern int g_DebugCheats;
extern int g_CodePage;  // code page of typed characters ("MenuSurfaces.ini")

// 0 until the window is shown, and while it is minimised or closing.
extern int g_AppActive;

// Modes and requests.
extern int g_GameMode;          // 0 menu, 1 game
extern uint8_t g_DepthToggle;   // colour-depth switch asked for by the options page
extern uint8_t g_MenuReload;    // rebuild the menu in the next menu frame
extern uint8_t g_LevelLoad;     // load the current level in the next game frame
extern int g_NextPack;          // the level load continues into the next pack
extern int g_LevelFinished;
extern int g_QuitToMenu;
extern int g_RestartRequest;    // 0, 1 raised by the game, 2 confirmed by the interface

// This frame's copies of the game data's answers, for the in-game interface.
extern int g_LastLevel;
extern int g_IsFirstPack;
extern int g_EasyGame;

extern int g_DebugMonsterIndex;

// The settings file of the shell: the settings folder's "config.ini".
const char* const kConfigSection = "CONFIG";
