/*
 * Plays and stops bank effects through one checked lookup, which turns a bad index into null. For
 * panning, with g_CameraTargetX at 200, x 900 passes 300 and x 500 passes -100.
 */
#include "game/GameSounds.h"

#include "engine/Sound.h"
#include "game/GameState.h"

namespace {

// The bank's entry, or null when it does not exist.
Sound* Entry(int sound) {
    if (sound < 0 || sound >= static_cast<int>(g_Sounds.size())) return nullptr;
    return g_Sounds[static_cast<size_t>(sound)].get();
}

}  // namespace

void PlayCentred(int sound) {
    if (Sound* entry = Entry(sound)) entry->Play(false, 0, 10, true);
}

void PlayPanned(int sound, double x, bool loop) {
    if (Sound* entry = Entry(sound)) entry->Play(loop, static_cast<int>(x - (g_CameraTargetX + 400)), 6, true);
}

void StopSound(int sound) {
    if (Sound* entry = Entry(sound)) entry->Stop();
}
