// A bonus of the last gem's shower: a life (kind 0) or score (kinds 1 to 9, three per world). It
// waits out its start delay unseen, fades in, may fall, lives its time and fades away.
#pragma once

#include <array>

#include "game/GameObject.h"

class Bonus : public GameObject {
public:
    // Standing with its feet on footY, centred on x; vy below 0 makes it rise first.
    Bonus(double x, double footY, double vy, int height, int startDelay, int kind);

    // Its lifetime, animations and fall; 0.
    int Init() override;
    void Update() override;
    void Render() override;

    double centreX = 0.0;
    double centreY = 0.0;
    double fade = 0.5;  // 0 to 1: opacity and size
    AnimDesc lifeAnim;
    std::array<AnimDesc, 9> scoreAnims{};  // only the current world's three are filled
    double lifetime = 0.0;
    double startDelay = 0.0;
    AnimDesc lightAnim;
    double lightAngle = 0.0;
    bool starsShown = false;  // the world has shown its appear stars
    // `appearing` is set while it can be taken.

private:
    void CentreCollideRect();
    void Fall(double dt);
};
