// The sound bank as the game plays it: one effect by its bank index, centred or panned by a world
// x against the camera; an entry that is missing stays silent.
#pragma once

namespace game_sound {

// No loop, pan 0 / 10, restart.
void Play(int sound);
// Panned by x: trunc(x - (g_CameraTargetX + 400)) / 6; restart, looping or once.
void PlayPanned(int sound, double x, bool loop = false);
void Stop(int sound);

}  // namespace game_sound
