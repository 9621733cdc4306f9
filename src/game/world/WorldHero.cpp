// The world's hero step: the occupancy maps, the hero's own update, his appear rings and landing
// dust, his death by monsters, the position the monsters hunt, the hand-over of a dig to the holes
// and the use of the held item.
#include <cmath>

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/Occupancy.h"
#include "game/SubStep.h"
#include "game/effects/CommonEffects.h"
#include "game/hero/Hero.h"
#include "game/hero/HuntedPosition.h"
#include "game/objects/Bomb.h"
#include "game/objects/FakeHero.h"
#include "game/objects/Trap.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

// The hero's step runs in a fixed order: he moves, his death is checked, his position is published
// in these globals, and then his requests to dig or to use an item are served. While a decoy
// stands, the published position is the decoy's, so code that needs the hero's real cell must work
// it out from the hero himself. Requests and one-time events are flags on the hero that are
// cleared here once handled.
double g_HeroX = 0.0;
double g_HeroY = 0.0;
int g_HeroCol = 0;
int g_HeroRow = 0;
int g_HeroDead = 0;
int g_HeroExiting = 0;
int g_DecoyActive = 0;
int g_HeroNotMoved = 1;

namespace {

constexpr double kAppearWaveInterval = 10.0;
constexpr int kAppearWaveSpread = 50;
constexpr double kHeroDigSpeed = 1.5;
constexpr int kHeroHoleOpenTime = 470;

}  // namespace

// The held decoy, trap or bomb is put down in the hero's cell.
void GameWorld::PutDownItem(int column, int row) {
    switch (g_CurrentItem) {
        case cell::DecoyItem:
            fakeHeroes.push_back(std::make_unique<FakeHero>(column, row));
            game_sound::Play(sounds::use_fakehero);
            break;
        case cell::TrapItem:
            traps.push_back(std::make_unique<Trap>(column, row));
            game_sound::Play(sounds::use_trap);
            break;
        case cell::BombItem:
            bombs.push_back(std::make_unique<Bomb>(column, row));
            game_sound::Play(sounds::use_bomb);
            break;
        default:
            // Leaves before the held item is cleared, so a code that cannot be put down stays in
            // hand.
            return;
    }
    g_CurrentItem = 0;
}

void GameWorld::UpdateHero() {
    // Stands before the null test, so the monsters are marked even when there is no hero.
    MarkMonsters(monsters);
    if (!hero) return;
    Hero& h = *hero;
    const double dt = g_StepTime;
    h.Update();
    MarkHero(h);

    if (h.appearing) {
        h.appearWaveTimer -= dt;
        if (h.appearWaveTimer < 0.0) {
            h.appearWaveTimer = kAppearWaveInterval;
            // The offset runs from -25 to 24 pixels around the hero.
            const int x = static_cast<int>(h.posx + platform::Rand() % kAppearWaveSpread - 25);
            const int y = static_cast<int>(h.posy + platform::Rand() % kAppearWaveSpread - 25);
            if (effects) effects->AddHeroWave(x, y);
        }
    }
    // After the move, so it judges the new position, and before g_HeroDead is written, so a death
    // is published in the same step.
    if (!h.dead) CheckHeroDeath();
    if (h.landed) {
        if (effects) effects->AddDust(static_cast<int>(h.posx), static_cast<int>(h.posy_ground));
        h.landed = 0;
    }

    h.prevx = h.posx;
    h.prevy = h.posy;
    g_HeroX = h.posx;
    g_HeroY = h.posy;
    g_HeroCol = static_cast<int>(h.posx * 0.025);
    // 0.025 is one fortieth, the cell size. The 20 lifts the point from the feet into the body:
    // ground at 200 gives 4.5 and so row 4, where 200 itself would give row 5.
    g_HeroRow = static_cast<int>((h.posy_ground - 20) * 0.025);
    g_HeroDead = h.dead != 0;
    g_HeroExiting = h.exiting;
    g_DecoyActive = !fakeHeroes.empty();
    if (g_DecoyActive) {
        // The decoy put down first wins. Only the position is replaced; the dead and exiting flags
        // stay the hero's own.
        const GameObject& decoy = *fakeHeroes.front();
        g_HeroX = decoy.posx;
        g_HeroY = decoy.posy;
        g_HeroCol = decoy.column;
        g_HeroRow = decoy.row;
    }

    // Worked out again because g_HeroCol and g_HeroRow may now hold the decoy's cell.
    const int c = static_cast<int>(h.posx * 0.025);
    const int r = static_cast<int>((h.posy_ground - 20) * 0.025);
    if ((h.digLeft || h.digRight) && h.digRequest && h.DigPastFrame(g_HeroSet.DigFrame)) {
        // Cleared first, so one request digs once although later frames pass the test too.
        h.digRequest = false;
        if (h.digLeft) DigHole(c - 1, r + 1, kHeroDigSpeed, kHeroHoleOpenTime, true);
        if (h.digRight) DigHole(c + 1, r + 1, kHeroDigSpeed, kHeroHoleOpenTime, true);
    }
    if (h.useItemRequest) {
        PutDownItem(c, r);
        // The request ends even if nothing was held.
        h.useItemRequest = false;
    }

    g_DrawPass = 0;
    // A monster or a blast sets alpha to 0 at once, so then only the flying pieces are seen.
    if (!h.dead || h.alpha != 0.0) h.Render();
}

void GameWorld::CheckLevelComplete() {
    // A hero who dies on his way out does not complete the level.
    if (hero && !hero->dead && hero->exiting && hero->ExitFinished()) g_LevelComplete = 1;
}
