/*
 * Checks the index and the bank's slot before playing a sound.
 */
#include "ui/MenuSound.h"

#include "engine/Sound.h"

void PlayMenuSound(int index) {
    if (index < 0 || index >= static_cast<int>(g_Sounds.size()) || !g_Sounds[index]) return;
    g_Sounds[index]->Play(false, 0, 10, true);
}
