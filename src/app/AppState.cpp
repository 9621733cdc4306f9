#include "app/AppState.h"

int g_Depth = 16;
int g_VSync = 0;
int g_ShowFPS = 0;
int g_DebugCheats = 0;
int g_CodePage = 1250;

int g_AppActive = 0;

int g_GameMode = 0;
uint8_t g_DepthToggle = 0;
uint8_t g_MenuReload = 0;
uint8_t g_LevelLoad = 1;
int g_NextPack = 0;
int g_LevelFinished = 0;
int g_QuitToMenu = 0;
int g_RestartRequest = 0;

int g_LastLevel = 0;
int g_IsFirstPack = 0;
int g_EasyGame = 0;

int g_DebugMonsterIndex = 0;
