// The game in progress: its resources, the hero and every object of the level in typed lists,
// built from the level grids, advanced in fixed sub-steps in one order and drawn in three layers
// between the level's own.
//
// Written over several files: GameWorld.cpp (lists, Init, Restart, the step order and drawing),
// WorldCamera, WorldCheats, WorldExits, WorldGems, WorldHero, WorldHeroDeath, WorldHoles,
// WorldMessages, WorldMonsters and WorldTraps (.cpp), each named after the rules it holds.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/GameObject.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/effects/CommonEffects.h"
#include "game/effects/MessageLetter.h"
#include "game/effects/QueuedMessage.h"
#include "game/objects/Bomb.h"
#include "game/objects/Bonus.h"
#include "game/objects/Exit.h"
#include "game/objects/FakeHero.h"
#include "game/objects/Gem.h"
#include "game/objects/HiddenLadder.h"
#include "game/objects/LevelItem.h"
#include "game/objects/Pointer.h"
#include "game/objects/Teleport.h"
#include "game/objects/Trap.h"
#include "game/resources/GameResources.h"

// Life-bonus pacing: a life bonus is due once enough levels have gone by since the last, and then
// comes after a count of further gems.
extern int g_LevelsSinceLife;
extern int g_LifeAfterLevels;
extern int g_LifeCountdown;
extern int g_AllLifeBonuses;   // the debug word: every bonus is a life

class Hero;
class HeroDeath;
class MonsterSmart;
class RIP;

// The objects of one kind, in creation order (the order of updating and drawing); each list owns
// its objects.
template <typename T>
using ListOf = std::vector<std::unique_ptr<T>>;
using ObjectList = ListOf<GameObject>;

// Runs every object's Update, then `rule` on it, then its Render in the update pass (g_DrawPass
// 0), in list order; then destroys the objects that `finished` picks (by default the dead ones),
// keeping the order of the rest. Objects appended during the walk take their first step in it.
template <typename T, typename Rule, typename Finished>
void StepObjects(ListOf<T>& list, Rule rule, Finished finished) {
    // By index: an object may append to the list it is in (its reference stays valid).
    for (size_t i = 0; i < list.size(); ++i) {
        T& object = *list[i];
        object.Update();
        rule(object);
        g_DrawPass = 0;
        object.Render();
    }
    std::erase_if(list, [&](const std::unique_ptr<T>& object) { return finished(*object); });
}
template <typename T, typename Rule>
void StepObjects(ListOf<T>& list, Rule rule) {
    StepObjects(list, rule, [](const T& object) { return object.dead != 0; });
}
template <typename T>
void StepObjects(ListOf<T>& list) {
    StepObjects(list, [](T&) {});
}
// Draws every object of the list (g_DrawPass 1).
template <typename List>
void RenderObjects(List& list) {
    for (auto& object : list) object->Render();
}

class GameWorld : public GameObject {
public:
    GameWorld();
    ~GameWorld() override;

    // A new game; always 0.
    int Init() override;
    // One game frame: the cheat words, then the frame time cut into sub-steps of at most 1.0.
    void Update() override;
    // Drawn only by layers.
    void Render() override {}
    // The objects of layer 0 (level objects, monsters, the hero, death pieces), 1 (pointers,
    // bonuses, gems, items, decoys, bombs) or 2 (effects, letters, the fade).
    void Render(int layer);

    // A level step or restart within the same game: the level's objects made again, the hero and
    // the resources kept.
    void Restart();
    // The end of a game; a second call does nothing.
    void Release();

    // Empties every particle list of the common effects, releasing their storage.
    void FreeLevelLists();
    // Empties the level's side lists and loads or releases the monster sets the level needs.
    void ResetLevelState();
    // Makes the level's objects from the grids, row by row.
    void CreateObjects();
    // The cheat words typed since the last frame.
    void CheckCheats();
    // One sub-step of g_StepTime, its operations in their fixed order.
    void Step();

    // The operations of a sub-step.
    void UpdateHeroDeath();
    void UpdateHero();
    void UpdateCamera();
    void UpdateMonsters();
    void UpdateMonsterDeaths();
    void UpdateGems();
    void UpdateExits();
    void UpdateTeleports();
    void UpdatePointers();
    void UpdateBonuses();
    void UpdateItems();
    void UpdateFakeHeroes();
    void UpdateTraps();
    void UpdateBombs();
    void UpdateHiddenLadders();
    void UpdateMessages();
    // Shows the text's letters centred on (x, y) in screen pixels, or queues it while letters are
    // on the screen; dropped while the level-complete or game-over panel is up. The text is
    // zero-terminated and must outlive the message (the hint buffers do).
    void ShowMessage(const char16_t* text, double x, double y, int lifetime);
    void UpdateEffects();
    void UpdateRespawns();

    // The monster rules (WorldMonsters.cpp).
    // Chasing monsters moving toward one another closer than a cell stop.
    void SeparateMonsters();
    void Respawn(int column, int row, int variant);
    void TakeGemFrom(GameObject& monster);
    void KillMonstersInBlasts();

    // The rules between the objects (world rules).
    // The gem that makes g_GemsLeft 0, by any path; the message only when the hero took it.
    void LastGemEvents(bool withMessage);
    // A bonus of the shower at (x, footY): a life when the pacing says so, else score; the new
    // bonus's Init result.
    int SpawnBonus(double x, double footY, double vy, int startDelay);
    // The key has been taken: with no gems left the locked exits open.
    void OpenKeyExits();

    // Destroys the death pieces and every object of every list, in a fixed order.
    void DestroyLevelObjects();

    // The hero's death by the Esc panel's restart, a monster or a blast, with its two pieces and
    // one life lost (called by the hero step while he lives).
    void CheckHeroDeath();
    // The level is complete once the hero's exit animation has ended.
    void CheckLevelComplete();

    // Starts a hole in a brick cell inside the grid; any other cell is left alone.
    void DigHole(int column, int row, double digSpeed, int openTime, bool withDelay);
    // One sub-step of every hole: digging, standing open, refilling and killing, foam.
    void UpdateHoles();
    // The foam of a hole: rising from its surface (kind 0 digging, 1 refilling), on its edges.
    void Foam(const HoleRecord& hole, double depth, int kind);
    void EdgeFoam(const HoleRecord& hole, double depth, int side);
    // The hero and the chasing monsters in a hole that is nearly full die.
    void KillInHole(const HoleRecord& hole);
    // The thirteen holes of a bomb's blast around (column, row), each open the shorter the lower
    // it lies.
    void DigBlast(int column, int row);
    // The held item put down at the cell by the hero's step.
    void PutDownItem(int column, int row);
    // Whether the cell is one of the thirteen of the blast around (centreColumn, centreRow).
    static bool InBlast(int centreColumn, int centreRow, int column, int row);
    // A chasing monster killed: it comes back 150 units later at a point of its respawn group,
    // or at a random free cell, or with neither where the level started it (WorldMonsters.cpp).
    void BookRespawn(const GameObject& monster);

    // Shows the loading screen at a step of the new game's loading (set by the frame tick).
    std::function<void(int)> loadingStep;

    std::unique_ptr<GameResources> resources;
    std::unique_ptr<Hero> hero;
    std::array<std::unique_ptr<HeroDeath>, 2> heroDeath;
    std::vector<std::unique_ptr<RIP>> rips;
    ObjectList monsters;
    ObjectList monsterDeaths;
    ListOf<Gem> gems;
    ListOf<Pointer> pointers;
    ListOf<Exit> exits;
    ListOf<TPortIn> tportIns;
    ListOf<TPortOut> tportOuts;
    ListOf<Bonus> bonuses;
    ListOf<LevelItem> items;
    ListOf<FakeHero> fakeHeroes;
    ListOf<Trap> traps;
    ListOf<Bomb> bombs;
    ListOf<HiddenLadder> hiddenLadders;
    std::vector<std::unique_ptr<MessageLetter>> letters;
    std::vector<std::unique_ptr<QueuedMessage>> queuedMessages;
    std::unique_ptr<CommonEffects> effects;
    int chasingLoaded = 0;
    int walkingLoaded = 0;
};

extern GameWorld g_GameWorld;
