/*
 * Maps a bank index to its sound, or to null when out of range, and plays or stops it.
 */
#include "game/resources/GameSound.h"

#include "engine/Sound.h"
#include "game/world/WorldCamera.h"

namespace game_sound {

namespace {

Sound* Entry(int sound) {
    if (sound < 0 || sound >= static_cast<int>(g_Sounds.size())) return nullptr;
    return g_Sounds[sound].get();
}

}  // namespace

void Play(int sound) {
    if (Sound* entry = Entry(sound)) entry->Play(false, 0, 10, true);
}

void PlayPanned(int sound, double x, bool loop) {
    // With the camera target at 100, x = 800 passes 300.
    if (Sound* entry = Entry(sound)) entry->Play(loop, static_cast<int>(x - (g_CameraTargetX + 400)), 6, true);
}

void Stop(int sound) {
    if (Sound* entry = Entry(sound)) entry->Stop();
}

}  // namespace game_sound
