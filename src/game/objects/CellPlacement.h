// Objects made in a level cell stand on the cell's floor, their picture raised by their height.
#pragma once

#include "game/GameObject.h"
#include "game/LevelGrids.h"

// posx on the cell's centre line, posy = the floor line - Height. The cell stays (col, row)
// whatever the height, so that an object never takes, writes or is matched in another cell.
inline void StandOnCellFloor(GameObject& object, int col, int row) {
    object.posx = col * kCellSize + 20;
    object.posy = row * kCellSize + kCellSize - object.Height;
    object.column = col;
    object.row = row;
}
