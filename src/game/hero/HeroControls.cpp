// The bindings, the mouse poll and Hero::ProcessInput: keyboard, joystick and mouse turned into
// the hero's actions. A device whose read fails (it lost the window's focus) is acquired again for
// the next read.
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
    g_MouseState = {};
    if (!g_pMouse->Read(g_MouseState)) g_pMouse->Acquire();
    cursor_pos.x += g_MouseState.x;
    cursor_pos.y += g_MouseState.y;
    if (g_MouseState.x != 0 || g_MouseState.y != 0) g_CursorShown = 1;
    cursor_pos.x = std::clamp(cursor_pos.x, 0, g_ScreenWidth);
    cursor_pos.y = std::clamp(cursor_pos.y, 0, g_ScreenHeight);
    if (g_MouseState.IsButtonDown(0)) g_MouseSteer = 1;
    if (g_PrevMouseState.IsButtonDown(0) && !g_MouseState.IsButtonDown(0)) g_MouseSteer = 0;
}

void Hero::ProcessInput() {
    const double dt = g_StepTime;
    actRight = actLeft = actUp = actDown = 0;
    if (busy) return;

    bool joystickActed = false;
    if (g_pJoystick) {
        joystickState = {};
        if (!g_pJoystick->Read(joystickState)) g_pJoystick->Acquire();
        int direction = -1;
        if (joystickState.x < -g_JoyMinusX)
            direction = kLeft;
        else if (joystickState.x > g_JoyPlusX)
            direction = kRight;
        else if (joystickState.y < -g_JoyMinusY)
            direction = kUp;
        else if (joystickState.y > g_JoyPlusY)
            direction = kDown;
        if (direction >= 0) {
            DoAction(direction);
            joystickActed = true;
        }
        if (joystickState.IsButtonDown(g_JoyDigLeft)) {
            DoAction(kDigLeft);
            joystickActed = true;
        }
        if (joystickState.IsButtonDown(g_JoyDigRight)) {
            DoAction(kDigRight);
            joystickActed = true;
        }
    }

    if (!joystickActed && g_pKeyboard) {
        keyboardState = {};
        if (!g_pKeyboard->Read(keyboardState)) g_pKeyboard->Acquire();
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
        if (action >= 0) {
            DoAction(action);
            if (action >= kDigLeft) {
                g_MouseSteer = 0;
            } else {
                g_CursorShown = 0;
                g_MouseSteer = 0;
            }
        }
    }

    itemCooldown = std::max(itemCooldown - dt, 0.0);
    if (OnGround && !OnLadder && !OnHBar && itemCooldown <= 0.0) {
        bool item = g_pJoystick && joystickState.IsButtonDown(g_JoyUseItem);
        if (!item && !joystickActed) item = keyboardState.IsDown(g_Keys.UseItem) || keyboardState.IsDown(g_Keys.AltUseItem);
        if (item) {
            useItemRequest = true;
            itemCooldown = kItemCooldown;
        }
    }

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
