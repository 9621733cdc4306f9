// A whole game on a fuzzed object INI: the input is a byte that names one of the game's object
// INI files and then that file, which takes the data set's place while the level of the data
// set that holds both monsters is played through the real frame tick for 300 frames, with a key
// script that runs, climbs, digs and uses an item.
//
// Oracles: the sanitizers (no value of the file may reach an overflow or a cast of NaN).
#include "WholeGame.h"

namespace {

constexpr const char* kObjectInis[] = {
    "Data/Config/Hero.ini",           "Data/Config/Item.ini",          "Data/Config/Monster_Mummy.ini",
    "Data/Config/Monster_Stoneman.ini", "Data/Config/Bonus.ini",       "Data/Config/Gems.ini",
    "Data/Config/Exit.ini",           "Data/Config/Pointer.ini",       "Data/Config/Teleport.ini",
    "Data/Config/Trap.ini",           "Data/Config/Bomb.ini",          "Data/Config/FakeHero.ini",
    "Data/Config/Monster_Death.ini",  "Data/Config/CommonEffects.ini", "Data/Config/Level.ini",
};
constexpr size_t kObjectIniCount = sizeof kObjectInis / sizeof kObjectInis[0];

// Right, then up a ladder, left with a dig each way, the item, down, and standing still.
const std::vector<uint8_t> kKeys = {0x02, 0x02, 0x04, 0x01, 0x10, 0x20, 0x40, 0x08, 0x00};
constexpr int kFrames = 300;
constexpr int kFramesPerKey = 30;

}  // namespace

void fuzz::SetUp() { StartWholeGame(); }

void fuzz::Run(Input& input) {
    const char* ini = kObjectInis[input.U8() % kObjectIniCount];
    ReplaceGameFile(ini, input.Rest());
    PlayPack(BusyLevel(), kKeys, kFrames, kFramesPerKey);
    RestoreGameFile(ini);
}
