// One frame of the in-game interface: the input devices, then every panel, the tutorial, the
// level map, the game time and the screen fade.
#include <algorithm>

#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "game/hero/HeroControls.h"
#include "game/hero/HuntedPosition.h"
#include "game/resources/GameSound.h"
#include "platform/KeyCodes.h"
#include "platform/Random.h"
#include "ui/ingame/GameInterface.h"

namespace {

// These three values go to every Show call in this file, so the panels opened here share one
// swing.
constexpr double kShowSpeed = 15.0, kShowAmplitude = 1.0, kShowPhase = 5.0;
constexpr double kFadeSpeed = 2.0;

// A code outside 0 to 255 reads as up instead of indexing past the table. Bit 0x80 marks a key
// that is down.
bool KeyDown(const std::array<uint8_t, 256>& keys, int code) { return code >= 0 && code < 256 && (keys[code] & 0x80); }

// While opening the buttons show once the panel has first grown to full size; while closing
// they go as soon as it shrinks below it.
void UpdateButtonsVisible(const InterfaceWidget& panel, int& visible) {
    // Between the two cases the flag keeps its value: when the opening swing passes 1.0 and then
    // dips to 0.95, the buttons stay visible.
    if (!panel.closing && panel.scale >= 1.0) visible = 1;
    if (panel.closing && panel.scale <= 1.0) visible = 0;
}

}  // namespace

// Compares the last two samples, so a release shows for one frame only, and only once
// UpdateKeyboard has shifted them.
bool GameInterface::KeyReleased(int code) const { return KeyDown(prevKeyState, code) && !KeyDown(keyState, code); }

// Input runs first, so a request it raises reaches the panels in the same frame. The fade runs
// last, on the target the panels have just set; a panel waiting for black therefore sees fade at
// 0.0 one frame after it got there.
void GameInterface::Update() {
    if (!escPanel) return;
    UpdateMouse();
    UpdateJoystick();
    UpdateKeyboard();
    UpdateEscPanel();
    UpdateLevelComplete();
    UpdateGameOver();
    UpdateHelp();
    UpdateTutorial();
    UpdateMap();
    // Only the level-complete panel stops this clock here; g_GamePaused is not consulted.
    if (!levelCompleteShown) GameTime += g_FrameTime;
    UpdateFade();
}

void GameInterface::UpdateMouse() {
    if (!g_pMouse) return;
    if (!g_GamePaused) {
        // While the game runs the hero reads the mouse.
        if (g_MouseState.IsButtonDown(0) || g_MouseState.IsButtonDown(1)) DismissPanels();
        return;
    }
    // The old state must be saved before the read, or the button release below could not be
    // detected.
    g_PrevMouseState = g_MouseState;
    ReadDevice(*g_pMouse, g_MouseState);
    // The device reports movement, not a position, so it is doubled, added and kept on the screen:
    // at 790 on a width of 800, a movement of 20 gives 830, held to 800.
    cursor_pos.x = std::clamp(cursor_pos.x + 2 * g_MouseState.x, 0, g_ScreenWidth);
    cursor_pos.y = std::clamp(cursor_pos.y + 2 * g_MouseState.y, 0, g_ScreenHeight);
    // Holding the button repeats OnClick every frame; letting it go sends a single Return, whether
    // or not a panel is ready.
    if (g_MouseState.IsButtonDown(0) && (EscReady() || HelpReady())) OnClick(cursor_pos.x, cursor_pos.y);
    if (g_PrevMouseState.IsButtonDown(0) && !g_MouseState.IsButtonDown(0)) OnEnter(platform::kVkReturn);
}

void GameInterface::UpdateJoystick() {
    if (!g_pJoystick) return;
    lastJoyState = joyState;
    platform::JoystickState state;
    // A failed read keeps the state of the last good one.
    if (ReadDevice(*g_pJoystick, state)) joyState = state;
    if (std::any_of(joyState.buttons.begin(), joyState.buttons.end(), [](uint8_t b) { return b & 0x80; }))
        DismissPanels();
    // A binding outside 0..31 is no button.
    const bool digWasDown = lastJoyState.IsButtonDown(g_JoyDigLeft) || lastJoyState.IsButtonDown(g_JoyDigRight);
    const bool digDown = joyState.IsButtonDown(g_JoyDigLeft) || joyState.IsButtonDown(g_JoyDigRight);
    // A dig button takes precedence: on the frame it is let go, neither the Esc button nor the
    // stick is looked at.
    if (digWasDown) {
        if (!digDown && (EscReady() || HelpReady())) OnClick(cursor_pos.x, cursor_pos.y);
    } else if (lastJoyState.IsButtonDown(g_JoyESC) && !joyState.IsButtonDown(g_JoyESC)) {
        ToggleEscPanel();
    } else if (escPanel->settled) {
        // The stick acts when it comes back, not when it is pushed.
        if (lastJoyState.y > g_JoyPlusY && joyState.y <= g_JoyPlusY) OnNavigate(platform::kVkDown);
        if (lastJoyState.y < -g_JoyMinusY && joyState.y >= -g_JoyMinusY) OnNavigate(platform::kVkUp);
    }
    if (digWasDown && !digDown) OnEnter(platform::kVkReturn);
}

void GameInterface::UpdateKeyboard() {
    platform::KeyboardState state;
    if (g_pKeyboard) ReadDevice(*g_pKeyboard, state);
    if (state.AnyDown()) DismissPanels();
    // KeyReleased reads both arrays, so they are shifted before the first test below.
    prevKeyState = keyState;
    keyState = state.keys;

    if (KeyReleased(dik::Escape)) ToggleEscPanel();
    if (KeyReleased(dik::Up)) OnNavigate(platform::kVkUp);
    if (KeyReleased(dik::Down)) OnNavigate(platform::kVkDown);
    // Left and Right move through the same single list as Up and Down.
    if (KeyReleased(dik::Left)) OnNavigate(platform::kVkUp);
    if (KeyReleased(dik::Right)) OnNavigate(platform::kVkDown);
    // Return presses the button under the cursor on every frame it is held, and clicks it when it
    // is let go.
    if (KeyDown(prevKeyState, dik::Return)) {
        // The test uses the previous sample, so on the frame of release OnClick still runs before
        // OnButtonUp. Even a tap seen in one sample only gets its press and then its click.
        if (EscReady() || HelpReady()) OnClick(cursor_pos.x, cursor_pos.y);
        if (!KeyDown(keyState, dik::Return)) OnButtonUp(cursor_pos.x, cursor_pos.y);
    }

    // The map is asked for only while it is neither pending, open nor settled, and the game is
    // running.
    const bool mapFree = !mapRequest && !map->settled && !mapShown && !g_GamePaused;
    if (KeyReleased(mapKey) && mapFree && !escShown && !levelCompleteShown && !gameOverShown) mapRequest = 1;
    if (!KeyDown(prevKeyState, mapKey) && KeyReleased(altMapKey) && mapFree) mapRequest = 1;
}

void GameInterface::UpdateEscPanel() {
    if (!escShown) return;
    escPanel->Update();
    UpdateButtonsVisible(*escPanel, escButtonsVisible);
    // The panel counts as closed only when alpha is exactly 0.0; until then it goes on being
    // updated.
    if (!escPanel->closing || escPanel->alpha != 0.0) return;
    if (leave) {
        // The panel and the pause stay until the frame tick leaves the game.
        dim = 1;
        // Leaving waits for black. The two flags go up only once UpdateFade has brought fade to
        // exactly 0.0, so this branch runs for several frames.
        fadeTarget = 0.0;
        if (fade == 0.0) {
            g_MenuReload = 1;
            g_QuitToMenu = 1;
        }
        return;
    }
    fadeTarget = 100.0;
    // A pending restart keeps the game paused while the screen darkens. The target of 100 set
    // above does not disturb that, since UpdateFade puts it back to 0 while the request is 1.
    if (g_RestartRequest == 0) g_GamePaused = 0;
    escShown = 0;
    Sound::ResumeAll();
}

void GameInterface::UpdateLevelComplete() {
    if (g_LevelComplete && !levelCompleteShown) {
        levelCompleteShown = 1;
        levelCompletePanel->Show(kShowSpeed, kShowAmplitude, kShowPhase);
        // Stopping all sounds has to come before the jingle, which would otherwise be cut off as
        // well. The shown flag makes both happen once per opening.
        Sound::StopAll();
        game_sound::Play(sounds::levelcompleted);
    }
    if (!levelCompleteShown) return;
    levelCompletePanel->Update();
    if (levelCompletePanel->closing && levelCompletePanel->alpha == 0.0) {
        fadeTarget = 0.0;
        if (fade == 0.0) {
            levelCompleteShown = 0;
            g_LevelFinished = 1;
        }
    }
}

void GameInterface::UpdateGameOver() {
    if (g_GameOver && !gameOverShown) {
        gameOverShown = 1;
        gameOverPanel->Show(kShowSpeed, kShowAmplitude, kShowPhase);
        Sound::StopAll();
        game_sound::Play(platform::Rand() % 2 == 0 ? sounds::gameover : sounds::gameover2);
    }
    if (!gameOverShown) return;
    gameOverPanel->Update();
    if (gameOverPanel->closing && gameOverPanel->alpha == 0.0) {
        // After the panel has gone, the shown flag stays set until the screen is black, which
        // keeps this branch running and the panel from opening again.
        dim = 1;
        fadeTarget = 0.0;
        if (fade == 0.0) {
            gameOverShown = 0;
            g_MenuReload = 1;
            g_QuitToMenu = 1;
            Sound::StopAll();
        }
    }
}

void GameInterface::UpdateHelp() {
    // While the game is paused the request is left standing, so the panel can still open once the
    // pause ends.
    if (!helpShown && !helpPanel->settled && helpRequest && !g_GamePaused) {
        cursor_pos = {400, 450};
        helpShown = 1;
        g_GamePaused = 1;
        helpButtonsVisible = 0;
        helpPanel->Show(kShowSpeed, kShowAmplitude, kShowPhase);
        helpRequest = 0;
        helpOkButton->Reset();
        game_sound::Play(sounds::esc);
    }
    if (!helpShown) return;
    helpPanel->Update();
    UpdateButtonsVisible(*helpPanel, helpButtonsVisible);
    if (helpPanel->closing && helpPanel->alpha == 0.0) {
        fadeTarget = 100.0;
        g_GamePaused = 0;
        helpShown = 0;
    }
}

void GameInterface::UpdateTutorial() {
    if (g_IsFirstPack) {
        const bool free = !escShown && !helpShown && !levelCompleteShown && !gameOverShown && !mapShown && !mapRequest &&
                          !g_HeroDead && g_RestartRequest == 0;
        if (free) {
            // Waits for the full picture. The exact comparison works because UpdateFade stops on
            // its target without passing it.
            if (fade == 100.0 && TutorialPicture()) tutorialRequest = 1;
        } else {
            // The request is raised again on free frames while the tutorial is already open, so
            // here it also stands for an open tutorial that must give way to another panel, a
            // death or a restart.
            if (tutorialRequest) tutorial->Close();
            tutorialRequest = 0;
        }
    }
    if (!tutorialShown && !tutorial->settled && tutorialRequest) {
        tutorialShown = 1;
        tutorial->Show(kShowSpeed, kShowAmplitude, kShowPhase);
        tutorialRequest = 0;
    }
    if (!tutorialShown) return;
    tutorial->Update();
    if (tutorial->closing && tutorial->alpha == 0.0) tutorialShown = 0;
}

void GameInterface::UpdateMap() {
    // Opening pauses the game, and the pause lasts until the closing map has faded out completely.
    if (!mapShown && !map->settled && mapRequest && !g_GamePaused) {
        g_GamePaused = 1;
        mapShown = 1;
        map->Show(kShowSpeed, kShowAmplitude, kShowPhase);
        mapRequest = 0;
    }
    if (!mapShown) return;
    map->Update();
    if (map->closing && map->alpha == 0.0) {
        mapShown = 0;
        g_GamePaused = 0;
    }
}

// Moves fade toward its target and stops exactly on it: from 1.5 with a step of 2 and a target of
// 0 it becomes 0, not -0.5. The tests against 0.0 and 100.0 in the other methods depend on this.
void GameInterface::UpdateFade() {
    // Overrides whatever target a panel chose earlier in the frame.
    if (g_RestartRequest == 1) fadeTarget = 0.0;
    const double step = kFadeSpeed * g_InterfaceFrameTime;
    if (fade > fadeTarget)
        fade = std::max(fadeTarget, fade - step);
    else if (fade < fadeTarget)
        fade = std::min(fadeTarget, fade + step);
    // The step from 1 to 2 happens only at black, and from then on the request no longer forces
    // the target.
    if (g_RestartRequest == 1 && fade == 0.0) g_RestartRequest = 2;
    g_ScreenFade = fade;
    if (g_LastLevel) dim = 1;
}
