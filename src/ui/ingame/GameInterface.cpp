// The in-game interface's objects: made at a level load, prepared at every level start, freed at
// a pack change or on leaving the game.
#include "ui/ingame/GameInterface.h"

#include <algorithm>
#include <cstdio>

#include "data/ControlBindings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Timer.h"
#include "engine/UnicodeIni.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/resources/ResourceSets.h"
#include "platform/IniFile.h"

// Builds, resets and frees the objects the in-game interface draws with. Init first releases what
// an earlier call made, then loads everything anew; Reset keeps the loaded objects and returns
// only their state to that of a fresh level. The load helpers note the address of each texture in
// textures_, and Release frees from that list. The vector buttons owns the buttons, while
// continueButton and its fellows merely point into it. EscReady and HelpReady tell the input code
// when a panel may be answered.
GameInterface g_GameInterface;

namespace {

constexpr const char* kGameTexts = "data\\config\\gamestring.ini";
constexpr int kTextUnits = 100;
constexpr int kSliceSize = 64;

const char* StatusPath(int world) {
    static const char* const paths[] = {"Data\\Game\\Interface\\StatusPanel.dds", "Data\\Game\\Interface\\StatusPanel2.dds",
                                        "Data\\Game\\Interface\\StatusPanel3.dds"};
    // Worlds outside 0 to 2 take the nearest strip: -1 gives the first and 5 the third.
    return paths[std::clamp(world, 0, 2)];
}

void CopyLevelLayer(LevelPreview& preview) {
    // std::copy doesn't check the target, so levelLayer must be at least as large as g_LevelMap.
    std::copy(g_LevelMap.begin(), g_LevelMap.end(), preview.levelLayer.begin());
}

}  // namespace

GameInterface::GameInterface() {
    g_RestartRequest = 0;
    g_RestartLevel = 0;
}

GameInterface::~GameInterface() { Release(); }

bool GameInterface::Load(Texture& texture, const std::string& path, const Rect* source) {
    bool ok = !FAILED(renderer.LoadTexture(texture, path, source));
    // Noted even when the load failed, so Release covers it either way. The list holds bare
    // addresses, so the texture has to stay in place until then, as a member does.
    textures_.push_back(&texture);
    return ok;
}

// Gives no result, so a font that fails to load doesn't change what Init returns.
void GameInterface::LoadFont(BitmapFont& font, const std::string& page, const std::string& table) {
    font.Load(page, table);
    textures_.push_back(&font.page);
}

MenuButton* GameInterface::AddButton(const char* section) {
    buttons.push_back(std::make_unique<MenuButton>(section));
    buttons.back()->Reset();
    // The pointer survives growth of the vector, because only the unique_ptr moves and not the
    // button. It ends with buttons.clear() in Release.
    return buttons.back().get();
}

int GameInterface::Init() {
    // Without this a second Init would list the textures twice and add a second set of buttons.
    Release();
    bool ok = true;
    // 1. The cursor, a still 32 x 32 picture.
    ok &= !FAILED(renderer.LoadTextureStrip(cursorStrip, "Data\\Menu\\Cursor.dds"));
    strips_.push_back(&cursorStrip);
    cursorAnim = AnimDesc{0, 1, 0.0, 32, 32, 0.25};
    // 2. The status strip of the world.
    for (int k = 0; k < kStatusSlices; ++k) {
        // Slice k covers x from 64k to 64k + 64 of the strip: slice 12 runs from 768 to 832.
        const Rect slice{kSliceSize * k, 0, kSliceSize * k + kSliceSize, kSliceSize};
        ok &= Load(statusSlices[k], StatusPath(g_WorldIndex), &slice);
    }
    // 3 and 4. The status fonts and the no-item picture.
    LoadFont(scoreFont, "Data\\Game\\Interface\\Font_Score.dds", "data\\game\\interface\\score.ufpt");
    LoadFont(numFont, "Data\\Game\\Interface\\Font_Num.dds", "data\\game\\interface\\num.ufpt");
    ok &= Load(noItem, "Data\\Game\\Interface\\NoItems.dds");
    // 5 to 8. The buttons and the panels.
    continueButton = AddButton("GameContinue");
    restartButton = AddButton("GameRestart");
    levelMapButton = AddButton("GameLevelMap");
    helpButton = AddButton("GameHelp");
    mainMenuButton = AddButton("GameMainMenu");
    escPanel = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_Esc.dds");
    escShown = escButtonsVisible = 0;
    helpOkButton = AddButton("GameHelpOk");
    helpPanel = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_Help.dds");
    helpShown = helpButtonsVisible = 0;
    levelCompletePanel = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_LC.dds");
    gameOverPanel = std::make_unique<InterfacePanel>("Data\\Game\\Interface\\Panel_GO.dds");
    levelCompleteShown = gameOverShown = 0;
    // 9. The font of the press-any-key texts.
    LoadFont(buttonFont, "Data\\Menu\\Fonts\\Button_Font.dds", "data\\menu\\fonts\\button_font.ufpt");
    // 10. The tutorial, held on the screen.
    tutorial = std::make_unique<InterfaceImage>("Data\\Game\\Interface\\Tutorials\\Panel_Tutorial.dds");
    tutorialShown = 0;
    for (int k = 0; k < kTutorialPictures; ++k) {
        char path[64];
        // File numbers start at 1 while the array starts at 0, so tutorialPictures[0] holds
        // Tutorial1.dds.
        std::snprintf(path, sizeof path, "Data\\Game\\Interface\\Tutorials\\Tutorial%d.dds", k + 1);
        ok &= Load(tutorialPictures[k], path);
    }
    const char* tutorialIni = "Data\\Config\\Tutorial.ini";
    // A position from the ini file is kept on the screen: -20 becomes 0, and one beyond the width
    // becomes the width.
    tutorialX = std::clamp(platform::IniGetInt("TUTORIAL", "posx", 3, tutorialIni), 0, g_ScreenWidth);
    tutorialY = std::clamp(platform::IniGetInt("TUTORIAL", "posy", 3, tutorialIni), 0, g_ScreenHeight);
    // 11. The level map: the menu's frame pair and a preview of the level.
    map = std::make_unique<InterfaceImagePair>("Data\\Menu\\Surfaces\\Panel_medium.dds",
                                               "Data\\Menu\\Surfaces\\Panel_level_preview.dds");
    mapShown = 0;
    preview.Init();
    // The layer is filled before CollectExits and Prepare run; Reset repeats these steps in the
    // same order for each new level.
    CopyLevelLayer(preview);
    preview.world = g_WorldIndex;
    preview.CollectExits();
    preview.Prepare();
    // 12. The map keys of the key bindings.
    mapKey = static_cast<uint16_t>(ReadBinding(binding::Map));
    altMapKey = static_cast<uint16_t>(ReadBinding(binding::AltMap));
    // 13 to 15. The map's caption font, the held items and the texts.
    LoadFont(titleFont, "Data\\Menu\\Fonts\\Title_Font.dds", "data\\menu\\fonts\\title_font.ufpt");
    // Copies of the animations, so drawing the held item advances its own state and not that in
    // g_ItemSet. The target has four places and the copy doesn't check them.
    std::copy(g_ItemSet.anims.begin(), g_ItemSet.anims.end(), itemAnims.begin());
    pressAnyKey = GetUnicodeProfileString("Text", "PressAnyKey", u"PRESS", kGameTexts, kTextUnits);
    caption = GetUnicodeProfileString("Text", "LevelPreview", u"LP", kGameTexts, kTextUnits);
    // 16. The level fades in.
    dim = 0;
    fade = 0.0;
    fadeTarget = 100.0;
    return ok ? S_OK : E_FAIL;
}

void GameInterface::Reset() {
    g_GamePaused = 0;
    leave = 0;
    escShown = escButtonsVisible = helpShown = helpButtonsVisible = 0;
    levelCompleteShown = gameOverShown = tutorialShown = mapShown = 0;
    // The null test lets this loop pass when the panels haven't been made or were already
    // released.
    for (InterfaceWidget* widget : std::initializer_list<InterfaceWidget*>{
             escPanel.get(), helpPanel.get(), levelCompletePanel.get(), gameOverPanel.get(), tutorial.get(), map.get()})
        if (widget) widget->Hide();
    for (auto& button : buttons) button->Reset();
    // Requests left from the level before would otherwise open their panels in the new one.
    helpRequest = tutorialRequest = mapRequest = 0;
    mapAlpha = 0.0;
    CopyLevelLayer(preview);
    preview.CollectExits();
    preview.Prepare();
    blinkValue = blinkSpeed = 0.0;
    // The Esc panel opens only at a fade of exactly 100.0, so it stays shut until the level has
    // faded in.
    fade = 0.0;
    fadeTarget = 100.0;
    // Ends any shake still running from the level before.
    renderer.SetShake(0.0, 0.0, 0);
    GameTime = 0.0;
    g_LevelComplete = 0;
    g_GameOver = 0;
}

void GameInterface::Release() {
    for (Texture* texture : textures_) ReleaseTexture(*texture);
    for (TextureStrip* strip : strips_) ReleaseTextureStrip(*strip);
    textures_.clear();
    strips_.clear();
    // Cleared together with their owner, so no pointer is left to a destroyed button; EscReady and
    // HelpReady test for null.
    continueButton = restartButton = levelMapButton = helpButton = mainMenuButton = helpOkButton = nullptr;
    buttons.clear();
    // A null escPanel also makes Render return at once.
    escPanel.reset();
    helpPanel.reset();
    levelCompletePanel.reset();
    gameOverPanel.reset();
    tutorial.reset();
    map.reset();
    preview.ReleaseTextures();
}

bool GameInterface::EscReady() const {
    // The null tests come before the members are used, so asking is allowed after Release. Only
    // the continue button's alpha is looked at, and it must be exactly 255.0.
    return escShown && escPanel && escPanel->settled && continueButton && continueButton->appearAlpha == 255.0;
}

bool GameInterface::HelpReady() const {
    return helpShown && helpPanel && helpPanel->settled && helpOkButton && helpOkButton->appearAlpha == 255.0;
}
