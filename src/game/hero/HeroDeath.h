// The two pieces of a hero killed by a monster or a blast (0 the body, 1 the pick), flung up and
// falling off the screen; the world watches them fall out of view to restart the level or end the
// game.
#pragma once

#include "game/GameObject.h"
#include "game/resources/ResourceSets.h"

// The fall values of the pieces and of the tombstone that the game uses when the data's would
// never bring them down (a largest speed or an acceleration at or below 0).
constexpr FallParams kHeroDeathFallDefault{10.0, 0.3};
constexpr FallParams kRIPFallDefault{8.0, 0.2};
// Replaces fall values that would stall a falling piece by the defaults.
void KeepFalling(FallParams& fall, const FallParams& defaults);

class HeroDeath : public GameObject {
public:
    // Draws one random number: the damping, 0.010 or 0.015.
    HeroDeath(double x, double y, double vx, double vy, int part);

    // The fall values and the part's animation; 0.
    int Init() override;
    void Update() override;
    void Render() override;

    // vx returns toward 0 by the damping, never past it.
    void DampSpeed();
    void Move();

    double damping = 0.0;
    double fallAcceleration = 0.0;
    double fallCap = 0.0;
    AnimDesc anim;
    bool hasAnim = false;  // parts other than 0 and 1 draw nothing
};
