// The menu's mouse, keyboard and joystick input, the dragging and the two name entries.
#include <algorithm>

#include "engine/Input.h"
#include "engine/Sound.h"
#include "game/Requests.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "ui/Menu.h"
#include "ui/MenuSound.h"

// Keyboard and joystick input mostly ends up as mouse input: arrows put the pointer on a button's
// centre, pressing Enter or a dig button calls OnMouseDown, and letting go calls OnMouseUp. A
// press only marks a button; the release looks up its action in PageClicks and runs it through
// DoAction. While a name entry is open, typed characters go to that entry instead. PollJoystick
// uses the repeat lock and its time to pace a held stick, and UpdateDrag moves whatever a press
// has grabbed.
bool g_JoyRepeatLock = false;
uint32_t g_JoyRepeatTime = 0;

namespace {

constexpr uint16_t kEnter = 13, kEscape = 27;
constexpr int kJoyRepeatMs = 150;

struct Click {
    int button;
    // Runs when Release reports a click, not when the button goes down.
    action::Id action;
};

// The buttons of each page in the order they are tried, with the action each click runs.
const std::vector<Click>& PageClicks(int number) {
    static const std::vector<Click> kNone;
    // The index is the page number, so the order of these rows must match the page constants. The
    // buttons of the boxes on the players page are not listed, because OnMouseDown and OnMouseUp
    // handle them separately.
    static const std::vector<Click> kPages[10] = {
        {{btn::MainPlay, action::Play}, {btn::MainHighscore, action::ShowHighscores},
         {btn::MainOptions, action::ShowOptions}, {btn::MainHelp, action::ShowHelp}, {btn::MainExit, action::ShowExit}},
        {{btn::OptionOk, action::OptionsOk}, {btn::OptionCancel, action::OptionsCancel},
         {btn::AdvancedOptions, action::ShowKeyBindings}, {btn::ChangeDepth1, action::ChangeDepth},
         {btn::ChangeDepth2, action::ChangeDepth}},
        {{btn::HighscoreOk, action::BackToMain}, {btn::PrevGame, action::PreviousTable},
         {btn::NextGame, action::NextTable}, {btn::SendScore, action::SendScore}},
        {{btn::HelpOk, action::BackToMain}, {btn::HelpPrevious, action::HelpPrevious},
         {btn::HelpNext, action::HelpNext}},
        {{btn::ExitYes, action::Quit}, {btn::ExitNo, action::BackToMain}},
        {},
        {{btn::PlayStart, action::StartGame}, {btn::PlayCancel, action::BackToMain}, {btn::LevelUp, action::LevelUp},
         {btn::LevelDown, action::LevelDown}, {btn::PlayPackPrevious, action::PackPrevious},
         {btn::PlayPackNext, action::PackNext}},
        {{btn::ChangeOk, action::PlayersOk}, {btn::ChangeNew, action::NewPlayer},
         {btn::ChangeDelete, action::AskDeletePlayer}, {btn::ScrollDown, action::ScrollDown},
         {btn::ScrollUp, action::ScrollUp}},
        {{btn::AdvancedOptionCancel, action::KeyBindingsCancel}, {btn::AdvancedOptionOk, action::KeyBindingsOk},
         {btn::ResetToDefault, action::ResetToDefault}},
        {{btn::EasyGame, action::EasyGame}, {btn::NormalGame, action::NormalGame},
         {btn::ChangePlayer, action::ShowPlayers}},
    };
    return number >= 0 && number < 10 ? kPages[number] : kNone;
}

// The edges are outside: with left 0 and right 20, x counts from 1 to 19.
bool InBox(int left, int top, int right, int bottom, int x, int y) {
    return left < x && x < right && top < y && y < bottom;
}

// A negative setting falls back to 100, so -1 means the stick must pass 100; zero is kept as it
// is.
int Threshold(int value) { return value < 0 ? 100 : value; }

}  // namespace

// OnMouseUp and UpdateDrag leave out the g_MenuReload test, so a release can still end a drag
// while a reload is pending.
bool Menu::Allowed() const { return InputEnabled && !g_MenuReload && !buttons.empty(); }

void Menu::OnMouseDown(bool keyboard) {
    if (!Allowed()) return;
    KeyboardInput = keyboard;
    int x = CursorX, y = CursorY;
    switch (Page) {
        case page::Options:
            for (const Click& c : PageClicks(Page)) Button(c.button).Press(x, y);
            SoundSlider->HitTest(x, y);
            MusicSlider->HitTest(x, y);
            return;
        case page::LevelChoice:
            if (Button(btn::PlayStart).enabled) {
                Button(btn::PlayStart).Press(x, y);
                int px = Preview.Xpos, py = Preview.Ypos, cell = Preview.cellSize;
                // A click on the level preview starts the game at once, without waiting for the
                // release, but only while the start button is enabled.
                if (Button(btn::PlayStart).enabled &&
                    InBox(px, py, px + LevelPreview::kColumns * cell, py + LevelPreview::kRows * cell, x, y))
                    DoAction(action::StartGame);
            }
            for (int id : {btn::PlayCancel, btn::LevelUp, btn::LevelDown, btn::PlayPackPrevious, btn::PlayPackNext})
                Button(id).Press(x, y);
            return;
        case page::Players: {
            // An open box blocks the page's own buttons, the scroll knob and the list; only the
            // box's buttons below take the press.
            if (!DeleteBox && !NewPlayerEntry && !NameExistsBox) {
                for (const Click& c : PageClicks(Page)) Button(c.button).Press(x, y);
                int n = static_cast<int>(gameData.Players.size());
                int kx = static_cast<int>(scrollKnob->x), ky = static_cast<int>(scrollKnob->y);
                if (n >= 2 && InBox(kx + 5, ky + 6, kx + 29, ky + 23, x, y)) {
                    KnobDragging = true;
                    // Keeps the knob from jumping to the pointer: grabbed at y 120 with the knob
                    // at 110, the offset is 10, and UpdateDrag subtracts it from CursorY.
                    KnobGrabOffset = y - ky;
                }
                if (InBox(ListOrigin.x + 10, ListOrigin.y + 115, ListOrigin.x + 240, ListOrigin.y + 203, x, y)) {
                    if (n == 1) {
                        playerBar->y = ListOrigin.y;
                        scrollKnob->y = KnobMin;
                    } else {
                        // The box is 88 high, which is four rows of 22. A click 160 below
                        // ListOrigin.y gives (160 - 115) / 22 = 2, the third visible row. The test
                        // that follows ignores rows below the last player.
                        int row = (y - ListOrigin.y - 115) / 22;
                        if (FirstRow + row < n) {
                            gameData.CurrentPlayer = static_cast<int8_t>(FirstRow + row);
                            playerBar->y = ListOrigin.y + 22 * row;
                            PlaceKnob();
                        }
                    }
                }
            }
            if (DeleteBox) {
                Button(btn::DeleteYes).Press(x, y);
                Button(btn::DeleteNo).Press(x, y);
            }
            if (NewPlayerEntry) Button(btn::NewPlayerOk).Press(x, y);
            if (NameExistsBox) Button(btn::AlreadyOk).Press(x, y);
            return;
        }
        case page::KeyBindings:
            for (const Click& c : PageClicks(Page)) Button(c.button).Press(x, y);
            KeyBindingPage->HitTest(x, y, true);
            return;
        default:
            for (const Click& c : PageClicks(Page)) Button(c.button).Press(x, y);
            return;
    }
}

void Menu::OnMouseUp() {
    if (!InputEnabled || buttons.empty()) return;
    int x = CursorX, y = CursorY;
    // An action may change Page, so the page is remembered and the remaining steps still finish
    // the one the release belongs to.
    int shown = Page;
    if (shown == page::Players && (DeleteBox || NewPlayerEntry || NameExistsBox)) {
        // Only the open box's buttons answer.
    } else {
        for (const Click& c : PageClicks(shown)) {
            // The button gets its release but not its action, so the last remaining player cannot
            // be deleted from here.
            if (c.button == btn::ChangeDelete && gameData.Players.size() < 2) {
                Button(c.button).Release(x, y);
                continue;
            }
            if (Button(c.button).Release(x, y)) DoAction(c.action);
        }
    }
    if (shown == page::Options) {
        // Must come before the flag is cleared below. The sound lets the player hear the volume
        // just chosen.
        if (SoundSlider->dragging) PlayMenuSound(sounds::activatebutton);
        // The box is tested on release alone; OnMouseDown has no part in it.
        if (InBox(VsyncBox.x, VsyncBox.y, VsyncBox.x + 20, VsyncBox.y + 20, x, y)) DoAction(action::ToggleVsync);
        SoundSlider->dragging = false;
        MusicSlider->dragging = false;
    } else if (shown == page::Players) {
        KnobDragging = false;
        // The chain handles one box per release, so if confirming a name opens another box, the
        // same release cannot answer that one too.
        if (DeleteBox) {
            if (Button(btn::DeleteYes).Release(x, y)) DoAction(action::DeleteYes);
            else if (Button(btn::DeleteNo).Release(x, y)) DoAction(action::DeleteNo);
        } else if (NewPlayerEntry) {
            if (Button(btn::NewPlayerOk).Release(x, y)) DoAction(action::NewPlayerOk);
        } else if (NameExistsBox) {
            if (Button(btn::AlreadyOk).Release(x, y)) DoAction(action::NameExistsOk);
        }
    } else if (shown == page::KeyBindings) {
        KeyBindingPage->OnMouseUp(x, y);
    }
}

// There is no separate selection: the button under the pointer is the current one, and the move
// places the pointer on its neighbour. Pages without a case ignore the arrows here.
void Menu::Arrow(uint16_t vk) {
    auto inside = [&](int id) { return Button(id).IsInside(CursorX, CursorY); };
    switch (Page) {
        case page::Main:
            if (vk == platform::kVkUp) {
                // The last branch also covers a pointer on no button: Up then goes to MainPlay,
                // and Down below goes to MainExit. Neither direction wraps around.
                int to = inside(btn::MainExit)        ? btn::MainHelp
                         : inside(btn::MainHelp)      ? btn::MainOptions
                         : inside(btn::MainOptions)   ? btn::MainHighscore
                                                      : btn::MainPlay;
                PointerOnCentre(to);
            } else if (vk == platform::kVkDown) {
                int to = inside(btn::MainPlay)        ? btn::MainHighscore
                         : inside(btn::MainHighscore) ? btn::MainOptions
                         : inside(btn::MainOptions)   ? btn::MainHelp
                                                      : btn::MainExit;
                PointerOnCentre(to);
            }
            break;
        case page::Options:
            if (vk == platform::kVkLeft) PointerOnCentre(btn::OptionOk);
            if (vk == platform::kVkRight) PointerOnCentre(btn::OptionCancel);
            break;
        case page::Exit:
            if (vk == platform::kVkLeft) PointerOnCentre(btn::ExitYes);
            if (vk == platform::kVkRight) PointerOnCentre(btn::ExitNo);
            break;
        case page::LevelChoice:
            if (vk == platform::kVkLeft) PointerOnCentre(btn::PlayStart);
            if (vk == platform::kVkRight) PointerOnCentre(btn::PlayCancel);
            break;
        case page::KeyBindings:
            if (vk == platform::kVkLeft) PointerOnCentre(btn::AdvancedOptionOk);
            if (vk == platform::kVkRight) PointerOnCentre(btn::AdvancedOptionCancel);
            break;
        case page::Difficulty:
            if (vk == platform::kVkUp) PointerOnCentre(btn::EasyGame);
            if (vk == platform::kVkDown) PointerOnCentre(btn::NormalGame);
            break;
        default: break;
    }
}

// Takes both typed characters and key codes, told apart by the flag. Characters return early, so
// the Enter that ends a name never reaches the click code below.
void Menu::OnKeyDown(uint16_t code, bool character) {
    if (!Allowed()) return;
    KeyboardInput = true;
    if (character) {
        if (Page == page::Highscores && !EntryFinished)
            OnHighscoreChar(code);
        else if (Page == page::Players && NewPlayerEntry)
            OnNewPlayerChar(code);
        return;
    }
    // While a binding is being captured, the key is meant for it and must not click or move the
    // pointer.
    if (Page == page::KeyBindings && KeyBindingPage->capturing) return;
    if (code == kEnter) {
        OnMouseDown(true);
        return;
    }
    Arrow(code);
}

// Completes what OnKeyDown began: Enter's release acts as the mouse button's release, and Escape
// runs the page's way out. On the main page Escape does nothing.
void Menu::OnKeyUp(uint16_t vk) {
    if (!Allowed()) return;
    bool enter = vk == kEnter, escape = vk == kEscape;
    switch (Page) {
        case page::Main:
            if (enter) OnMouseUp();
            break;
        case page::Options:
            if (enter) OnMouseUp();
            // The release comes first so that a slider still being dragged is let go before the
            // cancel runs.
            if (escape) { OnMouseUp(); DoAction(action::OptionsCancel); }
            break;
        case page::Highscores:
            // Ignored until the name is finished. The pointer is moved first so the release lands
            // on the Ok button wherever it was before.
            if (enter && EntryFinished) { PointerOnCentre(btn::HighscoreOk); OnMouseUp(); }
            if (escape) { OnMouseUp(); DoAction(action::BackToMain); }
            break;
        case page::Help:
            if (enter || escape) {
                PointerOnCentre(btn::HelpOk);
                // Escape has made no press on key down, so a whole click is played here, press and
                // release.
                OnMouseDown(true);
                OnMouseUp();
            } else if (vk == platform::kVkLeft || vk == platform::kVkRight) {
                DoAction(vk == platform::kVkLeft ? action::HelpPrevious : action::HelpNext);
                PointerOnCentre(btn::HelpOk);
            }
            break;
        case page::Exit:
        case page::LevelChoice:
        case page::Difficulty:
            if (enter) OnMouseUp();
            if (escape) { OnMouseUp(); DoAction(action::BackToMain); }
            break;
        case page::Players:
            // During name entry, Enter arrives as a character and OnNewPlayerChar confirms the
            // name, so its release must not click as well.
            if (enter && !NewPlayerEntry) OnMouseUp();
            if (escape && !DeleteBox && !NewPlayerEntry && !NameExistsBox) { OnMouseUp(); DoAction(action::PlayersOk); }
            break;
        case page::KeyBindings:
            if (KeyBindingPage->capturing) break;
            if (enter) OnMouseUp();
            if (escape) { OnMouseUp(); DoAction(action::KeyBindingsCancel); }
            break;
        default: break;
    }
}

void Menu::PollJoystick() {
    if (!g_pJoystick) return;
    // Kept to detect releases, which are a button down in the old state and up in the new one.
    PreviousJoyState = JoyState;
    ReadDevice(*g_pJoystick, JoyState);
    bool allowed = Allowed();
    auto down = [](const platform::JoystickState& s, int b) { return s.IsButtonDown(b); };
    bool digNow = down(JoyState, g_JoyDigLeft) || down(JoyState, g_JoyDigRight);
    bool digBefore = down(PreviousJoyState, g_JoyDigLeft) || down(PreviousJoyState, g_JoyDigRight);
    // Both dig buttons count as one Enter: sliding from one to the other without a gap is not a
    // release.
    if (digBefore && !digNow && allowed) OnKeyUp(kEnter);
    if (down(JoyState, g_JoyESC) && !down(PreviousJoyState, g_JoyESC) && allowed && Page != page::Main)
        OnKeyUp(kEscape);
    // A held button acts once, and it also holds back the stick until it is let go.
    if (JoyButtonHeld && (digNow || down(JoyState, g_JoyESC))) return;
    JoyButtonHeld = false;
    uint32_t now = platform::Milliseconds();
    // Unsigned subtraction stays right when the counter wraps: locked at 0xFFFFFFF0 and read at
    // 0x10, the difference is 32, so the lock still holds. It opens at 151.
    if (g_JoyRepeatLock && now - g_JoyRepeatTime <= kJoyRepeatMs) return;
    g_JoyRepeatLock = false;
    bool armed = KeyBindingPage && KeyBindingPage->capturing;
    // Buttons take both the hold flag and the time lock. The stick takes only the time lock at the
    // end, so a direction kept pushed repeats.
    auto lock = [&] {
        JoyButtonHeld = true;
        g_JoyRepeatLock = true;
        g_JoyRepeatTime = now;
    };
    if (!armed && digNow) {
        if (allowed) {
            KeyboardInput = true;
            if (Page == page::Highscores && !EntryFinished) OnHighscoreChar(kEnter);
            else if (Page == page::Players && NewPlayerEntry) DoAction(action::NewPlayerOk);
            else OnMouseDown(true);
        }
        // Locked even when input is not allowed, so a button held through that time does not fire
        // as soon as input returns.
        lock();
        return;
    }
    if (down(JoyState, g_JoyESC)) {
        if (allowed) {
            KeyboardInput = true;
            // Outside the name entries the press does nothing by itself; the way back runs from
            // the release test above.
            if (Page == page::Highscores && !EntryFinished) OnHighscoreChar(kEscape);
            else if (Page == page::Players && NewPlayerEntry) OnNewPlayerChar(kEscape);
        }
        lock();
        return;
    }
    uint16_t vk;
    // The first match wins, so a diagonal gives one direction: x and y both at -200 with
    // thresholds of 100 mean Up.
    if (JoyState.y < -Threshold(g_JoyMinusY)) vk = platform::kVkUp;
    else if (JoyState.x < -Threshold(g_JoyMinusX)) vk = platform::kVkLeft;
    else if (JoyState.x > Threshold(g_JoyPlusX)) vk = platform::kVkRight;
    else if (JoyState.y > Threshold(g_JoyPlusY)) vk = platform::kVkDown;
    else return;
    if (allowed) {
        KeyboardInput = true;
        if (Page == page::Highscores && !EntryFinished) OnHighscoreChar(vk);
        else if (Page == page::Players && NewPlayerEntry) OnNewPlayerChar(vk);
        else if (!armed) Arrow(vk);
    }
    g_JoyRepeatLock = true;
    g_JoyRepeatTime = now;
}

void Menu::UpdateDrag() {
    if (!InputEnabled || buttons.empty()) return;
    if (Page == page::Options) {
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // requires.
        for (Slider* s : {SoundSlider.get(), MusicSlider.get()})
            if (s->dragging) s->knobX = std::clamp(CursorX - s->grabOffset, s->minimum, std::max(s->minimum, s->maximum));
        UpdateSliderColours();
        // Set on every frame of the options page, so a change is heard while the knob is still
        // moving.
        Sound::SetMusicVolume(static_cast<unsigned>(MusicSlider->GetPercent()));
        Sound::SetSoundVolume(SoundSlider->GetPercent());
    } else if (Page == page::Players && KnobDragging) {
        int n = static_cast<int>(gameData.Players.size());
        scrollKnob->y = std::clamp(CursorY - KnobGrabOffset, KnobMin, KnobMax);
        // One player would make the divisor below zero.
        if (n < 2) return;
        double step = static_cast<double>(KnobMax - KnobMin) / (n - 1);
        // Five players over a travel of 100 give a step of 25, so a knob 60 down picks 60 / 25 =
        // 2, the third player. The last one needs the knob at the very end.
        int current = std::clamp(static_cast<int>((scrollKnob->y - KnobMin) / step), 0, n - 1);
        gameData.CurrentPlayer = static_cast<int8_t>(current);
        if (current < FirstRow) {
            FirstRow = current;
            EndRow = FirstRow + 4;
        }
        // The list shows four rows, from FirstRow up to but not including EndRow. Moving to player
        // 6 below the view gives FirstRow 3 and EndRow 7.
        if (current >= EndRow) {
            FirstRow = std::max(0, current - 3);
            EndRow = FirstRow + 4;
        }
        // Cut to the player count only after both shifts, since each sets a full four rows; the
        // bar is placed once the view is settled.
        EndRow = std::min(EndRow, n);
        PlaceBar();
    }
}
