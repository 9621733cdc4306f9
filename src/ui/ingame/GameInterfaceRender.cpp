// The in-game interface drawn over play: the status strip with the level, the gems, the score,
// the lives and the held item; the open panels; the tutorial; the level map; the cursor; and the
// debug overlay.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/GraphicsDevice.h"
#include "engine/Timer.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/Requests.h"
#include "game/hero/HeroControls.h"
#include "game/resources/ResourceSets.h"
#include "ui/ingame/GameInterface.h"

namespace {

// Draws the interface over play and steps the small animations that belong to drawing. Render goes
// from the status strip through the open panels, tutorial and map to the cursor, so later layers
// cover earlier ones. The gem pulse and the held item move by g_FrameTime, while the panels' texts
// and the map move by g_InterfaceFrameTime. The press-any-key texts share one blink value and
// speed, which are primed while a panel swings and stepped once it stands at full size.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kDebugColour = 0xFFFF0000u;
constexpr int kMapOffsetX = -107, kMapOffsetY = -23;
constexpr double kPanelX = 400.0, kPanelY = 268.0;

// The rolling digits of the status strip, kept for the whole process.
RollingText g_LevelRoll;
RollingText g_GemsRoll;
RollingText g_ScoreRoll;
RollingText g_LivesRoll;

}  // namespace

// Pads the digits before the sign is added: 42 gives "000042", -42 gives "-000042", and 1234567
// stays as it is. Widening to long long first keeps the smallest int from overflowing in abs.
std::string GameInterface::FormatScore(int score) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(score)));
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return score < 0 ? "-" + digits : digits;
}

// The tables map a level index to a picture, with -1 for none: index 2 gives picture 1 on easy and
// none on normal. Indexes beyond a table also give null. Entries must stay below
// kTutorialPictures.
const Texture* GameInterface::TutorialPicture() const {
    static constexpr int kEasy[] = {0, -1, 1, -1, 2};
    static constexpr int kNormal[] = {0, 1, -1, 2, 3, -1, 4, -1, 5};
    int picture = -1;
    if (g_EasyGame) {
        if (g_LevelIndex >= 0 && g_LevelIndex < static_cast<int>(std::size(kEasy))) picture = kEasy[g_LevelIndex];
    } else if (g_LevelIndex >= 0 && g_LevelIndex < static_cast<int>(std::size(kNormal))) {
        picture = kNormal[g_LevelIndex];
    }
    return picture < 0 ? nullptr : &tutorialPictures[picture];
}

void GameInterface::DrawCursor() {
    renderer.DrawAnimation(cursorStrip, &cursorAnim, cursor_pos.x, cursor_pos.y, g_InterfaceFrameTime, true, true, -1.0,
                           false, true);
}

void GameInterface::DrawHeldItem() {
    constexpr double x = 718.0, y = 563.0;
    // The same index picks the sheet and its animation, so g_ItemSet.sheets and itemAnims must
    // keep one order. An empty hand shows the no-item picture, and an unlisted item draws nothing.
    size_t sheet = 0;
    switch (g_CurrentItem) {
        case 0: renderer.DrawSprite(noItem, x, y, false, true); return;
        case cell::DecoyItem: sheet = item_sheet::FakeHero; break;
        case cell::TrapItem: sheet = item_sheet::Trap; break;
        case cell::BombItem: sheet = item_sheet::Bomb; break;
        default: return;
    }
    renderer.DrawAnimation(g_ItemSet.sheets[sheet], &itemAnims[sheet], x, y, g_FrameTime, true, true, -1.0, false, true,
                           true);
}

void GameInterface::DrawStatus() {
    const double dt = g_FrameTime;
    // Slices stand edge to edge from x 0 to 768, matching the way Init cut them.
    for (int k = 0; k < kStatusSlices; ++k) renderer.DrawSprite(statusSlices[k], 64.0 * k, 536.0);

    g_LevelRoll.speed = g_ScoreRoll.speed = g_LivesRoll.speed = 0.1;
    g_GemsRoll.speed = 100.0;
    // The level index counts from 0, so the first level shows as 1.
    numFont.DrawRollingTextA(std::to_string(g_LevelIndex + 1).c_str(), 80, 570, g_LevelRoll, 1.0, false, true, kWhite);

    // A taken gem swells the counter from 1 to 2, which lasts 5 units of frame time at 0.2 each;
    // it then shrinks back over 10 units at 0.1.
    if (g_GemTaken) {
        if (g_GemPulse >= 2.0) {
            g_GemPulse = 2.0;
            g_GemTaken = false;
        } else {
            g_GemPulse += 0.2 * dt;
            if (g_GemPulse > 2.0) {
                g_GemPulse = 2.0;
                g_GemTaken = false;
            }
        }
    } else if (g_GemPulse > 1.0) {
        // The max ends the shrinking on exactly 1.0, so the g_GemPulse > 1.0 argument below turns
        // false again.
        g_GemPulse = std::max(1.0, g_GemPulse - 0.1 * dt);
    }
    numFont.DrawRollingTextA(std::to_string(g_GemsLeft).c_str(), 205, 568, g_GemsRoll, g_GemPulse, g_GemPulse > 1.0,
                             true, kWhite);
    scoreFont.DrawRollingTextA(FormatScore(g_Score).c_str(), 400, 564, g_ScoreRoll, 1.0, false, true, kWhite);
    numFont.DrawRollingTextA(std::to_string(g_Lives).c_str(), 593, 570, g_LivesRoll, 1.0, false, true, kWhite);
    DrawHeldItem();
}

// Swings between 0 and 355 although opacity ends at 255, so the text rests at full white for the
// part above. At either end the value is put just inside the range, at 1 or 354, before the
// direction turns. With a speed of 0, as Reset leaves it, nothing moves until a swinging panel
// sets one.
void GameInterface::BlinkStep() {
    blinkValue += g_InterfaceFrameTime * blinkSpeed;
    if (blinkValue < 0.0) {
        blinkValue = 1.0;
        blinkSpeed = -blinkSpeed;
    }
    if (blinkValue > 355.0) {
        blinkValue = 354.0;
        blinkSpeed = -blinkSpeed;
    }
}

void GameInterface::DrawPressAnyKey(const InterfaceWidget& panel, double y, bool followsSwing) {
    if (panel.scale == 1.0) {
        BlinkStep();
        // Values over 255 don't fit an alpha, so they are drawn as plain white.
        const uint32_t colour = blinkValue > 255.0 ? kWhite : ColourWithAlpha(kWhite, blinkValue);
        buttonFont.DrawText(pressAnyKey, 400, y, 1.0, false, true, colour);
    } else if (followsSwing) {
        // Primed on each frame of the swing, so the blink starts from full opacity and fades down
        // first once the panel reaches scale 1.0.
        blinkValue = 255.0;
        blinkSpeed = -20.0;
        buttonFont.DrawText(pressAnyKey, 400, y, panel.scale, true, true, ColourWithAlpha(kWhite, panel.alpha));
    }
}

void GameInterface::Render() {
    // Before Init and after Release there is no panel, and nothing at all is drawn.
    if (!escPanel) return;
    const double dtInterface = g_InterfaceFrameTime;
    // With dim set, the drawing from here to the reset to 100.0 runs under the fade's brightness;
    // the debug overlay comes after that reset.
    if (dim) renderer.SetBrightness(fade);
    DrawStatus();

    if (escShown) {
        escPanel->Render(kPanelX, kPanelY);
        // Buttons vanish as soon as the panel starts to close. The cursor is drawn after them so
        // that it stays on top.
        if (!escPanel->closing && escButtonsVisible)
            for (MenuButton* button : {continueButton, restartButton, levelMapButton, helpButton, mainMenuButton})
                button->Draw(cursor_pos.x, cursor_pos.y, 0, 0, true);
        DrawCursor();
    }
    if (helpShown) {
        helpPanel->Render(kPanelX, kPanelY);
        if (!helpPanel->closing && helpButtonsVisible) helpOkButton->Draw(cursor_pos.x, cursor_pos.y, 0, 0, true);
        DrawCursor();
    }
    if (levelCompleteShown) {
        levelCompletePanel->Render(kPanelX, kPanelY);
        DrawPressAnyKey(*levelCompletePanel, 335, true);
    }
    if (gameOverShown) {
        gameOverPanel->Render(kPanelX, kPanelY);
        DrawPressAnyKey(*gameOverPanel, 330, true);
    }
    if (tutorialShown)
        if (const Texture* picture = TutorialPicture()) tutorial->Render(*picture, tutorialX, tutorialY);
    if (mapShown) {
        map->Render(kPanelX, kPanelY);
        RenderLevelMap(mapAlpha);
        // The map's contents appear once the frame is past half size, at 10 per unit of time: 26
        // frames at a frame time of 1. On closing they go at 50 per unit, in 6 frames, so they are
        // gone quickly while the frame shrinks.
        if (!map->closing && map->scale > 0.5)
            mapAlpha = std::min(255.0, mapAlpha + 10.0 * dtInterface);
        else
            mapAlpha = std::max(0.0, mapAlpha - 50.0 * dtInterface);
        if (map->scale == 1.0) {
            DrawPressAnyKey(*map, 443, false);
            captionAlpha = std::min(255.0, captionAlpha + dtInterface * captionSpeed);
            titleFont.DrawText(caption, 400, 85, 1.0, false, true, ColourWithAlpha(kWhite, captionAlpha));
        } else {
            // Any frame at another scale rearms the blink and the caption, so both start invisible
            // each time the map reaches full size. DrawPressAnyKey doesn't do this for the map,
            // because it is called with followsSwing false.
            blinkValue = 0.0;
            blinkSpeed = 20.0;
            captionAlpha = 0.0;
            captionSpeed = 20.0;
        }
    }
    if (g_CursorShown) DrawCursor();
    renderer.SetBrightness(100.0);
    if (debugInfo) RenderDebugInfo();
}

// Builds the map from three renders on top of each other: the level, then the gems, then the hero
// cells placed in the level layer. The level layer is emptied before the gems so that the level
// isn't painted twice. It ends up holding the hero cells, which is why each call has to copy the
// level in again first.
void GameInterface::RenderLevelMap(double alpha) {
    const int a = static_cast<int>(alpha);
    preview.world = g_WorldIndex;
    std::copy(g_LevelMap.begin(), g_LevelMap.end(), preview.levelLayer.begin());
    preview.Render(kMapOffsetX, kMapOffsetY, a);
    preview.levelLayer.fill(0);
    std::copy(g_GemCells.begin(), g_GemCells.end(), preview.objectLayer.begin());
    preview.Render(kMapOffsetX, kMapOffsetY, a);
    std::copy(g_HeroCells.begin(), g_HeroCells.end(), preview.levelLayer.begin());
    preview.Render(kMapOffsetX, kMapOffsetY, a);
}

void GameInterface::RenderDebugInfo() {
    if (!pSystemFont) return;
    const int column = cursor_pos.x / kCellSize;
    const int row = cursor_pos.y / kCellSize;
    const bool inside = InsideGrid(column, row);
    // The grid test comes before the lookup, so a cursor outside the grid prints 0 for both cells,
    // the same as a cell that holds 0.
    const int level = inside ? g_Level[GridIndex(column, row)] : 0;
    const int collide = inside ? g_CollideList[GridIndex(column, row)] : 0;
    char lines[7][64];
    std::snprintf(lines[0], sizeof lines[0], "cursor_pos.x: %d", cursor_pos.x);
    std::snprintf(lines[1], sizeof lines[1], "cursor_pos.y: %d", cursor_pos.y);
    std::snprintf(lines[2], sizeof lines[2], "cursor_column: %d", column);
    std::snprintf(lines[3], sizeof lines[3], "cursor_row: %d", row);
    std::snprintf(lines[4], sizeof lines[4], "Level[cursor]: %d", level);
    std::snprintf(lines[5], sizeof lines[5], "GameTime: %f", GameTime);
    std::snprintf(lines[6], sizeof lines[6], "CollideList[cursor]: %d", collide);
    // The seven lines stand 15 apart, from y 15 to 105; a new line needs a larger array and a
    // higher loop limit.
    for (int k = 0; k < 7; ++k) pSystemFont->DrawText(lines[k], 240, 15 * (k + 1), kDebugColour);
}
