// The body of a monster killed by a blast: thrown sideways and up, it slows, falls and leaves the
// view, turning with its class's Death animation.
#pragma once

#include "game/GameObject.h"

class MonsterDeath : public GameObject {
public:
    // Centred on (x, y); kind is the killed monster's monsterKind (1 chasing, 2 and 3 walking).
    MonsterDeath(double x, double y, double vx, double vy, int kind);

    void Update() override;
    void Render() override;

    void Move();

    double dampRate = 0.0;
    double fallAccel = 0.0;
    double fallSpeedMax = 0.0;
    AnimDesc deathAnim;
};

// Slows a sideways speed toward 0 by rate * dt without passing it.
void DampSpeed(double& speed, double rate, double dt);
