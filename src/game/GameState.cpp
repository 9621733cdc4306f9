/*
 * Defines the shared globals with the values they hold before a game begins; they are constants,
 * so they stand before any constructor runs.
 */
#include "game/GameState.h"

int g_GameMode = 0;
uint8_t g_DepthToggle = 0;
uint8_t g_MenuReload = 0;
// Starts at 1, so a level load is already pending for the first game frame.
uint8_t g_LevelLoad = 1;
int g_NextPack = 0;
int g_LevelFinished = 0;
int g_QuitToMenu = 0;
int g_RestartRequest = 0;
int g_RestartLevel = 0;
int g_LevelComplete = 0;
int g_GameOver = 0;

int g_LastLevel = 0;
int g_IsFirstPack = 0;
int g_EasyGame = 0;

int g_Score = 0;
int g_Lives = 0;
int g_WorldIndex = 0;
int g_LevelIndex = 0;
int g_GemsLeft = 0;
bool g_GemTaken = false;
int g_CurrentItem = 0;
int g_GodMode = 0;
int g_HeroDead = 0;
double g_HeroX = 0.0;
double g_HeroY = 0.0;
int g_HeroCol = 0;
int g_HeroRow = 0;
int g_HeroExiting = 0;
int g_DecoyActive = 0;
// Starts at 1, so the chasing monsters hold still until it is cleared.
int g_HeroNotMoved = 1;
// Starts black; the view brightens as this rises.
double g_ScreenFade = 0.0;
double GameTime = 0.0;
double g_GemPulse = 1.0;
int g_MonsterIdCounter = 0;

double g_StepTime = 0.0;
int g_DrawPass = 0;

int g_LevelsSinceLife = 0;
int g_LifeAfterLevels = 0;
int g_LifeCountdown = 0;
int g_AllLifeBonuses = 0;

double g_CameraX = 0.0;
double g_CameraY = 0.0;
int g_CameraTargetX = 0;
int g_CameraTargetY = 0;
double g_HeroScreenOffsetX = 0.0;
double g_HeroScreenOffsetY = 0.0;
