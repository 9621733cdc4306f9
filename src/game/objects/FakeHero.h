// The decoy the hero sets: the chasing monsters go for it while it stands; it disappears when its
// time is over or a walking monster runs into it.
#pragma once

#include "game/GameObject.h"

class FakeHero : public GameObject {
public:
    FakeHero(int col, int row);

    void Update() override;
    void Render() override;

    AnimDesc standAnim;
    AnimDesc appearAnim;
    AnimDesc disappearAnim;
    double lifetime = 0.0;  // counts once it has appeared
    uint8_t disappearing = 0;
    // `appearing` is set while the appear animation plays.
};
