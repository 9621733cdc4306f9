/*
 * Defines the shell's two shared variables, both starting at zero.
 */
#include "app/AppState.h"

int g_AppActive = 0;

int g_DebugMonsterIndex = 0;
