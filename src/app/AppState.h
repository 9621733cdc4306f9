// The shell's own state: whether frames run, and the debug keys' choice of monster.
#pragma once

// 0 until the window is shown, and while it is minimised or closing.
extern int g_AppActive;

extern int g_DebugMonsterIndex;
