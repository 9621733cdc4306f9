// The game's particle effects: hole foam, gem and monster stars, the bonus vortex and leaves, ring
// waves, small stars, dust, the two-stage bomb blast field and its ice splinters. Each kind has a
// spawner that appends particles to its own process-wide list, an update rule run once per game
// sub-step, and a place in one fixed draw order with its blend state.
//
// Positions are world pixels.
//
// Written over CommonEffects.cpp (update and drawing) and CommonEffectsAdd.cpp (the spawners).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Particle.h"
#include "game/GameObject.h"

// The lists of g_EffectParticles. The nine leaf lists follow the sheet order of the leaves
// (blue, bluered, green, orange, red, white, white2, yellow, yellowred); the splinter lists of
// each kind are drawn with splinter sheets 1 to 4.
namespace effect_list {
constexpr size_t kLeafLists = 9;
constexpr size_t kSplinterLists = 4;
enum : size_t {
    EdgeFoam,
    Foam,
    GemStar,
    MonsterStar,
    Vortex,
    BigLeaf,
    Leaf,
    TeleportWave1 = Leaf + kLeafLists,
    ExitWave,
    LifeWave,
    HeroWave,
    SmallStar,
    Dust,
    BombField,
    BombField2,
    SplinterIce1,
    SplinterIce2 = SplinterIce1 + kSplinterLists,
    Count = SplinterIce2 + kSplinterLists
};
}  // namespace effect_list

// Every effect particle of the level, emptied at each level start and restart.
extern std::array<std::vector<Particle>, effect_list::Count> g_EffectParticles;

class CommonEffects : public GameObject {
public:
    // Once per game sub-step: every kind's own rule, then the generic update and the removal of
    // the finished particles, kind by kind.
    void Update() override;
    // The effects draw only through Render(layer).
    void Render() override {}
    // Layer 0 draws every list (the update pass only advances the animations); other layers draw
    // nothing.
    void Render(int layer);

    // Foam on the edges of the hole in (column, row) at depth: side 0 the walls, 1 the floor, 2 a
    // hole below, 3 the top edge, 4 an open hole above. The foam stays until its edge is gone.
    void AddEdgeFoam(int column, int row, double depth, int side);
    // Six flecks of foam rising from the hole's surface; kind 0 digging, 1 refilling.
    void AddFoam(int column, int row, double depth, int kind);
    // The ring of stars spiralling out of a taken gem.
    void AddGemStar(int x, int y);
    // One sparkle on a monster that carries a gem.
    void AddMonsterStar(int x, int y);
    // The two coloured vortices of a score bonus of the type (1 to 9).
    void AddVortex(int x, int y, int type);
    // Six leaves of the bonus type's colour (1 to 9; none for other types) and one big leaf.
    void AddLeaves(int x, int y, int type);
    // One ring wave, played once.
    void AddTeleportWave(int x, int y);
    void AddExitWave(int x, int y);
    void AddLifeWave(int x, int y);
    void AddHeroWave(int x, int y);
    // Three or four small stars flying apart with a sideways sway.
    void AddSmallStars3(int x, int y);
    void AddSmallStars4(int x, int y);
    // A ring of 24 dust puffs.
    void AddDust(int x, int y);
    // The bomb blast: the first field, which after 35 time units makes the second, which throws
    // ice splinters over the blast diamond in nine steps.
    void AddBombField(int x, int y);
    void AddBombField2(int x, int y);
    // Ten splinters at the explosion, four at each point of the blast.
    void AddSplinterIce1(int x, int y);
    void AddSplinterIce2(int x, int y);

private:
    void UpdateEdgeFoam();
    void UpdateFoam();
    void UpdateGemStars();
    void UpdateMonsterStars();
    void UpdateVortex();
    void UpdateLeaves();
    void UpdateSmallStars();
    void UpdateDust();
    void UpdateBombField();
    void UpdateBombField2();
    void UpdateSplinterIce1();
    void UpdateSplinterIce2();

    void AddWave(size_t list, const AnimDesc& anim, int x, int y, double scale);
    void AddSmallStars(int x, int y, int count, int fadeLo, int fadeHi, double lifetime);
    void AddSplinters(int x, int y, int count, int speedLo, int speedHi, double gravity, size_t firstList);
    // The generic update of the list with its flags, then the removal of its finished particles.
    void Run(size_t list, bool move, bool scale, bool rotate, bool fade, int removeMode);
};
