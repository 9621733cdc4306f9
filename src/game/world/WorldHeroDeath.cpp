// The hero's death in the world: the Esc panel's restart, a monster's touch, the pieces he breaks
// into; and what follows a death or a trap's catch: the restart of the level or the end of the
// game.
#include <cmath>

#include "engine/Input.h"
#include "engine/Sound.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/RIP.h"
#include "game/resources/GameSound.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

constexpr double kPiecesGoneBelow = 600.0;  // pixels below the camera's top edge

// The hero's death unless something protects him from monsters.
bool TouchedByMonster(const Hero& hero, const ObjectList& monsters) {
    if (hero.exiting || hero.teleporting || hero.caught || hero.appearing || g_GodMode) return false;
    const int x = static_cast<int>(hero.posx);
    const int y = static_cast<int>(hero.posy);
    for (const auto& monster : monsters) {
        if (monster->appearing || monster->caught) continue;
        const auto& rect = monster->collideRect;
        if (Input::PointInRect(rect[0], rect[1], rect[2], rect[3], x, y)) return true;
    }
    return false;
}

}  // namespace

void GameWorld::CheckHeroDeath() {
    if (!hero || hero->dead) return;
    Hero& h = *hero;
    if (g_RestartLevel) {
        h.dead = 1;
        h.alpha = 0.0;
        g_RestartLevel = 0;
    }
    if (TouchedByMonster(h, monsters)) {
        h.dead = 1;
        h.alpha = 0.0;
    }
    // A blast kills him whatever god mode says.
    const int column = static_cast<int>(h.posx * 0.025);
    const int row = static_cast<int>((h.posy_ground - 20) * 0.025);
    for (const auto& bomb : bombs) {
        if (!bomb->blastStarted || !InBlast(bomb->column, bomb->row, column, row)) continue;
        h.dead = 1;
        h.alpha = 0.0;
    }
    if (!h.dead || heroDeath[0] || heroDeath[1]) return;
    if (g_Lives > 0) --g_Lives;
    for (int part = 0; part < 2; ++part) {
        double vx = platform::Rand() % 3 + 2;
        const double vy = -(platform::Rand() % 3 + 4);
        if (platform::Rand() % 2) vx = -vx;
        if (part == 0) game_sound::Play(sounds::hero_death);
        heroDeath[part] = std::make_unique<HeroDeath>(h.posx, h.posy, vx, vy, part);
        heroDeath[part]->Init();
    }
}

void GameWorld::UpdateHeroDeath() {
    for (auto& piece : heroDeath) {
        if (!piece) continue;
        piece->Update();
        g_DrawPass = 0;
        piece->Render();
    }
    auto gone = [](const std::unique_ptr<HeroDeath>& piece) { return piece->posy - g_CameraY > kPiecesGoneBelow; };
    if (heroDeath[0] && heroDeath[1] && gone(heroDeath[0]) && gone(heroDeath[1])) {
        if (g_Lives <= 0) {
            g_GameOver = 1;
        } else {
            for (auto& piece : heroDeath) piece.reset();
            g_RestartRequest = 1;
        }
    }
    for (auto& rip : rips) {
        rip->Update();
        if (rip->dead) {
            if (g_Lives > 0)
                g_RestartRequest = 1;
            else
                g_GameOver = 1;
        }
        g_DrawPass = 0;
        rip->Render();
    }
    if (hero && hero->caught && hero->trapHoldTime <= 0.0) g_RestartRequest = 1;
}
