// The whole game for the fuzz targets that run it: the generated game folder mirrored into the
// scratch folder (its folders made, its files linked, so that a target may put a file of its own
// in the place of any), the null device, a clock that moves one frame at a time, the input
// devices reading a script, and the menu built. Games run through the real frame tick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "data/LevelPack.h"

namespace fuzz {

// Once per process, before the first input.
void StartWholeGame();

// The keys a script byte holds down, one bit each: left, right, up, down, dig left, dig right,
// the item, and Return.
void HoldKeys(uint8_t bits);

// One frame tick, the clock on by about one time unit.
void Frame();

// Plays the pack from its first level for at most `frames` frames, the keys of the script
// changing every `framesPerKey` frames (the script repeats); a game that has not ended by then
// is left as the Esc panel's main-menu button leaves it. The menu stays built meanwhile. False
// when the pack has no level.
// `afterFrame`, when given, runs after every frame of play.
bool PlayPack(const LevelPack& pack, const std::vector<uint8_t>& keys, int frames, int framesPerKey,
              const std::function<void()>& afterFrame = {});

// Leaves a game in progress at once, as the Esc panel's main-menu button leaves it, and takes
// every key back.
void LeaveGame();

// The first level of the first normal pack of the data set that holds both monsters.
const LevelPack& BusyLevel();

// A file of the game folder replaced by the bytes, until RestoreGameFile puts the data set's
// own back.
void ReplaceGameFile(const std::string& path, const std::vector<uint8_t>& bytes);
void RestoreGameFile(const std::string& path);

}  // namespace fuzz
