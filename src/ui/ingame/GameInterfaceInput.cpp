// The in-game interface's answers to the player: dismissing the panels that wait for any input,
// the Esc panel, its keyboard selection and its buttons.
#include "engine/Sound.h"
#include "game/GameState.h"
#include "game/hero/HeroControls.h"
#include "game/resources/GameSound.h"
#include "platform/KeyCodes.h"
#include "ui/MenuSound.h"
#include "ui/ingame/GameInterface.h"

namespace {

// Turns keys and mouse buttons into actions on the open panel. The cursor position is the
// selection: the arrow keys move the cursor onto a row, and Return presses and releases at that
// point just as the mouse does. A chosen button closes the panel and leaves a flag or a request,
// such as mapRequest or g_RestartLevel, for other code to act on. The panels are used without null
// tests, so Init must have run.
constexpr int kEscRows = 5;
constexpr int kEscFirstY = 220;
constexpr int kEscRowPitch = 30;

}  // namespace

void GameInterface::DismissPanels() {
    // A panel still swinging in isn't settled, so input given too early doesn't close it.
    if (g_LevelComplete && levelCompletePanel->settled) levelCompletePanel->Close();
    if (g_GameOver && gameOverPanel->settled) gameOverPanel->Close();
    if (map->settled) map->Close();
}

void GameInterface::ToggleEscPanel() {
    if (g_LevelComplete || g_GameOver) return;
    if (!escShown) {
        // Opens only when the old panel is at rest, nothing else has paused the game and the fade
        // is complete.
        if (!escPanel->settled && !g_GamePaused && fade == 100.0) {
            cursor_pos = {400, kEscFirstY};
            escShown = 1;
            g_GamePaused = 1;
            escButtonsVisible = 0;
            escPanel->Show(15.0, 1.0, 5.0);
            for (MenuButton* button : {continueButton, restartButton, levelMapButton, helpButton, mainMenuButton})
                button->Reset();
            Sound::PauseAll();
            game_sound::Play(sounds::esc);
        }
    } else if (EscReady()) {
        escPanel->Close();
    }
    // Lets the same key close the help panel.
    if (HelpReady()) helpPanel->Close();
}

void GameInterface::OnNavigate(int vk) {
    if (EscReady()) {
        int& row = escPanel->selectedRow;
        if (vk == platform::kVkUp) {
            // The selection wraps: up from row 0 goes to row 4, and down from row 4 to row 0.
            row = row == 0 ? kEscRows - 1 : row - 1;
        } else if (vk == platform::kVkDown) {
            row = row == kEscRows - 1 ? 0 : row + 1;
        } else {
            if (vk == platform::kVkReturn) OnClick(cursor_pos.x, cursor_pos.y);
            return;
        }
        // Row 0 puts the cursor at y 220 and row 4 at 340.
        cursor_pos = {400, kEscFirstY + kEscRowPitch * row};
    } else if (HelpReady() && vk == platform::kVkReturn) {
        OnClick(cursor_pos.x, cursor_pos.y);
    }
}

void GameInterface::OnClick(int x, int y) {
    if (escShown && escPanel->settled) {
        for (MenuButton* button : {continueButton, restartButton, levelMapButton, helpButton, mainMenuButton})
            button->Press(x, y);
    } else if (helpShown && helpPanel->settled) {
        helpOkButton->Press(x, y);
    }
}

void GameInterface::OnEnter(int vk) {
    // With a panel ready only Return counts as a release; otherwise any key passes, and OnButtonUp
    // ignores it unless a panel is settled.
    if ((EscReady() || HelpReady()) && vk != platform::kVkReturn) return;
    OnButtonUp(cursor_pos.x, cursor_pos.y);
}

void GameInterface::OnButtonUp(int x, int y) {
    // Plays the click only if the button accepts the release. The chain below stops at the first
    // such button, so one release triggers one action.
    auto chosen = [&](MenuButton* button) {
        if (!button->Release(x, y)) return false;
        PlayMenuSound(sounds::clickbutton);
        return true;
    };
    if (escShown && escPanel->settled) {
        if (chosen(continueButton)) {
            ToggleEscPanel();
        } else if (chosen(restartButton)) {
            ToggleEscPanel();
            g_RestartLevel = 1;
        } else if (chosen(levelMapButton)) {
            ToggleEscPanel();
            mapRequest = 1;
        } else if (chosen(helpButton)) {
            ToggleEscPanel();
            helpRequest = 1;
        } else if (chosen(mainMenuButton)) {
            escPanel->Close();
            leave = 1;
        }
    } else if (helpShown && helpPanel->settled) {
        if (chosen(helpOkButton)) helpPanel->Close();
    }
}
