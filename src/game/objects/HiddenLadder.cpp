/*
 * Widens a ladder to 1.3 of its size, narrows it back to 1 and then writes the ladder code into
 * two level grids, drawing a knob at each end where no ladder carries on.
 */
#include "game/objects/HiddenLadder.h"

#include <algorithm>

#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/ResourceSets.h"

namespace {

constexpr double kGrowth = 0.06;
constexpr double kOvershoot = 1.3;
constexpr double kSettle = 0.04;
constexpr int kKnobAbove = 20;
constexpr int kKnobBelow = 18;

// A ladder cell, grown or growing, carries the ladder on without a knob.
bool LadderGoesOn(int column, int row) {
    const int code = GameObject::GetBlock(column, row);
    return code == cell::Ladder || code == cell::HiddenLadderAppearing;
}

}  // namespace

HiddenLadder::HiddenLadder(int col, int row) {
    column = col;
    this->row = row;
    posx = col * kCellSize + 20;
    posy = row * kCellSize + 20;
}

void HiddenLadder::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    if (!appearing) {
        alpha += kGrowth * dt;
        if (alpha > kOvershoot) {
            alpha = kOvershoot;
            appearing = 1;
        }
    } else {
        // The overshoot of 0.3 is gone after about 7.5 time units, and until then the cell does
        // not yet hold the ladder code.
        alpha -= kSettle * dt;
        if (alpha < 1.0) {
            // Back at exactly 1, the next running step dips below 1 again, so the same code is
            // written once more for as long as this object is updated.
            alpha = 1.0;
            PutCell(g_Level, column, row, cell::Ladder);
            PutCell(g_LevelBase, column, row, cell::Ladder);
        }
    }
    // The overshoot needs the cap: 1.3 * 255 gives 331, which would not fit the colour's top byte.
    drawAlpha = std::min(static_cast<int>(alpha * 255), 255);
}

void HiddenLadder::Render() {
    if (g_DrawPass != 1) return;
    const uint32_t colour = static_cast<uint32_t>(drawAlpha) << 24 | 0xFFFFFFu;
    const Float2 scale{static_cast<float>(alpha), 1.0f};
    const double x = ScreenX(posx);
    const double y = ScreenY(posy);
    renderer.DrawSprite(g_LadderImage, x, y, false, true, colour, nullptr, nullptr, &scale);
    if (!LadderGoesOn(column, row - 1))
        renderer.DrawSprite(g_LadderKnobImage, x, y - kKnobAbove, false, true, colour, nullptr, nullptr, &scale);
    if (!LadderGoesOn(column, row + 1))
        renderer.DrawSprite(g_LadderKnobImage, x, y + kKnobBelow, false, true, colour, nullptr, nullptr, &scale);
}
