// What each loader of GameResources reads, in the order it reads it: sheets with their
// descriptions, whole images and tuning values, each with its file and the record it fills. The
// loaders run these lists; the check of the data set walks the same lists.
#pragma once

#include <string>
#include <vector>

#include "engine/IniNumber.h"
#include "engine/ResourceLoader.h"

struct ResourceItem {
    enum class Kind { Sheet, Image, Int, Double };
    Kind kind = Kind::Int;
    std::string ini;      // the INI file of the description or the value; empty for an image
    std::string section;
    std::string key;      // the description's key prefix, or the value's key
    std::string picture;  // the sheet's or image's file; a sheet without one is listed unloaded
    TextureStrip* sheet = nullptr;
    AnimDesc* anim = nullptr;
    Texture* image = nullptr;
    int* intValue = nullptr;
    double* doubleValue = nullptr;
    NumberRange range{0.0, 0.0};  // what a value may be
};

using ResourceList = std::vector<ResourceItem>;

// The hero, the death pieces and tombstone, the items (the key of `world`; no key picture for a
// world outside 0 to 2), the decoy, trap, bomb and the common effects.
ResourceList CommonResources(int world);
// The exit, gem pointer, teleports and ladder images of `world`; empty outside 0 to 2.
ResourceList WorldObjectResources(int world);
// The life bonus, then the six gems and three score bonuses of `world` (none outside 0 to 2).
ResourceList BonusResources(int world);
// The chasing (1) or walking (2) monster of `world`; empty for other types and worlds.
ResourceList MonsterResources(int type, int world);
