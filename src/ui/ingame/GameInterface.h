// Everything drawn over play and every choice the player makes during a level: the status strip,
// the cursor, the Esc panel (continue, restart, level map, help, main menu), the help panel, the
// level-complete and game-over panels, the tutorial picture of the first pack, the level map and
// the screen fade. The game raises g_LevelComplete, g_GameOver and g_RestartRequest 1; the
// interface answers with its panels and the fade, and raises g_LevelFinished, g_QuitToMenu with
// g_MenuReload, g_RestartRequest 2 and g_RestartLevel for the frame tick. The Esc, help and map
// panels pause game time through g_GamePaused.
//
// Init builds everything at a level load (a new game or a new pack), Reset prepares every level
// start, restart and level step, and Release frees everything when play moves to the next pack or
// back to the menu.
//
// Written over GameInterface.cpp (Init, Reset, Release), GameInterfaceUpdate.cpp,
// GameInterfaceInput.cpp and GameInterfaceRender.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "game/level/Level.h"
#include "game/level/LevelPreview.h"
#include "platform/JoystickDevice.h"
#include "ui/ingame/InterfacePanel.h"
#include "ui/widgets/MenuButton.h"

// DirectInput codes of the keys the panels answer to.
namespace dik {
constexpr int Escape = 1, Return = 28, Up = 200, Left = 203, Right = 205, Down = 208;
}

constexpr int kStatusSlices = 13;
constexpr int kTutorialPictures = 6;

class GameInterface : public Level {
public:
    GameInterface();
    ~GameInterface() override;

    // Loads every picture, font, button, panel, text and key of the interface. Every object is
    // made whatever its pictures' results (a picture that fails stays empty), so nothing is ever
    // missing when used; E_FAIL when the cursor, a status slice, the no-item picture or a tutorial
    // picture could not be loaded.
    int Init() override;
    // A level start: every panel hidden, the fade in from 0, the game unpaused, the level map
    // made from the level, GameTime 0, g_LevelComplete and g_GameOver cleared.
    void Reset();
    // One frame: mouse, joystick and keyboard, then the panels, the tutorial, the map and the fade.
    void Update() override;
    // The status strip, the panels, the tutorial, the level map and the cursor over play.
    void Render() override;
    // Frees every picture, button and panel; harmless twice.
    void Release();

    void RenderLevelMap(double mapAlpha);
    void RenderDebugInfo();

    // Input operations of Update.
    void DismissPanels();
    void ToggleEscPanel();
    void OnNavigate(int vk);
    void OnClick(int x, int y);
    void OnEnter(int vk);
    void OnButtonUp(int x, int y);

    // Shown, settled and its first button faded in.
    bool EscReady() const;
    bool HelpReady() const;

    // The score as six digits at least, padded with leading zeros ("-" before a negative one).
    static std::string FormatScore(int score);

    int leave = 0;
    TextureStrip cursorStrip;
    AnimDesc cursorAnim;
    std::array<Texture, kStatusSlices> statusSlices;
    BitmapFont scoreFont;
    BitmapFont numFont;
    BitmapFont buttonFont;
    BitmapFont titleFont;
    Texture noItem;
    std::vector<std::unique_ptr<MenuButton>> buttons;
    platform::JoystickState joyState;
    platform::JoystickState lastJoyState;

    int escShown = 0;
    std::unique_ptr<InterfacePanel> escPanel;
    int escButtonsVisible = 0;
    MenuButton* continueButton = nullptr;
    MenuButton* restartButton = nullptr;
    MenuButton* levelMapButton = nullptr;
    MenuButton* helpButton = nullptr;
    MenuButton* mainMenuButton = nullptr;

    int helpShown = 0;
    std::unique_ptr<InterfacePanel> helpPanel;
    int helpButtonsVisible = 0;
    MenuButton* helpOkButton = nullptr;
    int helpRequest = 0;

    int levelCompleteShown = 0;
    std::unique_ptr<InterfacePanel> levelCompletePanel;
    int gameOverShown = 0;
    std::unique_ptr<InterfacePanel> gameOverPanel;

    std::u16string pressAnyKey;
    double blinkValue = 0.0;
    double blinkSpeed = 0.0;

    int tutorialShown = 0;
    std::unique_ptr<InterfaceImage> tutorial;
    int tutorialRequest = 0;
    std::array<Texture, kTutorialPictures> tutorialPictures;
    double tutorialX = 0.0;
    double tutorialY = 0.0;

    double fade = 0.0;
    double fadeTarget = 0.0;
    int dim = 0;

    int mapShown = 0;
    std::unique_ptr<InterfaceImagePair> map;
    int mapRequest = 0;
    LevelPreview preview;
    double mapAlpha = 0.0;
    std::u16string caption;
    double captionAlpha = 0.0;
    double captionSpeed = 0.0;

    uint16_t mapKey = 2;
    uint16_t altMapKey = 2;
    std::array<AnimDesc, 4> itemAnims;  // key, decoy, trap, bomb

private:
    // Loads into the interface's own list; false on failure.
    bool Load(Texture& texture, const std::string& path, const Rect* source = nullptr);
    void LoadFont(BitmapFont& font, const std::string& page, const std::string& table);
    MenuButton* AddButton(const char* section);
    void UpdateMouse();
    void UpdateJoystick();
    void UpdateKeyboard();
    void UpdateEscPanel();
    void UpdateLevelComplete();
    void UpdateGameOver();
    void UpdateHelp();
    void UpdateTutorial();
    void UpdateMap();
    void UpdateFade();
    bool KeyReleased(int code) const;
    void DrawCursor();
    void DrawStatus();
    void DrawHeldItem();
    void BlinkStep();
    // The press-any-key text of a panel at y; the level-complete and game-over texts follow the
    // panel's swing, the map's shows only while the map is settled.
    void DrawPressAnyKey(const InterfaceWidget& panel, double y, bool followsSwing);
    // The tutorial picture of this level, or null.
    const Texture* TutorialPicture() const;

    std::vector<Texture*> textures_;
    std::vector<TextureStrip*> strips_;
};

extern GameInterface g_GameInterface;
