// Game rules on a small level: the level written as text in the legend of the level packs, loaded
// straight into the grids, the game world run on the null device one fixed step at a time with a
// seeded random generator, and its state read back.
//
//   LoadLevel({"@@@@@@@@",
//              "@S....X@",
//              "@######@"});        // rows from the top; a row may carry " <object layer>"
//   StartLevel();                    // the level's set-up and its objects, as at a level start
//   RunFrames(10);                   // ten frames of 1.0 time unit: one sub-step each
//   EXPECT_EQ(Cell(3, 2), cell::Brick);
//
// The keyboard, the mouse and the joystick are the game's devices reading a script: Press(code)
// holds a key down until Release(code); the bindings are those of the shipped "Controls.ini"
// (kKey... below). The hero's sheets have test descriptions (kHeroAnim...), so that the timings a
// test derives from them are its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../RendererTestBase.h"
#include "engine/GlyphTable.h"
#include "game/GameObject.h"
#include "game/LevelGrids.h"
#include "platform/InputScript.h"

class Hero;

class Scenario : public RendererTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the rows into all four layer grids from (column, row); every other cell is empty. A
    // row is the level layer's characters, optionally followed by one space and the object
    // layer's (the gems). An unknown character fails the test.
    void LoadLevel(const std::vector<std::string>& rows, int world = 0, int column = 0, int row = 0);
    // The set-up of a level start on the loaded grids: the level's own (bounds, ring, free cells,
    // shapes) and the game world's objects, with a hero but without loading any file.
    void StartLevel();
    // Frames of the given frame time through GameWorld::Update.
    void RunFrames(int frames, double frameTime = 1.0);
    // Presses the keys of a typed word, as the window procedure passes them on.
    static void Type(const std::string& word);

    static int Cell(int column, int row) { return g_Level[GridIndex(column, row)]; }
    static int BaseCell(int column, int row) { return g_LevelBase[GridIndex(column, row)]; }
    static int MapCell(int column, int row) { return g_LevelMap[GridIndex(column, row)]; }
    static int ObjectCell(int column, int row) { return g_ObjectLayer[GridIndex(column, row)]; }

    // Device states for the following frames.
    void Press(int key) { input->keyboard.keys[key] = 0x80; }
    void Release(int key) { input->keyboard.keys[key] = 0; }
    void ReleaseAll() { input->keyboard = {}; }
    void MoveMouse(int dx, int dy) {
        input->mouse.x += dx;
        input->mouse.y += dy;
    }
    void MouseButton(int button, bool down) { input->mouse.buttons[button] = down ? 0x80 : 0; }
    // Plugs a joystick in (the devices are opened again); its stick and buttons are `joystick`.
    void AttachJoystick();
    platform::JoystickState& Joystick() { return input->joystick; }

    // The flying messages' font: 16-pixel cells, 8 to a row of a 128-pixel page, with these
    // glyphs; let go, with the messages, at the end of the test.
    void UseMessageFont(std::vector<Glyph> glyphs);

    // Runs frames until the hero has appeared and takes input.
    void RunUntilAppeared();
    static Hero& TheHero();

    // Puts the hero on cell (column, row), the position the monsters hunt with him, and counts him
    // as having acted (the chasing monsters no longer wait).
    static void PlaceHero(int column, int row);
    // The monster of the level at that place in the list.
    static GameObject& Monster(size_t index);
    // The shipped values of the first world's monsters, without loading a file.
    static void SetMonsterValues();

public:
    static constexpr unsigned kSeed = 1;
    // DirectInput codes of the default bindings.
    static constexpr int kKeyLeft = 203, kKeyRight = 205, kKeyUp = 200, kKeyDown = 208;
    static constexpr int kKeyDigLeft = 44, kKeyDigRight = 45, kKeyUseItem = 57;
    // The test descriptions: NumFrames and AnimSpeed of the dig (with the dig frame), the exit, the
    // appear, the teleport and the tombstone; every other hero sheet has kHeroAnimFrames.
    static constexpr int kHeroAnimFrames = 7;
    static constexpr double kHeroAnimSpeed = 0.25;
    static constexpr int kDigFrames = 7, kDigFrame = 3;
    static constexpr double kDigSpeed = 0.5;
    static constexpr int kExitFrames = 15;
    static constexpr double kExitSpeed = 0.5;
    static constexpr int kAppearFrames = 11;
    static constexpr double kAppearSpeed = 0.5;
    static constexpr int kTeleportFrames = 15;
    static constexpr double kTeleportSpeed = 1.0;
    static constexpr int kRipFrames = 9;
    static constexpr double kRipSpeed = 0.5;

protected:
    std::shared_ptr<platform::InputScript> input;
};
