#include "app/AppState.h"

#include "app/App.h"

int g_AppActive = 0;

int g_DebugMonsterIndex = 0;

GameData* g_GameData = nullptr;
