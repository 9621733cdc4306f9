// The game's sound effects by bank entry: centred, or panned by where the sound comes from.
#pragma once

// No loop, pan 0 / 10, from the start.
void PlayCentred(int sound);
// From the start, panned by trunc(x - (g_CameraTargetX + 400)) / 6.
void PlayPanned(int sound, double x, bool loop = false);
// Stops every playback of the effect.
void StopSound(int sound);
