// The game branch of the frame tick: loading a level, one game frame and the transitions it asks
// for (next level, next pack, restart, back to the menu), and the level changes the window
// procedure's typed words make.
#pragma once

// The four layer grids filled afresh from the current level.
void RefillGrids();
// After the game data have moved to another level of the pack: the grids, the level's set-up and
// the world's objects made again, every sound effect stopped; the pictures stay.
void EnterLevel();
// One frame of game mode, the scene between BeginScene and EndScene included.
void GameFrame();
// The part of it that plays: the level and the game world updated, and the scene drawn layer by
// layer.
void PlayFrame();
// Frees what a game holds of the device (the level's and the game's pictures); the shut-down
// calls it before the device goes.
void ReleaseGame();
