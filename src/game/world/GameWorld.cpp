/*
 * Builds a level's objects from its grids, advances them in sub-steps and draws them in layers.
 * Init loads the resources and makes the hero; ResetLevelState then reads the monster codes, and
 * CreateObjects turns codes into objects, blanking many of them as it goes. That order matters,
 * because the codes no longer exist once the objects do. Restart repeats the last two stages for
 * another level, while Release drops everything. Update and Render share the objects through the
 * typed lists, and g_DrawPass tells an object's Render which of the two is calling.
 */
#include "game/world/GameWorld.h"

#include <algorithm>
#include <cmath>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/Occupancy.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroControls.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/RIP.h"
#include "game/monsters/MonsterSmart.h"
#include "game/monsters/MonsterStoneman.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

// Length of the running sub-step, set by Update before each Step and at most 1.0.
double g_StepTime = 0.0;
int g_DrawPass = 0;

int g_LevelsSinceLife = 0;
int g_LifeAfterLevels = 0;
int g_LifeCountdown = 0;
int g_AllLifeBonuses = 0;

GameWorld g_GameWorld;

GameWorld::GameWorld() { g_DrawPass = 0; }

// The shut-down releases the game explicitly, before the device goes; what is left here only
// frees memory.
GameWorld::~GameWorld() = default;

// The hero must exist before CreateObjects, which only places him when it meets the start cell.
int GameWorld::Init() {
    auto step = [this](int n) {
        if (loadingStep) loadingStep(n);
    };
    platform::SRandFromClock();
    resources = std::make_unique<GameResources>();
    resources->LoadCommon();
    step(4);
    resources->LoadWorldObjects();
    step(5);
    resources->LoadBonuses();
    step(6);
    ReadControls();
    hero = std::make_unique<Hero>();
    ResetLevelState();
    CreateObjects();
    effects = std::make_unique<CommonEffects>();
    g_AllLifeBonuses = 0;
    g_LevelsSinceLife = 0;
    // A remainder of 0 to 2 gives a countdown of 2 to 4: 7 % 3 + 2 is 3.
    g_LifeCountdown = platform::Rand() % 3 + 2;
    g_LifeAfterLevels = RandomRange(2, 3, 1);
    step(7);
    return 0;
}

// Must run before CreateObjects, which blanks the monster codes searched for here. Without
// resources only the side lists are emptied.
void GameWorld::ResetLevelState() {
    ClearLevelLists();
    bool chasing = std::any_of(g_Level.begin(), g_Level.end(), [](uint16_t code) { return cell::IsChaser(code); });
    bool walking = std::any_of(g_Level.begin(), g_Level.end(), [](uint16_t code) { return cell::IsWalker(code); });
    if (!resources) return;
    // Acts only on a change: a set already loaded and still needed stays in memory from one level
    // to the next.
    auto keep = [this](bool present, int& loaded, int type) {
        if (present && !loaded) {
            resources->LoadMonsters(type);
            loaded = 1;
        } else if (!present && loaded) {
            resources->ReleaseMonsters(type);
            loaded = 0;
        }
    };
    keep(chasing, chasingLoaded, kChasingMonsters);
    keep(walking, walkingLoaded, kWalkingMonsters);
}

// Steps that blank a cell write g_Level, so the later tests read the grid again instead of
// trusting `code`.
void GameWorld::CreateObjects() {
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            int index = GridIndex(c, r);
            uint16_t code = g_Level[index];
            // The offset from RespawnFirst picks the group: a code two above it adds its point to
            // g_SpawnGroups[2].
            if (cell::IsRespawnPoint(code)) {
                g_SpawnGroups[code - cell::RespawnFirst].push_back({c, r, 0, 150.0});
                g_Level[index] = cell::Empty;
            }
            if (cell::IsChaser(g_Level[index])) {
                monsters.push_back(std::make_unique<MonsterSmart>(c, r, g_Level[index] - cell::ChaserFirst));
                monsters.back()->Init();
                g_Level[index] = cell::Empty;
            }
            if (cell::IsWalker(g_Level[index])) {
                int code = g_Level[index];
                // Codes up to WalkerKind2Right make kind 2, the other walker codes kind 3.
                int kind = code <= cell::WalkerKind2Right ? 2 : 3;
                monsters.push_back(std::make_unique<MonsterStoneman>(c, r, code, kind));
                monsters.back()->Init();
                g_Level[index] = cell::Empty;
            }
            // The start is blanked in all three grids, even without a hero. Copying the targets
            // puts the camera there at once.
            if (g_Level[index] == cell::HeroStart) {
                if (hero) {
                    hero->Reset(c, r);
                    UpdateCamera();
                    g_CameraX = g_CameraTargetX;
                    g_CameraY = g_CameraTargetY;
                }
                g_Level[index] = g_LevelBase[index] = g_LevelMap[index] = cell::Empty;
            }
            if (cell::IsGem(g_ObjectLayer[index])) {
                gems.push_back(std::make_unique<Gem>(c * kCellSize + 20, r * kCellSize + 20, g_ObjectLayer[index]));
                ++g_GemsLeft;
                // A gem inside a brick is marked from the cell above, when that is open.
                const int above = GameObject::GetBlock(c, r - 1);
                const int here = g_Level[index];
                if ((here == cell::Brick || here == cell::Brick2) &&
                    (above == cell::Empty || above == cell::Exit || above == cell::HiddenLadder))
                    pointers.push_back(std::make_unique<Pointer>(c * kCellSize + 20, r * kCellSize - 20, 0));
            }
            // Read after the blanking above, so a cell already turned into a monster or the hero's
            // start matches none of these tests. Exits and teleports keep their codes in the grid;
            // items do not.
            const uint16_t now = g_Level[index];
            if (now == cell::Exit || now == cell::KeyExit)
                exits.push_back(std::make_unique<Exit>(c * kCellSize + 20, r * kCellSize + 20, now));
            if (cell::IsTeleportIn(now))
                tportIns.push_back(std::make_unique<TPortIn>(c * kCellSize + 20, r * kCellSize + 20, now));
            if (cell::IsTeleportOut(now))
                tportOuts.push_back(std::make_unique<TPortOut>(c * kCellSize + 20, r * kCellSize + 20, now));
            if (cell::IsItem(now)) {
                items.push_back(std::make_unique<LevelItem>(c, r, now));
                g_Level[index] = cell::Empty;
            }
        }
    }
}

// The two death pieces sit in a fixed array, so they are reset one by one. The hero, the resources
// and the common effects stay.
void GameWorld::DestroyLevelObjects() {
    for (auto& piece : heroDeath) piece.reset();
    auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(rips, monsters, monsterDeaths, gems, exits, tportIns, tportOuts, pointers, bonuses, items, fakeHeroes, traps,
          bombs, hiddenLadders, letters, queuedMessages);
}

void GameWorld::FreeLevelLists() {
    // Swapping with an empty vector gives the storage back, which clear() need not do.
    for (auto& list : g_EffectParticles) std::vector<Particle>().swap(list);
}

// The grids must hold the new level's codes before this call, since the previous CreateObjects
// blanked those it used.
void GameWorld::Restart() {
    // A restart asked for while the hero was already dead must not kill the revived hero.
    g_RestartLevel = 0;
    DestroyLevelObjects();
    ResetLevelState();
    CreateObjects();
    FreeLevelLists();
}

void GameWorld::Release() {
    // Cleared along with the sets, so that a later Init, with new GameResources, loads the
    // monsters again.
    chasingLoaded = 0;
    walkingLoaded = 0;
    ClearLevelLists();
    if (resources) {
        resources->ReleaseCommon();
        resources->ReleaseWorldObjects();
        resources->ReleaseBonuses();
        resources->ReleaseMonsters(kChasingMonsters);
        resources->ReleaseMonsters(kWalkingMonsters);
        resources.reset();
    }
    hero.reset();
    DestroyLevelObjects();
    FreeLevelLists();
    effects.reset();
}

// Cheats are read once per frame, however many sub-steps follow. A frame time of 2.5 runs steps of
// 1.0, 1.0 and 0.5; exactly 1.0 runs one, and 0 still runs one of length 0.
void GameWorld::Update() {
    CheckCheats();
    double rest = g_FrameTime;
    while (rest > 1.0) {
        g_StepTime = 1.0;
        Step();
        rest -= 1.0;
    }
    g_StepTime = rest;
    Step();
}

// Each operation sees what the earlier ones did in the same sub-step; the completion check comes
// last, after everything has moved.
void GameWorld::Step() {
    UpdateHeroDeath();
    UpdateHero();
    UpdateCamera();
    UpdateMonsters();
    UpdateMonsterDeaths();
    UpdateHoles();
    UpdateGems();
    UpdateExits();
    UpdateTeleports();
    UpdatePointers();
    UpdateRespawns();
    UpdateBonuses();
    UpdateItems();
    UpdateFakeHeroes();
    UpdateTraps();
    UpdateBombs();
    UpdateHiddenLadders();
    UpdateMessages();
    UpdateEffects();
    CheckLevelComplete();
}


void GameWorld::UpdateEffects() {
    if (!effects) return;
    effects->Update();
    // Pass 0 marks these Render calls as part of the update; the arguments 0 and 1 choose the
    // effects' own layers, not the pass.
    g_DrawPass = 0;
    effects->Render(0);
    effects->Render(1);
}

void GameWorld::Render(int layer) {
    g_DrawPass = 1;
    auto render = [](auto&... lists) { (RenderObjects(lists), ...); };
    switch (layer) {
        case 0:
            render(hiddenLadders, exits, tportIns, tportOuts, monsters, monsterDeaths);
            // A dead hero is still drawn until his alpha reaches 0.
            if (hero && (!hero->dead || hero->alpha != 0.0)) hero->Render();
            RenderObjects(traps);
            for (auto& piece : heroDeath)
                if (piece) piece->Render();
            RenderObjects(rips);
            // Effects layer 1 goes over the hero here, while effects layer 0 waits for layer 2,
            // above pointers, gems and items.
            if (effects) effects->Render(1);
            break;
        case 1:
            render(pointers, bonuses, gems, items, fakeHeroes, bombs);
            break;
        case 2: {
            if (effects) effects->Render(0);
            for (auto& letter : letters) letter->Draw(g_MessageFont.page);
            // A fade of 0 gives 255, full black; 50 gives 127; 100 gives 0 and no rectangle. The
            // shift puts the value in the top byte and leaves the colour bytes zero, and min keeps
            // a negative fade from overflowing that byte.
            int a = static_cast<int>(255 - g_ScreenFade * 2.55);
            if (a > 0) renderer.DrawRect(static_cast<uint32_t>(std::min(a, 255)) << 24);
            break;
        }
        default:
            break;
    }
}
