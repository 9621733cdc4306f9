// The bindings, the mouse poll and Hero::ProcessInput: joystick, keyboard and mouse turned into
// the hero's actions.
#include "game/hero/HeroControls.h"

#include <algorithm>
#include <string>

#include "data/ControlBindings.h"
#include "data/Settings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/world/WorldCamera.h"

KeyBindings g_Keys;
platform::MouseState g_MouseState;
platform::MouseState g_PrevMouseState;
CursorPos cursor_pos;
int g_CursorShown = 0;
int g_MouseSteer = 0;

namespace {

constexpr double kItemCooldown = 60.0;
constexpr int kSteerCentreSlack = 10;

bool Pressed(const platform::KeyboardState& keys, uint16_t first, uint16_t second) {
    return keys.IsDown(first) || keys.IsDown(second);
}

}  // namespace

void ReadControls() {
    auto key = [](int which) { return static_cast<uint16_t>(ReadBinding(which)); };
    using namespace binding;
    g_Keys = KeyBindings{key(Left),    key(Right),      key(Up),          key(Down),      key(DigLeft),
                         key(DigRight), key(UseItem),    key(AltLeft),     key(AltRight),  key(AltUp),
                         key(AltDown),  key(AltDigLeft), key(AltDigRight), key(AltUseItem)};
    Input::ReadJoyThresholds(ControlsFile());
    ReadJoyButtons();
}

void Hero::PollMouse() {
    g_PrevMouseState = g_MouseState;
    ReadDevice(*g_pMouse, g_MouseState);
    cursor_pos.x += g_MouseState.x;
    cursor_pos.y += g_MouseState.y;
    if (g_MouseState.x != 0 || g_MouseState.y != 0) g_CursorShown = 1;
    cursor_pos.x = std::clamp(cursor_pos.x, 0, g_ScreenWidth);
    cursor_pos.y = std::clamp(cursor_pos.y, 0, g_ScreenHeight);
    if (g_MouseState.IsButtonDown(0)) g_MouseSteer = 1;
    if (g_PrevMouseState.IsButtonDown(0) && !g_MouseState.IsButtonDown(0)) g_MouseSteer = 0;
}

// The joystick leads: in a step in which it acts the keyboard is not read. The mouse acts on top
// of either.
void Hero::ProcessInput() {
    actRight = actLeft = actUp = actDown = 0;
    if (busy) return;
    const bool joystickActed = JoystickActions();
    if (!joystickActed) KeyboardActions();
    ItemRequest(joystickActed);
    MouseActions();
}

// One stick direction at most, then both digs (DoAction lets one of them run).
bool Hero::JoystickActions() {
    if (!g_pJoystick) return false;
    ReadDevice(*g_pJoystick, joystickState);
    int direction = -1;
    if (joystickState.x < -g_JoyMinusX)
        direction = kLeft;
    else if (joystickState.x > g_JoyPlusX)
        direction = kRight;
    else if (joystickState.y < -g_JoyMinusY)
        direction = kUp;
    else if (joystickState.y > g_JoyPlusY)
        direction = kDown;
    bool acted = false;
    if (direction >= 0) {
        DoAction(direction);
        acted = true;
    }
    if (joystickState.IsButtonDown(g_JoyDigLeft)) {
        DoAction(kDigLeft);
        acted = true;
    }
    if (joystickState.IsButtonDown(g_JoyDigRight)) {
        DoAction(kDigRight);
        acted = true;
    }
    return acted;
}

// The first pressed of dig left, dig right, left, right, up and down. A dig ends the mouse's
// steering; a move also hides the cursor.
void Hero::KeyboardActions() {
    if (!g_pKeyboard) return;
    ReadDevice(*g_pKeyboard, keyboardState);
    const platform::KeyboardState& keys = keyboardState;
    int action = -1;
    if (Pressed(keys, g_Keys.DigLeft, g_Keys.AltDigLeft))
        action = kDigLeft;
    else if (Pressed(keys, g_Keys.DigRight, g_Keys.AltDigRight))
        action = kDigRight;
    else if (Pressed(keys, g_Keys.Left, g_Keys.AltLeft))
        action = kLeft;
    else if (Pressed(keys, g_Keys.Right, g_Keys.AltRight))
        action = kRight;
    else if (Pressed(keys, g_Keys.Up, g_Keys.AltUp))
        action = kUp;
    else if (Pressed(keys, g_Keys.Down, g_Keys.AltDown))
        action = kDown;
    if (action < 0) return;
    DoAction(action);
    g_MouseSteer = 0;
    if (action < kDigLeft) g_CursorShown = 0;
}

// The item is used standing on the ground, at most once a cooldown. The joystick's button counts
// whenever there is a joystick, the keys only in a step in which the joystick gave no action.
void Hero::ItemRequest(bool joystickActed) {
    itemCooldown = std::max(itemCooldown - g_StepTime, 0.0);
    if (!OnGround || OnLadder || OnHBar || itemCooldown > 0.0) return;
    bool item = g_pJoystick && joystickState.IsButtonDown(g_JoyUseItem);
    if (!item && !joystickActed) item = Pressed(keyboardState, g_Keys.UseItem, g_Keys.AltUseItem);
    if (item) {
        useItemRequest = true;
        itemCooldown = kItemCooldown;
    }
}

// The left button steers toward the cursor's cell (on a ladder, its row first); the right one digs
// on the cursor's side.
void Hero::MouseActions() {
    if (g_MouseSteer) {
        const int c = column;
        const int r = static_cast<int>((posy_ground - 20) * 0.025);
        const int tc = (cursor_pos.x + g_CameraTargetX) / kCellSize;
        const int tr = (cursor_pos.y + g_CameraTargetY) / kCellSize;
        auto vertical = [&] {
            if (r > tr) DoAction(kUp);
            if (r < tr) DoAction(kDown);
        };
        if (c != tc) {
            const int across = c < tc ? kRight : kLeft;
            if (GetBlock(column, row) == cell::Ladder) {
                vertical();
                if (r == tr) DoAction(across);
            } else {
                DoAction(across);
            }
        } else {
            if (CellCentreOffset(c, posx, 0) > kSteerCentreSlack) {
                if (posx < c * kCellSize + 10) DoAction(kRight);
                if (posx > c * kCellSize + 30) DoAction(kLeft);
            }
            vertical();
        }
    }

    if (g_MouseState.IsButtonDown(1)) {
        if (cursor_pos.x + g_CameraTargetX < posx) {
            facingLeft = 1;
            DoAction(kDigLeft);
        } else {
            facingLeft = 0;
            DoAction(kDigRight);
        }
    }
}
