// A gem of the level (object-layer codes 373 to 378): it lies at its cell's centre until the hero
// takes it, then shrinks away.
#pragma once

#include <array>

#include "game/GameObject.h"
#include "game/resources/ResourceSets.h"

class Gem : public GameObject {
public:
    // Centred on (x, y); kind is the object-layer code.
    Gem(double x, double y, int kind);

    // Taken (dead) gems shrink; the collision box is kept round the centre, also on a paused step.
    void Update() override;
    void Render() override;

    std::array<AnimDesc, kGemKinds> anims;  // one copy per kind; the gem plays its own

private:
    void CentreCollideRect();
};
