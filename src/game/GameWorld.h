// The game in progress: its resources, the hero and every object of the level in typed lists,
// built from the level grids, advanced in fixed sub-steps in one order and drawn in three layers
// between the level's own.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/CommonEffects.h"
#include "game/GameObject.h"
#include "game/GameResources.h"
#include "game/MessageLetter.h"
#include "game/QueuedMessage.h"

class Hero;

// The objects of one kind, in creation order (the order of updating and drawing); each list owns
// its objects.
using ObjectList = std::vector<std::unique_ptr<GameObject>>;

// Runs every object's Update, then its Render in the update pass (g_DrawPass 0), in list order,
// then destroys the objects that are dead, keeping the order of the rest. Objects appended during
// the walk take their first step in it.
void StepObjects(ObjectList& list);
// Draws every object of the list (g_DrawPass 1).
void RenderObjects(ObjectList& list);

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

    // Destroys the death pieces and every object of every list, in a fixed order.
    void DestroyLevelObjects();

    // Shows the loading screen at a step of the new game's loading (set by the frame tick).
    std::function<void(int)> loadingStep;

    std::unique_ptr<GameResources> resources;
    std::unique_ptr<Hero> hero;
    std::array<std::unique_ptr<GameObject>, 2> heroDeath;
    ObjectList rips;
    ObjectList monsters;
    ObjectList monsterDeaths;
    ObjectList gems;
    ObjectList pointers;
    ObjectList exits;
    ObjectList tportIns;
    ObjectList tportOuts;
    ObjectList bonuses;
    ObjectList items;
    ObjectList fakeHeroes;
    ObjectList traps;
    ObjectList bombs;
    ObjectList hiddenLadders;
    std::vector<std::unique_ptr<MessageLetter>> letters;
    std::vector<std::unique_ptr<QueuedMessage>> queuedMessages;
    std::unique_ptr<CommonEffects> effects;
    int chasingLoaded = 0;
    int walkingLoaded = 0;
};

extern GameWorld g_GameWorld;
