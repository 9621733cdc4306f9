// The player's hero. What stands of him so far: he is put on his start cell at every level start
// and restart, and stands there, drawn in the middle of the view; running, climbing, digging and
// dying come with his controls.
#pragma once

#include "game/GameObject.h"

class Hero : public GameObject {
public:
    // On cell (col, row) in his starting state; 0.
    int Reset(int col, int row);
    // Puts the feet at (x, footY).
    void SetPosition(double x, double footY);

    void Update() override {}
    void Render() override;

    AnimDesc standAnim;  // the standing hero
};
