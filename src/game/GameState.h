// The state of a game in progress that the game, the in-game interface and the frame tick share.
#pragma once

// The world of the current level, 0 to 2 (taken from the level when it loads).
extern int g_WorldIndex;
