// The loading screens, drawn and presented one frame at a time while the program cannot run its
// frame tick. During start-up the title picture shows with up to 12 progress marks; later, while
// the menu is rebuilt or a level loads, one of four pairs of loading pictures shows, the second
// picture of the pair rising over the first from the bottom, 32 rows a step.
#pragma once

#include "engine/ResourceLoader.h"

// The step of the work in progress, 0 to 8.
extern int g_LoadingStep;

// Pair 0 for the menu, pairs 1 to 3 for the levels of worlds 0 to 2; each picture 256 x 256.
constexpr int kLoadingPictureCount = 8;
extern Texture g_LoadingPictures[kLoadingPictureCount];

// The start-up title and progress mark, loaded and released by InitApp. While the title is
// loaded, the loading screen shows it instead of the loading pictures.
extern Texture g_TitleTexture;
extern Texture g_ProgressTexture;

void LoadLoadingTextures();
void ReleaseLoadingTextures();

// The first picture with its top-left corner at (272, 200), then, for k = 0 to g_LoadingStep, the
// second picture's rows 256 - 32k to 256 over it at the same place.
void RenderLoadingPicture(const Texture& first, const Texture& second);

// One complete frame: black, the pair the current work calls for (the menu's while g_MenuReload
// is set, otherwise the world's while g_LevelLoad is set; none for a world outside 0 to 2) unless
// the title is loaded, and with `withTitle` the title centred on [Name] Xpos, Ypos of
// "Data\Config\MenuSurfaces.ini" with min(trunc(1.5 x step), 12) marks from (341, 583), 10 apart.
void RenderLoadingScreen(bool withTitle);

// For n from 0 to 8: g_LoadingStep := n and one frame of the loading screen with the title.
// Other values change nothing.
void SetLoadingStep(int n);
