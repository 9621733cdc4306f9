// The walking monster (a stoneman): it walks its floor, turns at walls and at the floor's edge,
// never falls or climbs, and makes a hole that starts under it refill at once. The second kind
// walks a little slower, each at its own speed, and turns toward the hero when he is in its row
// behind it with open floor between them.
#pragma once

#include "game/GameObject.h"

class MonsterStoneman : public GameObject {
public:
    // In cell (column, row); code 142..145 gives the first facing (left for 142 and 144), kind
    // is 2 or 3.
    MonsterStoneman(int column, int row, int code, int kind);

    void Update() override;
    void Render() override;

    void SetPosition(double x, double footY);
    void Patrol();
    void SetDirection(int direction);
    void MoveGround();
    bool SeesHeroBehind(int column) const;

    AnimDesc runAnim;   // its AnimSpeed already scaled by speedFactor
    AnimDesc turnAnim;  // at its last frame the walker faces left, at 0 right, between it turns
    double speedFactor = 1.0;

private:
};
