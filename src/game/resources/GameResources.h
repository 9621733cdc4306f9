// The holder that loads the resource sets of a game and frees them group by group. Each group's
// pictures are listed as they load, so each group can be released on its own; a loader stops at
// its first sheet, picture or description that fails (the loading call has shown its message)
// and keeps what it had loaded.
#pragma once

#include <array>

#include "game/GameObject.h"
#include "game/resources/TextureGroup.h"

// Monster types of LoadMonsters.
constexpr int kChasingMonsters = 1;
constexpr int kWalkingMonsters = 2;

class GameResources : public GameObject {
public:
    ~GameResources() override;

    void Update() override {}
    void Render() override {}

    // Once per game: hero, death pieces and tombstone, items (the key of the world at hand), decoy,
    // trap, bomb, the common effects, the message font and the hint texts.
    HRESULT LoadCommon();
    // The current world's exit, gem pointer, teleports and ladder images; at a new game and a new
    // pack. Nothing for a world outside 0 to 2.
    HRESULT LoadWorldObjects();
    // The life bonus, the current world's six gems and three score bonuses.
    HRESULT LoadBonuses();
    // The current world's chasing (1) or walking (2) monster; nothing for other types or worlds.
    HRESULT LoadMonsters(int type);

    void ReleaseCommon();
    void ReleaseWorldObjects();
    void ReleaseBonuses();
    void ReleaseMonsters(int type);

    TextureGroup common;
    TextureGroup bonus;
    std::array<TextureGroup, 3> monsters;  // by type; only 1 and 2 are used
    TextureGroup world;
};
