// The marker over a gem that lies inside a brick; it goes with a short animation once the brick
// below it is dug away.
#pragma once

#include "game/GameObject.h"

class Pointer : public GameObject {
public:
    // Centred on (x, y), the cell above the gem.
    Pointer(double x, double y, int value);

    void Update() override;
    void Render() override;

    static int DrawHeight();

    AnimDesc standAnim;
    AnimDesc deathAnim;
    bool standing = true;
};
