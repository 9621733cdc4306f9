// The tombstone of a hero buried by a refilling hole: it falls onto the refilled brick, fading in,
// shakes the screen as it lands, plays its animation once and lingers, then is done (the world
// turns that into the restart or the end of the game).
#pragma once

#include "game/GameObject.h"

class RIP : public GameObject {
public:
    // Over the cell (col, row) of the buried hero, 120 pixels above its landing line.
    RIP(int col, int row);

    void Update() override;
    void Render() override;

    double fallAcceleration = 0.0;
    double fallCap = 0.0;
    AnimDesc anim;
    bool hasLanded = false;
    double colourAlpha = 0.0;
    double lingerTime = 50.0;
};
