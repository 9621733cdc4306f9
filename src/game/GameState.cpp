#include "game/GameState.h"

int g_WorldIndex = 0;
