/*
 * Draws complete loading frames on demand, so that work which holds up the frame tick can still
 * show progress. SetLoadingStep stores the step and draws at once; RenderLoadingScreen then picks
 * the content from the step, the request flags and the title texture. A loaded title stands for
 * start-up and hides the picture pairs, so they can appear only after it has been released.
 */
#include "app/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "app/AppState.h"
#include "data/Settings.h"
#include "engine/SpriteRenderer.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "platform/IniFile.h"

int g_LoadingStep = 0;
Texture g_LoadingPictures[kLoadingPictureCount];
Texture g_TitleTexture;
Texture g_ProgressTexture;

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int kPictureLeft = 272;
constexpr int kPictureTop = 200;
constexpr int kPictureSide = 256;
constexpr int kBandHeight = 32;
constexpr int kMaxMarks = 12;
constexpr int kFirstMarkX = 341;
constexpr int kMarkSpacing = 10;
constexpr int kMarkY = 583;

bool IsLoaded(const Texture& texture) { return texture.texture.Get() != nullptr; }

// The pair the work in progress shows, or -1 for none.
int CurrentPair() {
    // A menu rebuild wins when both requests are set. Otherwise world 1, for example, gives pair
    // 2, which is pictures 4 and 5.
    if (g_MenuReload) return 0;
    if (g_LevelLoad && g_WorldIndex >= 0 && g_WorldIndex <= 2) return g_WorldIndex + 1;
    return -1;
}

void RenderTitle() {
    const char* surfaces = "Data\\Config\\MenuSurfaces.ini";
    int x = platform::IniGetInt("Name", "Xpos", 0, surfaces);
    int y = platform::IniGetInt("Name", "Ypos", 0, surfaces);
    g_Renderer.DrawSprite(g_TitleTexture, x, y, false, true, kWhite);
    // The product is cut to a whole number: step 1 gives 1 mark, step 5 gives 7 and step 8 the
    // full 12.
    int marks = std::min(static_cast<int>(1.5 * g_LoadingStep), kMaxMarks);
    for (int i = 0; i < marks; ++i) g_Renderer.DrawSprite(g_ProgressTexture, kFirstMarkX + kMarkSpacing * i, kMarkY);
}

}  // namespace

void LoadLoadingTextures() {
    for (int i = 0; i < kLoadingPictureCount; ++i) {
        // Two pictures share each pair number: index 5 becomes "loading2_2.dds".
        std::string path = "data\\menu\\loading" + std::to_string(i / 2) + "_" + std::to_string(i % 2 + 1) + ".dds";
        g_Renderer.LoadTexture(g_LoadingPictures[i], path);
    }
}

void ReleaseLoadingTextures() {
    for (Texture& picture : g_LoadingPictures) ReleaseTexture(picture);
}

void RenderLoadingPicture(const Texture& first, const Texture& second) {
    g_Renderer.DrawSprite(first, kPictureLeft, kPictureTop, false, false, kWhite);
    for (int k = 0; k <= g_LoadingStep; ++k) {
        // Pass 0 covers no rows, and pass 8 starts at row 0 and covers the whole picture.
        int top = kPictureSide - kBandHeight * k;
        Rect rows{0, top, kPictureSide, kPictureSide};
        // The target moves down by the same amount as the source rows, so each row lands on its
        // own place: row 224 is drawn at y = 424.
        g_Renderer.DrawSprite(second, kPictureLeft, kPictureTop + top, false, false, kWhite, nullptr, &rows);
    }
}

void RenderLoadingScreen(bool withTitle) {
    g_Renderer.Clear(kBlack);
    g_Renderer.SetBrightness(100);
    g_Renderer.BeginScene();
    bool titleLoaded = IsLoaded(g_TitleTexture);
    int pair = titleLoaded ? -1 : CurrentPair();
    if (pair >= 0) RenderLoadingPicture(g_LoadingPictures[2 * pair], g_LoadingPictures[2 * pair + 1]);
    if (withTitle && titleLoaded) RenderTitle();
    g_Renderer.EndScene();
    g_Renderer.Present();
}

void SetLoadingStep(int n) {
    // A step of 9 would make the top row in RenderLoadingPicture negative (256 - 288 = -32).
    if (n < 0 || n > 8) return;
    g_LoadingStep = n;
    RenderLoadingScreen(true);
}
