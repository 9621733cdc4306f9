// The occupancy maps of a sub-step: where the monsters are (rebuilt at the start of every hero
// step and after each monster's step) and where the hero is (after the hero's own update).
#pragma once

#include <memory>
#include <vector>

#include "game/GameObject.h"

// Clears g_CollideList and g_StonemanList, then marks every monster of the list in list order: a
// chasing monster 103 at its cell in g_CollideList (nothing while caught in a trap), and when
// climbing out of a hole also the cell above and the one above in its direction; a walking monster
// 103 at its cell in g_StonemanList.
void MarkMonsters(const std::vector<std::unique_ptr<GameObject>>& monsters);

// Clears g_HeroCells and g_GemCells, and marks the hero's cell with 11 in g_HeroCells.
void MarkHero(const GameObject& hero);
