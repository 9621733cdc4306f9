// A trap the hero has set: it appears, arms after a delay, and is hidden once it has sprung on a
// mover (the caught mover draws the closed trap itself).
#pragma once

#include "game/GameObject.h"

class Trap : public GameObject {
public:
    Trap(int column, int row);

    void Update() override;
    void Render() override;

    int height = 0;
    AnimDesc standAnim;
    AnimDesc appearAnim;
    double armingCountdown = 0.0;  // the hero is caught only once this is below 0
    bool sprung = false;
    // `appearing` is set while the appear animation plays.
};
