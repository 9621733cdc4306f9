/*
 * Requests start cleared except g_LevelLoad, so the first game frame loads a level.
 */
#include "game/Requests.h"

int g_GameMode = 0;
uint8_t g_DepthToggle = 0;
uint8_t g_MenuReload = 0;
uint8_t g_LevelLoad = 1;
int g_NextPack = 0;
int g_LevelFinished = 0;
int g_QuitToMenu = 0;

int g_LastLevel = 0;
int g_IsFirstPack = 0;
int g_EasyGame = 0;
