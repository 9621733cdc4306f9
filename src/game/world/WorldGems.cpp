// The gems and what the last one sets off: its sound, its message, the level bonus and the shower
// of bonuses; the life-bonus pacing of that shower and the taking of bonuses.
#include <array>
#include <cmath>
#include <vector>

#include "engine/Sound.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/hero/Hero.h"
#include "game/resources/GameSound.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

// Taking the last gem starts a chain. UpdateGems calls LastGemEvents while g_GemsLeft still reads
// 1, that method puts a bonus on each bonus point through SpawnBonus, and UpdateBonuses pays them
// out when the hero touches them. The gem count, the score and the three life counters are
// globals, so the order in which they are read and changed matters. A taken object is first marked
// and stays in its list while it fades.
constexpr std::array<int, kGemKinds> kGemScores = {100, 130, 160, 190, 220, 250};
constexpr int kLevelBonusPerIndex = 100;
constexpr int kShowerDelayStep = 5;
constexpr int kLifeKind = 0;
constexpr int kHintLifetime = 210;

// The hero's point: the top centre of his body.
bool HeroPointIn(const Hero& hero, const std::array<int, 4>& rect) {
    return Input::PointInRect(rect[0], rect[1], rect[2], rect[3], static_cast<int>(hero.posx),
                              static_cast<int>(hero.posy));
}

// A taken gem's cell is cleared when it has faded, unless another gem lies there again. Asked
// while the list is being thinned out, where the places already given up are empty.
bool AnotherGemLiesAt(const ListOf<Gem>& gems, const Gem& faded) {
    // The faded gem is passed over by its address and dead ones do not count, so only a living gem
    // in the same cell protects that cell's code.
    for (const auto& gem : gems)
        if (gem && gem.get() != &faded && !gem->dead && gem->column == faded.column && gem->row == faded.row) return true;
    return false;
}

}  // namespace

void GameWorld::UpdateGems() {
    StepObjects(
        gems,
        [this](Gem& gem) {
            // A taken gem stays in the list while it fades; without this return it would be scored
            // and counted again each step.
            if (gem.dead) return;
            PutCell(g_GemCells, gem.column, gem.row, gem.kind);
            if (!hero || !HeroPointIn(*hero, gem.collideRect)) return;
            // The kind's distance from GemFirst is the index: distance 2 scores 160. IsGem guards
            // the array against other codes.
            if (cell::IsGem(gem.kind)) g_Score += kGemScores[static_cast<size_t>(gem.kind - cell::GemFirst)];
            // Must come before the decrement, where 1 means this very gem is the last; after it,
            // the test would fire one gem too early.
            if (g_GemsLeft == 1) LastGemEvents(true);
            if (g_GemsLeft > 0) --g_GemsLeft;
            gem.dead = 1;
            PutCell(g_ObjectLayer, gem.column, gem.row, cell::Empty);
            if (effects) effects->AddGemStar(static_cast<int>(gem.posx), static_cast<int>(gem.posy));
            g_GemTaken = true;
            game_sound::Play(sounds::getgem1 + platform::Rand() % 4);
        },
        [this](const Gem& gem) {
            if (!gem.dead || gem.alpha != 0.0) return false;
            // The cell was already emptied when the gem was taken, but a monster may have dropped
            // another gem there during the fade.
            if (!AnotherGemLiesAt(gems, gem)) PutCell(g_ObjectLayer, gem.column, gem.row, cell::Empty);
            return true;
        });
}

// UpdateMonsters calls this with false when a monster is removed together with the last gem; all
// but the message happens then too.
void GameWorld::LastGemEvents(bool withMessage) {
    game_sound::Play(sounds::lastgem);
    if (withMessage) {
        bool keyExit = false;
        for (const auto& exit : exits) keyExit = keyExit || exit->kind == cell::KeyExit;
        ShowMessage(keyExit ? g_HintKey.data() : g_HintExit[static_cast<size_t>(platform::Rand() % 5)].data(), 400,
                    300, kHintLifetime);
    }
    g_Score += kLevelBonusPerIndex * g_LevelIndex;
    std::vector<int> delays;
    // One delay per bonus point, so the draw below never runs out: four points give 5, 10, 15 and
    // 20, each used once in random order.
    for (size_t i = 1; i <= g_BonusPoints.size(); ++i) delays.push_back(kShowerDelayStep * static_cast<int>(i));
    for (const CellPos& point : g_BonusPoints) {
        const size_t pick = static_cast<size_t>(platform::Rand()) % delays.size();
        const int delay = delays[pick];
        delays.erase(delays.begin() + static_cast<std::ptrdiff_t>(pick));
        // The bonus stands at the middle of the column, with its foot on the lower edge of the
        // cell.
        SpawnBonus(point.column * kCellSize + 20, (point.row + 1) * kCellSize, 0.0, delay);
    }
}

int GameWorld::SpawnBonus(double x, double footY, double vy, int startDelay) {
    // Read before the counters are reset below. The countdown falls only on spawns made while a
    // life is due, so the life comes some bonuses into the shower.
    const bool lifeDue = g_LevelsSinceLife >= g_LifeAfterLevels;
    if (lifeDue) --g_LifeCountdown;
    if (g_AllLifeBonuses) g_LifeCountdown = 0;
    int kind = kLifeKind;
    int height = g_BonusSet.Life_Height;
    if (g_LifeCountdown <= 0 && lifeDue) {
        g_LifeAfterLevels = RandomRange(2, 3, 1);
        g_LevelsSinceLife = 0;
        g_LifeCountdown = RandomRange(4, 8, 1);
    } else {
        // Each world has three score kinds, and the 1 keeps them clear of kind 0, the life: world
        // index 1 gives 4, 5 or 6.
        kind = g_WorldIndex * 3 + 1 + platform::Rand() % 3;
        height = kind >= 1 && kind <= 9 ? g_BonusSet.ScoreHeight[static_cast<size_t>(kind - 1)] : 0;
    }
    bonuses.push_back(std::make_unique<Bonus>(x, footY, vy, height, startDelay, kind));
    return bonuses.back()->Init();
}

void GameWorld::UpdateBonuses() {
    StepObjects(bonuses, [this](Bonus& bonus) {
        if (bonus.startDelay <= 0.0 && !bonus.starsShown) {
            if (effects) effects->AddSmallStars4(static_cast<int>(bonus.centreX), static_cast<int>(bonus.centreY));
            bonus.starsShown = true;
        }
        // Only a fully shown bonus can be taken; clearing the flag below keeps it from paying
        // twice.
        if (!hero || hero->dead || !HeroPointIn(*hero, bonus.collideRect) || bonus.fade != 1.0 || !bonus.appearing)
            return;
        bonus.appearing = 0;
        const int x = static_cast<int>(bonus.centreX);
        const int y = static_cast<int>(bonus.centreY);
        if (bonus.kind == kLifeKind) {
            ++g_Lives;
            game_sound::Play(sounds::getlifebonus);
            if (effects) effects->AddLifeWave(x, y);
        } else {
            // Kind 3 pays 400.
            g_Score += (bonus.kind + 1) * 100;
            game_sound::Play(sounds::getscorebonus1 + platform::Rand() % 4);
            if (effects) {
                effects->AddVortex(x, y, bonus.kind);
                effects->AddLeaves(x, y, bonus.kind);
            }
        }
    });
}
