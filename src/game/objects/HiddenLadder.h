// A ladder that grows into a hidden-ladder cell once the last gem is taken: it widens past its
// size, settles back, and only then is its cell a ladder.
#pragma once

#include "game/GameObject.h"

class HiddenLadder : public GameObject {
public:
    HiddenLadder(int col, int row);

    void Update() override;
    void Render() override;

    int drawAlpha = 0;  // 0 to 255
    // `alpha` is the horizontal size; `appearing` is set while it settles back from its overshoot.
};
