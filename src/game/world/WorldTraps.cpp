// The things the hero sets and uses on the way: traps that catch chasing monsters and the hero,
// decoys that walking monsters run down, and the teleports that carry movers.
#include <cmath>

#include "engine/GraphicsDevice.h"
#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/hero/Hero.h"
#include "game/resources/GameSound.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"

namespace {

// The kind that springs traps and takes teleports below; a decoy is run down by the other kinds
// except 0.
constexpr int kChasingMonster = 1;
constexpr int kTrapReach = 5;  // how near its column's centre a mover must stand to be caught
constexpr double kTeleportOutFrame = 15.0;

// The cell a mover stands in for the world's rules: its column, and the row of its body.
CellPos BodyCell(const GameObject& mover) {
    // Cells are 40 units wide and high (1 / 0.025). The row is taken 20 units above posy_ground,
    // half a cell, so a mover whose ground is exactly on a cell border counts in the cell above
    // it: posy_ground 200 gives 180 * 0.025 = 4.5, row 4, where 200 itself would give row 5.
    return {static_cast<int>(mover.posx * 0.025), static_cast<int>((mover.posy_ground - 20) * 0.025)};
}

// Standing on the floor of the trap's cell, near the centre of the column.
bool StandsOnTrap(const GameObject& mover, const Trap& trap, int column) {
    return mover.OnGround && !mover.OnLadder && !mover.OnHBar && BodyCell(mover) == CellPos{trap.column, trap.row} &&
           GameObject::CellCentreOffset(column, mover.posx, 0) < kTrapReach;
}

bool HeroOnScreen() {
    const double x = 400 + g_HeroScreenOffsetX;
    const double y = 300 + g_HeroScreenOffsetY;
    return x >= 0 && x <= g_ScreenWidth && y >= 0 && y <= g_ScreenHeight;
}

}  // namespace

void GameWorld::UpdateTraps() {
    StepObjects(traps, [this](Trap& trap) {
        // Tested once per step, before the monsters are gone through: the loop does not stop at
        // the first catch, so several monsters on the trap, and the hero with them, can be caught
        // in the step that springs it.
        if (trap.appearing || trap.sprung) return;
        for (auto& monster : monsters) {
            if (monster->monsterKind != kChasingMonster || monster->appearing) continue;
            const CellPos at = BodyCell(*monster);
            if (!StandsOnTrap(*monster, trap, at.column)) continue;
            // Read before caught is set below, so a monster already caught springs this trap too
            // but adds no second 50 points.
            if (!monster->caught) g_Score += 50;
            game_sound::PlayPanned(sounds::trap_catch_monster, trap.posx);
            trap.sprung = true;
            monster->caught = 1;
            if (monster->carriesGem && monster->gemCode != 0) {
                // LastGemEvents runs while the count is still 1, ahead of the decrement. Clearing
                // the monster's gem fields afterwards keeps the same gem from being counted again
                // at a later catch.
                if (g_GemsLeft == 1) LastGemEvents(false);
                if (g_GemsLeft > 0) --g_GemsLeft;
                monster->carriesGem = 0;
                monster->gemCode = 0;
                g_GemTaken = true;
            }
        }
        // The hero is caught only after the countdown has gone below zero, 0.0 itself not being
        // enough; monsters are caught without regard to it.
        if (trap.armingCountdown < 0.0 && hero && !hero->dead && StandsOnTrap(*hero, trap, hero->column)) {
            game_sound::Play(sounds::trap_catch_hero);
            trap.sprung = true;
            hero->caught = 1;
        }
    });
}

void GameWorld::UpdateFakeHeroes() {
    StepObjects(fakeHeroes, [this](FakeHero& decoy) {
        // The sound is shared by the decoys, so it is stopped only when the one that has run out
        // is the last in the list.
        if (!decoy.appearing && fakeHeroes.size() == 1 && decoy.lifetime <= 0.0) game_sound::Stop(sounds::fakehero_stand);
        const int x = static_cast<int>(decoy.posx);
        const int y = static_cast<int>(decoy.posy);
        for (const auto& monster : monsters) {
            if (monster->monsterKind == 0 || monster->monsterKind == kChasingMonster || monster->appearing) continue;
            const auto& rect = monster->collideRect;
            if (Input::PointInRect(rect[0], rect[1], rect[2], rect[3], x, y)) decoy.lifetime = 0.0;
        }
    });
}

void GameWorld::UpdateTeleports() {
    auto comeOut = [this](GameObject& mover, Teleport& exit) {
        // Dropping the outbound flag ends the search for an exit: both callers test it, so the
        // mover comes out once and not again at the next step.
        mover.teleportOutbound = 0;
        mover.teleportAnim.Frame = kTeleportOutFrame;
        exit.working = true;
        if (effects) effects->AddTeleportWave(static_cast<int>(exit.posx), static_cast<int>(exit.posy));
    };
    StepObjects(tportOuts, [&](TPortOut& exit) {
        // While the exit's hero is off the screen the outbound flag stays set, and the test is
        // repeated at later steps until the view has reached him. Monsters come out without this
        // wait, and without the sound.
        if (hero && hero->teleporting && hero->teleportOutbound && hero->column == exit.column &&
            hero->row == exit.row && HeroOnScreen()) {
            comeOut(*hero, exit);
            game_sound::PlayPanned(sounds::teleport_out, exit.posx);
        }
        for (auto& monster : monsters) {
            if (monster->monsterKind != kChasingMonster || !monster->teleporting || !monster->teleportOutbound) continue;
            if (BodyCell(*monster) == CellPos{exit.column, exit.row}) comeOut(*monster, exit);
        }
    });
    StepObjects(tportIns, [&](TPortIn& entrance) {
        if (hero && hero->column == entrance.column && hero->row == entrance.row) {
            if (hero->teleporting && !hero->teleportArrived && !entrance.working) {
                entrance.working = true;
                game_sound::PlayPanned(sounds::teleport_in, entrance.posx);
            }
            // Set after the test above, so that the entrance starts and sounds on the hero's first
            // step in the cell and not on the following ones. It is set for a hero who is not
            // teleporting as well.
            hero->teleportArrived = 1;
        }
        for (auto& monster : monsters) {
            if (monster->monsterKind != kChasingMonster || BodyCell(*monster) != CellPos{entrance.column, entrance.row})
                continue;
            if (monster->teleporting && !monster->teleportArrived) entrance.working = true;
            monster->teleportArrived = 1;
        }
    });
}
