// The values of the game in progress that the game, the in-game interface and the frame tick share,
// and the outcomes the game raises for the in-game interface.
#pragma once

// Outcomes of play.
extern int g_LevelComplete;     // the hero has finished his exit animation
extern int g_GameOver;
extern int g_RestartRequest;    // 0, 1 raised by the game, 2 confirmed by the interface
extern int g_RestartLevel;      // the Esc panel's restart: the hero dies and the level restarts

// The game in progress.
extern int g_Score;
extern int g_Lives;             // 5 at a new game
extern int g_WorldIndex;        // 0 to 2, taken from the level when it loads
extern int g_LevelIndex;        // in its pack, from 0
extern int g_GemsLeft;
extern bool g_GemTaken;
extern int g_CurrentItem;       // 0, or the cell code of the held item (269, 271, 272)
extern int g_GodMode;
extern double g_ScreenFade;     // 0 (black) to 100, the in-game interface's fade
extern double GameTime;         // time units since the level started
extern double g_GemPulse;       // scale of the status panel's gem counter
extern int g_MonsterIdCounter;  // the last monster id given in this level
