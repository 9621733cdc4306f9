// The short sounds of the menus and panels, played from the sound bank.
#pragma once

// Plays the bank entry once, centred, from its start; nothing when the bank has no such entry.
void PlayMenuSound(int index);
