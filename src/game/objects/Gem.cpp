/*
 * Builds a gem from its object-layer code, keeps its collision box round its centre and shrinks it
 * once taken.
 */
#include "game/objects/Gem.h"

#include <algorithm>

#include "game/CellCodes.h"
#include "game/SubStep.h"
#include "game/objects/ObjectDraw.h"

namespace {
constexpr double kTakenShrink = 0.07;
}

Gem::Gem(double x, double y, int kind) {
    posx = x;
    posy = y;
    this->kind = kind;
    alpha = 1.0;
    // 0.025 is 1/40, one over the cell size: x = 100 gives 2.5 and so column 2.
    column = static_cast<int>(posx * 0.025);
    row = static_cast<int>(posy * 0.025);
    for (size_t i = 0; i < anims.size(); ++i) anims[i] = WithRandomFrame(g_GemSet.anims[i]);
    CollideRect_Width = g_GemSet.CollideRect_Width;
    CollideRect_Height = g_GemSet.CollideRect_Height;
    CentreCollideRect();
}

void Gem::CentreCollideRect() {
    collideRect = {static_cast<int>(posx - CollideRect_Width / 2), static_cast<int>(posy - CollideRect_Height / 2),
                   static_cast<int>(posx + CollideRect_Width / 2), static_cast<int>(posy + CollideRect_Height / 2)};
}

void Gem::Update() {
    // From full size this takes about 14.3 time units (1 / 0.07).
    if (dead) alpha = std::max(alpha - kTakenShrink * g_StepTime, 0.0);
    CentreCollideRect();
}

void Gem::Render() {
    if (!cell::IsGem(kind)) return;
    // Code 373 gives sheet 0 and 378 sheet 5; without the test above, a smaller code would wrap
    // round in size_t.
    const size_t index = static_cast<size_t>(kind - cell::GemFirst);
    DrawObjectAnim(renderer, g_GemSet.sheets[index], anims[index], posx, posy, true, {.scale = alpha});
}
