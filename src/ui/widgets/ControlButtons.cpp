/*
 * Lets the player see and change the key and joystick bindings, holding the edited codes in memory
 * until Save writes them. A press latches the row under the pointer, a release on the same row
 * arms it, and CaptureKey then polls the devices until Bind can store a code and end the capture.
 * Rows are plain indexes shared by all the arrays, keyboard rows first, and that order decides
 * which device a row listens to. Draw also advances the fade, the row movement and the blinking,
 * so it belongs once in each frame. Create must run before the page is used, because it sets the
 * positions, names and font.
 */
#include "ui/widgets/ControlButtons.h"

#include <algorithm>
#include <cstdio>

#include "data/Settings.h"
#include "engine/IniNumber.h"
#include "engine/Input.h"
#include "engine/Timer.h"
#include "engine/UnicodeIni.h"
#include "platform/IniFile.h"

bool g_CursorForward = false;

// The index is the row number, so the order must match kControlBindings: the keyboard rows come
// first, then the joystick rows.
const std::array<const char*, kBindingRows> kBindingPlacements = {
    "CBMoveUp",     "CBMoveDown",     "CBMoveLeft",     "CBMoveRight",   "CBDigLeft",      "CBDigRight",
    "CBUseItem",    "CBMap",          "CBAltMoveUp",    "CBAltMoveDown", "CBAltMoveLeft",  "CBAltMoveRight",
    "CBAltDigLeft", "CBAltDigRight",  "CBAltUseItem",   "CBAltMap",      "JoyDigLeft",     "JoyDigRight",
    "JoyUseItem",   "JoyMap",         "JoyESC",
};

namespace {

constexpr const char* kButtonsIni = "Data\\Config\\MenuButtons.ini";
constexpr const char* kTextsFile = "data\\config\\unistring.ini";
constexpr int kRowNameUnits = 100;
constexpr double kFadeSpeed = 10.0;
// Offsets run from -2 (lifted under the pointer) to 2 (pressed). From rest, a press arrives after
// 1 time unit, a lift after 4.
constexpr double kLiftLimit = 2.0;
constexpr double kPressLimit = 2.0;
constexpr double kLiftSpeed = 0.5;
constexpr double kPressSpeed = 2.0;
constexpr int kJoystickButtons = 32;

// The blink state is shared by the whole file and is not reset when a row is armed, so a prompt
// may begin in either phase.
double g_BlinkTimer = 0.0;
bool g_BlinkOn = false;

bool IsKeyboardRow(int row) { return row < kKeyboardRows; }

std::u16string KeyName(uint16_t code, bool keyboard) {
    char16_t buffer[kRowNameUnits];
    if (keyboard)
        Input::GetKeyName(code, buffer, kRowNameUnits);
    else
        Input::GetJoyButtonName(code, buffer, kRowNameUnits);
    return buffer;
}

}  // namespace

void ControlButtons::Create(BitmapFont* pageFont) {
    for (int row = 0; row < kBindingRows; ++row) {
        posX_[row] = IniReadInt(kBindingPlacements[row], "Xpos", 600, kScreenPositions, kButtonsIni);
        posY_[row] = IniReadInt(kBindingPlacements[row], "Ypos", 600, kScreenPositions, kButtonsIni);
    }
    Load();
    pageAlpha_ = 0.0;
    pressed_.fill(false);
    hovered_.fill(false);
    offsets_.fill(0.0);
    // The font is borrowed: Release does not free it, so it must outlive the drawing of this page.
    font_ = pageFont;
    LoadTexture(keyPicture_, "data\\menu\\buttons\\key.dds");
    pressButton_ = GetUnicodeProfileString("Buttons", "PressButton", u"PLAY", kTextsFile, kRowNameUnits);
    pressKey_ = GetUnicodeProfileString("Buttons", "PressKey", u"PLAY", kTextsFile, kRowNameUnits);
}

// Only the shown name is corrected. A joystick code of 40 is displayed as no binding, but codes
// keeps 40 and Save writes it back.
void ControlButtons::SetName(int row) {
    uint16_t code = codes[row];
    // A button number outside the joystick's reads as no binding.
    if (!IsKeyboardRow(row) && code >= kJoystickButtons) code = kNoKey;
    names[row] = KeyName(code, IsKeyboardRow(row));
}

// Also ends a running capture, so that no row stays armed over freshly read codes.
void ControlButtons::Load() {
    armed_.fill(false);
    capturing = false;
    for (int row = 0; row < kBindingRows; ++row) {
        codes[row] = static_cast<uint16_t>(ReadBinding(row));
        SetName(row);
    }
}

// Codes are written as signed 16-bit numbers: 65535 in memory becomes -1 in the file, and the cast
// in Load turns it back into 65535.
void ControlButtons::Save() {
    armed_.fill(false);
    capturing = false;
    for (int row = 0; row < kBindingRows; ++row)
        platform::IniWriteString("CONTROLS", kControlBindings[row].key,
                                 std::to_string(static_cast<int16_t>(codes[row])), ControlsFile());
}

void ControlButtons::ResetToDefault() {
    armed_.fill(false);
    capturing = false;
    for (int row = 0; row < kBindingRows; ++row) {
        codes[row] = kControlBindings[row].defaultCode;
        SetName(row);
    }
}

// Tests a fixed area inside the key picture, edges excluded: a row placed at (100, 200) reacts
// from x 121 to 334 and y 306 to 334. The pressed flags change only when press is true, so
// hovering never disturbs a press.
void ControlButtons::HitTest(int px, int py, bool press) {
    for (int row = 0; row < kBindingRows; ++row) {
        hovered_[row] = posX_[row] + 20 < px && px < posX_[row] + 235 && posY_[row] + 105 < py && py < posY_[row] + 135;
        if (press) pressed_[row] = hovered_[row];
    }
}

// A click needs press and release on the same row. During a capture releases are ignored, so a
// second row cannot be armed.
void ControlButtons::OnMouseUp(int px, int py) {
    if (capturing) return;
    HitTest(px, py, false);
    for (int row = 0; row < kBindingRows; ++row) {
        // Only the first row under the pointer is armed, even where rows overlap.
        if (!capturing && hovered_[row] && pressed_[row]) {
            armed_[row] = true;
            capturing = true;
        }
        pressed_[row] = false;
    }
}

void ControlButtons::Unbind(int row, uint16_t code) {
    // Key codes and joystick button numbers overlap, so only rows of the same kind are compared.
    int first = IsKeyboardRow(row) ? 0 : kKeyboardRows;
    int end = IsKeyboardRow(row) ? kKeyboardRows : kBindingRows;
    for (int j = first; j < end; ++j) {
        if (j == row || codes[j] != code) continue;
        // Rows 0 and 4 may share a code. The scan ends when it meets that pair: binding row 4 to
        // the code of row 0 stops at row 0, and both keep it.
        if (IsKeyboardRow(row) && std::min(row, j) == 0 && std::max(row, j) == 4) break;
        codes[j] = kNoKey;
        SetName(j);
    }
}

void ControlButtons::Bind(int row, uint16_t code) {
    Unbind(row, code);
    codes[row] = code;
    SetName(row);
    armed_[row] = false;
    capturing = false;
}

// Polled while a row is armed. The lowest key code that is down wins, and the joystick is read
// only when no key is down. Input of the wrong kind for the armed row is ignored and the capture
// goes on.
bool ControlButtons::CaptureKey() {
    if (!capturing || !g_pKeyboard) return false;
    platform::KeyboardState keys;
    ReadDevice(*g_pKeyboard, keys);
    int key = -1;
    for (int code = 0; code < 256 && key < 0; ++code)
        if (keys.IsDown(code)) key = code;
    int button = -1;
    if (key < 0) {
        platform::JoystickState joy;
        if (!g_pJoystick || !ReadDevice(*g_pJoystick, joy)) return false;
        for (int b = 0; b < kJoystickButtons && button < 0; ++b)
            if (joy.IsButtonDown(b)) button = b;
        if (button < 0) return false;
    }
    for (int row = 0; row < kBindingRows; ++row) {
        if (!armed_[row]) continue;
        if (IsKeyboardRow(row) && key >= 0) {
            char text[8];
            // The key goes through the text form that ParseKeyCode reads, for example 200 as "c8
            // ". A key it refuses leaves the row armed, waiting for another.
            std::snprintf(text, sizeof text, "%02x ", key);
            uint16_t code = 0;
            if (Input::ParseKeyCode(code, text)) Bind(row, code);
        } else if (!IsKeyboardRow(row) && button >= 0) {
            Bind(row, static_cast<uint16_t>(button));
            // Only a joystick button is reported; a bound key also ends in false.
            return true;
        }
    }
    return false;
}

void ControlButtons::Draw(int px, int py, int offsetX, int offsetY) {
    double dt = g_InterfaceFrameTime;
    drawn = true;
    pageAlpha_ = std::min(255.0, pageAlpha_ + kFadeSpeed * dt);
    // The alpha fills the top byte over white. At 127.5 it is cut to 127, giving 0x7FFFFFFF, while
    // the pictures and text are drawn at half size.
    colour_ = static_cast<uint32_t>(static_cast<int>(pageAlpha_)) << 24 | 0xFFFFFFu;
    double s = pageAlpha_ / 255.0;
    Float2 scale{static_cast<float>(s), static_cast<float>(s)};
    HitTest(px, py, false);
    for (int row = 0; row < kBindingRows; ++row) {
        double& offset = offsets_[row];
        // During a capture the rows stand still at the offset they had.
        if (!capturing) {
            if (pressed_[row]) {
                offset = std::min(kPressLimit, offset + kPressSpeed * dt);
            } else if (hovered_[row]) {
                g_CursorForward = true;
                offset = std::max(-kLiftLimit, offset - kLiftSpeed * dt);
            } else if (offset > 0.0) {
                // Both ways back to rest are clamped at 0, so a row cannot swing past it and
                // jitter.
                offset = std::max(0.0, offset - kLiftSpeed * dt);
            } else {
                offset = std::min(0.0, offset + kLiftSpeed * dt);
            }
        }
        double rx = posX_[row] + offsetX;
        double ry = posY_[row] + offset + offsetY;
        DrawSprite(keyPicture_, rx, ry, false, false, colour_, nullptr, nullptr, &scale);
        if (!font_) continue;
        const std::u16string* text = &names[row];
        if (armed_[row]) {
            // The prompt toggles each time the timer passes 0.3, roughly every 30 time units. In
            // the off phase only the text is skipped, as the key picture is already drawn.
            g_BlinkTimer += 0.01 * dt;
            if (g_BlinkTimer > 0.3) {
                g_BlinkTimer = 0.0;
                g_BlinkOn = !g_BlinkOn;
            }
            if (!g_BlinkOn) continue;
            text = IsKeyboardRow(row) ? &pressKey_ : &pressButton_;
        }
        font_->DrawText(*text, rx + 128, ry + 130, s, false, true, colour_);
    }
}

// The codes survive; the names are empty until Load or ResetToDefault fills them again.
void ControlButtons::Release() {
    ReleaseTexture(keyPicture_);
    pressButton_.clear();
    pressKey_.clear();
    for (auto& name : names) name.clear();
    armed_.fill(false);
    capturing = false;
}
