/*
 * Runs one frame of play and carries out the requests it raised. GameFrame first loads a level if
 * g_LevelLoad is set, then PlayFrame updates and draws, and only after that are the finish, quit
 * and restart flags acted on, so these handlers never tear a level down between its update and its
 * drawing. The handlers work on the shared grids, level, world and interface objects, and each
 * clears the flag that called it.
 */
#include "app/GameFrame.h"

#include "app/App.h"
#include "app/LoadingScreen.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/Sound.h"
#include "engine/SpriteRenderer.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/Requests.h"
#include "game/level/Level.h"
#include "game/world/GameWorld.h"
#include "ui/Menu.h"
#include "ui/ingame/GameInterface.h"

namespace {

constexpr uint32_t kFpsColour = 0xFFFF0000;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

void LoadLevel(GameData& data) {
    if (g_Music) g_Music->Stop();
    g_WorldIndex = data.GetWorld();
    SetLoadingStep(1);
    RefillGrids();
    SetLoadingStep(2);
    g_LevelObject.Init();
    SetLoadingStep(3);
    g_LevelIndex = static_cast<int>(data.GetLevelIndex());
    // After a finished pack the world object is kept: only the gems and bonuses are loaded here
    // again, and g_Lives carries over. Any other load initialises the world in full and starts
    // with 5 lives.
    if (g_NextPack && g_GameWorld.resources) {
        // The new world's gems are loaded before the objects that copy their descriptions.
        g_GameWorld.resources->LoadWorldObjects();
        g_GameWorld.resources->LoadBonuses();
        g_GameWorld.Restart();
        g_NextPack = 0;
    } else {
        g_NextPack = 0;
        g_GameWorld.loadingStep = SetLoadingStep;
        g_GameWorld.Init();
        g_Lives = 5;
    }
    g_GameInterface.Init();
    g_GameInterface.Reset();
    SetLoadingStep(8);
    g_LevelLoad = 0;
    g_Menu->PlayMusic(true);
}

void QuitToMenu() {
    g_QuitToMenu = 0;
    g_LevelObject.ReleaseTextures();
    g_GameInterface.Release();
    g_GameWorld.Release();
    g_GameMode = 0;
    g_Renderer.Clear(kOpaqueBlack);
}

// Three outcomes: the next level of the pack, entered at once; after the last level, the first
// level of the next pack, so pack 2 leads to SelectLevel(3, 0); or the menu when that selection
// fails.
void FinishLevel(GameData& data) {
    g_LevelFinished = 0;
    if (!g_LastLevel) {
        data.StepLevel(true, false);
        data.UpdateProgress();
        EnterLevel();
        return;
    }
    if (!data.SelectLevel(data.PackIndex + 1, 0)) {
        g_MenuReload = 1;
        // This also clears g_QuitToMenu, so the check that follows in GameFrame does not quit a
        // second time.
        QuitToMenu();
        return;
    }
    g_WorldIndex = data.GetWorld();
    data.UpdateProgress();
    g_LevelObject.ReleaseTextures();
    g_GameInterface.Release();
    if (GameResources* resources = g_GameWorld.resources.get()) {
        resources->ReleaseBonuses();
        resources->ReleaseWorldObjects();
        resources->ReleaseMonsters(kChasingMonsters);
        resources->ReleaseMonsters(kWalkingMonsters);
    }
    // Cleared together with the monsters released above, so that the marks do not outlast what
    // they stand for.
    g_GameWorld.chasingLoaded = 0;
    g_GameWorld.walkingLoaded = 0;
    g_NextPack = 1;
    // The load itself waits for the next GameFrame, which tests this flag before it plays.
    g_LevelLoad = 1;
}

void RestartLevel() {
    g_RestartRequest = 0;
    RefillGrids();
    g_LevelObject.InitLevel();
    g_GameWorld.Restart();
    g_GameInterface.Reset();
    Sound::StopAll();
}

}  // namespace

// Overwrites all four grids from the game data, dropping whatever play changed in them; the first
// three start out equal.
void RefillGrids() {
    const GameData& data = g_Menu->gameData;
    g_Level = data.GetLevelMap();
    g_LevelBase = data.GetLevelMap();
    g_LevelMap = data.GetLevelMap();
    g_ObjectLayer = data.GetObjectMap();
}

void EnterLevel() {
    RefillGrids();
    g_LevelIndex = static_cast<int>(g_Menu->gameData.GetLevelIndex());
    g_LevelObject.InitLevel();
    g_GameWorld.Restart();
    g_GameInterface.Reset();
    Sound::StopAll();
}

// Later draws cover earlier ones, so the order of layers and world passes decides what lies in
// front, with the interface and the FPS text on top. The caller presents the frame.
void PlayFrame() {
    g_LevelObject.Update();
    g_GameWorld.Update();
    g_GameInterface.Update();

    g_Renderer.BeginScene();
    g_LevelObject.RenderLayer(0);
    g_LevelObject.RenderLayer(1);
    g_GameWorld.Render(1);
    g_LevelObject.RenderLayer(2);
    g_GameWorld.Render(0);
    g_GameWorld.Render(2);
    g_GameInterface.Render();
    if (g_ShowFPS) g_Renderer.DrawFPS(5, 5, kFpsColour);
    g_Renderer.EndScene();
}

void GameFrame() {
    GameData& data = g_Menu->gameData;
    if (g_LevelLoad) LoadLevel(data);
    PlayFrame();
    if (g_LevelFinished) FinishLevel(data);
    if (g_QuitToMenu) QuitToMenu();
    // Only the value 2 restarts; another non-zero request is left standing.
    if (g_RestartRequest == 2) RestartLevel();
    g_Menu->PlayMusic(false);
}

void ReleaseGame() {
    g_LevelObject.ReleaseTextures();
    g_GameInterface.Release();
    g_GameWorld.Release();
}
