/*
 * Storage for the shared values of the game in progress, zeroed at start except g_GemPulse, whose
 * 1.0 means unscaled.
 */
#include "game/GameState.h"

int g_LevelComplete = 0;
int g_GameOver = 0;
int g_RestartRequest = 0;
int g_RestartLevel = 0;

int g_Score = 0;
int g_Lives = 0;
int g_WorldIndex = 0;
int g_LevelIndex = 0;
int g_GemsLeft = 0;
bool g_GemTaken = false;
int g_CurrentItem = 0;
int g_GodMode = 0;
double g_ScreenFade = 0.0;
double GameTime = 0.0;
double g_GemPulse = 1.0;
int g_MonsterIdCounter = 0;
