// The music of the menu and of play, over the game data's tracks (tracks 0, 1 and 2 belong to the
// worlds 0, 1 and 2): a random track loops in the menu; a level plays its world's track, then
// random other tracks one after another.
#pragma once

class GameData;

// The track last started.
extern int g_LastMusicTrack;

// Called every frame with start off, and with start on when the menu is built and at every level
// load.
void PlayMusic(const GameData& data, bool start);
