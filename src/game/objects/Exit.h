// The level's exit. A normal exit (cell 9) is not there while gems are left; once none are it
// rises and glows. A locked exit (cell 10) stays closed until the key unlocks it.
#pragma once

#include "game/GameObject.h"

class Exit : public GameObject {
public:
    // Centred on (x, y); kind is the cell code, 9 or 10.
    Exit(double x, double y, int kind);

    void Update() override;
    void Render() override;

    // What the exit's drawing offset above its centre is in the current world.
    static int DrawHeight();

    AnimDesc appearAnim;
    AnimDesc standAnim;
    AnimDesc closedAnim;
    AnimDesc openAnim;
    AnimDesc glowAnim;
    uint8_t unlocking = 0;  // the key has been taken
    int openState = 0;      // 0 closed, 1 just opened, 2 announced by the world
    double glowScale = 0.0;

    // `appearing` is set once the exit stands fully open.

private:
    void UpdateNormal(double dt);
    void UpdateLocked(double dt);
    void RenderGlow(double y);
};
