// A pickup lying in a level cell: a key (268), a trap (269), a bomb (271) or a decoy (272), over a
// turning light field. The key shows only once no gems are left.
#pragma once

#include "game/GameObject.h"

class LevelItem : public GameObject {
public:
    LevelItem(int col, int row, int code);

    void Update() override;
    void Render() override;

    AnimDesc anim;  // the item's picture
    bool visible = true;
    AnimDesc lightAnim;
    double lightAngle = 0.0;  // radians
    // `dead` means taken: the item shrinks (`alpha`) and the world removes it at 0.

private:
    size_t Sheet() const;
};
