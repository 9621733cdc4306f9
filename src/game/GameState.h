// The state of a game in progress that the game, the in-game interface and the frame tick share:
// the mode, the requests through which the menu, the game and the in-game interface ask the frame
// tick to act, and the game's own globals.
#pragma once

#include <cstdint>

// Modes and requests.
extern int g_GameMode;          // 0 menu, 1 game
extern uint8_t g_DepthToggle;   // colour-depth switch asked for by the options page
extern uint8_t g_MenuReload;    // rebuild the menu in the next menu frame
extern uint8_t g_LevelLoad;     // load the current level in the next game frame
extern int g_NextPack;          // the level load continues into the next pack
extern int g_LevelFinished;     // the level-complete panel has faded out
extern int g_QuitToMenu;
extern int g_RestartRequest;    // 0, 1 raised by the game, 2 confirmed by the interface
extern int g_RestartLevel;      // the Esc panel's restart: the hero dies and the level restarts
extern int g_LevelComplete;     // the hero has finished his exit animation
extern int g_GameOver;

// This frame's copies of the game data's answers, for the in-game interface.
extern int g_LastLevel;
extern int g_IsFirstPack;
extern int g_EasyGame;

// The game in progress.
extern int g_Score;
extern int g_Lives;             // 5 at a new game
extern int g_WorldIndex;        // 0 to 2, taken from the level when it loads
extern int g_LevelIndex;        // in its pack, from 0
extern int g_GemsLeft;
extern bool g_GemTaken;
extern int g_CurrentItem;       // 0, or the cell code of the held item (269, 271, 272)
extern int g_GodMode;
extern int g_HeroDead;
// The position every monster hunts: the hero's, or the first decoy's while one stands.
extern double g_HeroX;
extern double g_HeroY;
extern int g_HeroCol;           // trunc(x * 0.025)
extern int g_HeroRow;           // the body row, trunc((feet - 20) * 0.025)
extern int g_HeroExiting;
extern int g_DecoyActive;
extern int g_HeroNotMoved;      // no action since the level start: the chasing monsters hold still
extern double g_ScreenFade;     // 0 (black) to 100, the in-game interface's fade
extern double GameTime;         // time units since the level started
extern double g_GemPulse;       // scale of the status panel's gem counter
extern int g_MonsterIdCounter;  // the last monster id given in this level

// The current sub-step of the game update, and whether objects draw (1) or only advance (0).
extern double g_StepTime;
extern int g_DrawPass;

// Life-bonus pacing.
extern int g_LevelsSinceLife;
extern int g_LifeAfterLevels;
extern int g_LifeCountdown;
extern int g_AllLifeBonuses;

// The camera: the top-left corner of the view in world pixels, where it is heading, and how far
// the hero stands from the middle of the view.
extern double g_CameraX;
extern double g_CameraY;
extern int g_CameraTargetX;
extern int g_CameraTargetY;
extern double g_HeroScreenOffsetX;
extern double g_HeroScreenOffsetY;
