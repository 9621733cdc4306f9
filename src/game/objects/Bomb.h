// A bomb the hero has set: it appears, ticks and explodes; the world runs its blast and finishes
// it.
#pragma once

#include "game/GameObject.h"

class Bomb : public GameObject {
public:
    Bomb(int col, int row);

    void Update() override;
    void Render() override;

    AnimDesc standAnim;
    AnimDesc appearAnim;
    double explodeDelay = 0.0;
    double blastDelay = 12.0;  // how long the blast runs once started
    uint8_t exploded = 0;
    uint8_t blastStarted = 0;  // set by the world's bomb step
    // `appearing` is set while the appear animation plays.
};
