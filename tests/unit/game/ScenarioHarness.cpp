/*
 * Puts the game's globals into a known state around each scenario and drives the game world by
 * hand. SetUp resets the globals, connects the scripted input and empties the grids. A test then
 * calls LoadLevel to fill the grids and StartLevel to build the world on them, after which
 * RunFrames steps it. The helpers that reach the hero or a monster go through g_GameWorld and so
 * need StartLevel first. TearDown lets everything go and resets the globals once more.
 */
#include "ScenarioHarness.h"

#include "data/LevelText.h"
#include "engine/AppWindow.h"
#include "engine/Input.h"
#include "game/GameState.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroControls.h"
#include "game/hero/HuntedPosition.h"
#include "game/level/Level.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

// What a new game and a level start leave in the game's globals, so that every scenario starts
// from the same state.
void ResetGameState() {
    g_Score = 0;
    g_Lives = 5;
    g_WorldIndex = 0;
    g_LevelIndex = 0;
    g_GemsLeft = 0;
    g_GodMode = 0;
    g_LevelComplete = 0;
    g_GameOver = 0;
    g_RestartRequest = 0;
    g_RestartLevel = 0;
    g_ScreenFade = 100.0;
    g_CameraX = g_CameraY = 0.0;
    g_CameraTargetX = g_CameraTargetY = 0;
    g_HeroScreenOffsetX = g_HeroScreenOffsetY = 0.0;
    // Filled with the character '0', not with zero bytes.
    g_TypedKeys.fill('0');
    // PlaceHero clears this flag; until then the hero counts as not having acted.
    g_HeroNotMoved = 1;
    g_CurrentItem = 0;
    // The values go in by position. Both sets of seven share the dig and item keys and differ in
    // the four directions.
    g_Keys = KeyBindings{Scenario::kKeyLeft, Scenario::kKeyRight, Scenario::kKeyUp, Scenario::kKeyDown,
                         Scenario::kKeyDigLeft, Scenario::kKeyDigRight, Scenario::kKeyUseItem, 75, 77, 72, 80,
                         Scenario::kKeyDigLeft, Scenario::kKeyDigRight, Scenario::kKeyUseItem};
    g_JoyPlusX = g_JoyMinusX = g_JoyPlusY = g_JoyMinusY = 100;
    g_JoyDigLeft = 0;
    g_JoyDigRight = 1;
    g_JoyUseItem = 2;
    cursor_pos = {};
    g_MouseState = g_PrevMouseState = {};
    g_CursorShown = g_MouseSteer = 0;
    // Cleared as a whole first, so that fields not named below can't carry a value over from an
    // earlier test.
    g_HeroSet.motion = MotionParams{};
    g_HeroSet.motion.Height = 20;
    g_HeroSet.motion.CollideRect_Width = 20;
    g_HeroSet.motion.CollideRect_Height = 34;
    g_HeroSet.motion.vx_run_ground = 2.0;
    g_HeroSet.motion.vx_run_ice = 3.0;
    g_HeroSet.motion.vy_climbup = 1.5;
    g_HeroSet.motion.vy_climbdown = 2.0;
    g_HeroSet.motion.vy_maxfall = 6.0;
    g_HeroSet.motion.vy_fall = 0.3;
    g_HeroSet.motion.vy_startfall = 1.0;
    auto describe = [](AnimDesc& anim, int frames, double speed) {
        anim = AnimDesc{frames, 1, 0.0, 64, 64, speed};
    };
    // This pass over every sheet must come first, since the calls after it overwrite single
    // entries with their own timings.
    for (AnimDesc& anim : g_HeroSet.anims) describe(anim, Scenario::kHeroAnimFrames, Scenario::kHeroAnimSpeed);
    for (size_t dig : {hero_sheet::Dig_Ground, hero_sheet::Dig_Ladder, hero_sheet::Dig_HBar})
        describe(g_HeroSet.anims[dig], Scenario::kDigFrames, Scenario::kDigSpeed);
    describe(g_HeroSet.anims[hero_sheet::Exit], Scenario::kExitFrames, Scenario::kExitSpeed);
    describe(g_HeroSet.anims[hero_sheet::Appear], Scenario::kAppearFrames, Scenario::kAppearSpeed);
    describe(g_HeroSet.anims[hero_sheet::Teleport], Scenario::kTeleportFrames, Scenario::kTeleportSpeed);
    describe(g_HeroSet.anims[hero_sheet::RIP], Scenario::kRipFrames, Scenario::kRipSpeed);
    describe(g_TrapSet.anims[trap_sheet::Catch], 3, 0.25);
    g_HeroSet.DigFrame = Scenario::kDigFrame;
    g_HeroDeathFall = {10.0, 0.3};
    g_RIPFall = {8.0, 0.2};
    g_TPortOutSet.Height = {};
}

// With four frames to a line, a sheet of 9 frames takes three lines.
AnimDesc Anim(int numFrames, double speed) { return AnimDesc{numFrames, 4, 0.0, 64, 64, speed}; }

}  // namespace

// The shipped chasing monster and walker of the first world and their bodies.
void Scenario::SetMonsterValues() {
    auto& smart = g_MonsterSmartSet;
    const std::pair<size_t, AnimDesc> smartAnims[] = {
        {smart_sheet::Appear, Anim(9, 0.2)},       {smart_sheet::Appear2, Anim(13, 0.2)},
        {smart_sheet::Run, Anim(7, 0.23)},         {smart_sheet::Stand_Ground, Anim(5, 0.06)},
        {smart_sheet::Stand_Ladder, Anim(3, 0.05)}, {smart_sheet::Stand_HBar, Anim(3, 0.06)},
        {smart_sheet::Fall, Anim(3, 0.2)},         {smart_sheet::ClimbSide, Anim(5, 0.23)},
        {smart_sheet::ClimbUp, Anim(5, 0.3)},      {smart_sheet::ClimbDown, Anim(5, 0.39)},
        {smart_sheet::Scramble, Anim(5, 0.17)},    {smart_sheet::Jump, Anim(9, 0.25)},
        {smart_sheet::Teleport, Anim(15, 0.3)},    {smart_sheet::Death, Anim(7, 0.3)},
        {smart_sheet::Trapped, Anim(5, 0.15)},
    };
    // Only the listed sheets are replaced; any other entry of the set keeps what it had.
    for (const auto& [index, anim] : smartAnims) smart.anims[index] = anim;
    // Filled by position, so these numbers depend on the order of the fields in MotionParams.
    smart.motion = MotionParams{20, 24, 30, 1.15, 1.55, 1.0, 1.3, 8.0, 0.25, 1.0};
    smart.jump_speed = 2.0;
    smart.jump_frame = 2.0;
    auto& walker = g_MonsterStonemanSet;
    walker.anims[stoneman_sheet::Run] = Anim(7, 0.21);
    walker.anims[stoneman_sheet::Turn] = Anim(7, 0.25);
    walker.anims[stoneman_sheet::Death] = Anim(7, 0.3);
    walker.Height = 20;
    walker.CollideRect_Width = 28;
    walker.CollideRect_Height = 30;
    walker.vx_run_ground = 0.8;
    walker.vx_run_ice = 1.0;
    g_MonsterDeathFall = FallParams{10.0, 0.3};
}

void Scenario::PlaceHero(int column, int row) {
    // The hero's position is the middle of the cell's bottom edge. With 40-unit cells, (3, 4)
    // gives x = 140 and y = 200.
    g_GameWorld.hero->SetPosition(column * kCellSize + 20, (row + 1) * kCellSize);
    // The monsters hunt by these globals and not by the hero object, so they are set here at once
    // instead of waiting for a frame to run.
    g_HeroX = g_GameWorld.hero->posx;
    g_HeroY = g_GameWorld.hero->posy;
    g_HeroCol = column;
    g_HeroRow = row;
    g_HeroNotMoved = 0;
}

// at() throws on an index past the list, so a wrong index fails the test instead of reading stray
// memory.
GameObject& Scenario::Monster(size_t index) { return *g_GameWorld.monsters.at(index); }

void Scenario::SetUp() {
    RendererTest::SetUp();
    // The same seed before every test makes its random choices repeat, whatever ran before it.
    platform::SRand(kSeed);
    ResetGameState();
    SetMonsterValues();
    input = std::make_shared<platform::InputScript>();
    // The script is in place before the devices are opened on the next line, so they read it from
    // the start.
    platform::SetInputScript(input);
    ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);
    g_Level.fill(0);
    g_LevelBase.fill(0);
    g_LevelMap.fill(0);
    g_ObjectLayer.fill(0);
}

void Scenario::UseMessageFont(std::vector<Glyph> glyphs) {
    // A page 128 wide holds 128 / 16 = 8 cells to a row, so these numbers must change together.
    // TearDown releases the texture.
    g_MessageFont.page = MakeTexture(128, 128, 128);
    g_MessageFont.cellWidth = 16;
    g_MessageFont.cellHeight = 16;
    g_MessageFont.cellsPerRow = 8;
    g_MessageFont.glyphs = std::move(glyphs);
}

void Scenario::TearDown() {
    // Letters and queued messages go before the font page, so none is left that refers to a
    // released texture.
    g_GameWorld.letters.clear();
    g_GameWorld.queuedMessages.clear();
    g_GameWorld.Release();
    ReleaseTexture(g_MessageFont.page);
    g_MessageFont.glyphs.clear();
    g_LevelObject.ReleaseTextures();
    Input::FreeDirectInput();
    platform::SetInputScript(nullptr);
    // The globals outlive the fixture, so they are reset here too for tests that don't use it.
    ResetGameState();
    // Comes last because the releases above still work on what the base class set up.
    RendererTest::TearDown();
}

void Scenario::LoadLevel(const std::vector<std::string>& rows, int world, int column, int row) {
    g_WorldIndex = world;
    // Both grids start zeroed and reach the globals only at the end, so a row with an unknown
    // character leaves the previous grids in place.
    CodeGrid level{};
    CodeGrid objects{};
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& text = rows[r];
        size_t split = text.find(' ');
        // Without a space, split is npos and substr takes the whole row as level cells; the object
        // part is then empty.
        std::string cells = text.substr(0, split);
        std::string gems = split == std::string::npos ? std::string() : text.substr(split + 1);
        for (size_t c = 0; c < cells.size(); ++c) {
            int code = LevelCellCode(cells[c]);
            // The text is shifted by the start cell: with column 2 and row 3, the third character
            // of the second row lands at (4, 4).
            int at = GridIndex(column + static_cast<int>(c), row + static_cast<int>(r));
            ASSERT_GE(code, 0) << "unknown level character '" << cells[c] << "' in row " << r;
            // The index is used only after this check, so a level cell outside the grid fails the
            // test before anything is written.
            ASSERT_TRUE(InsideGrid(column + static_cast<int>(c), row + static_cast<int>(r)));
            level[at] = static_cast<uint16_t>(code);
        }
        for (size_t c = 0; c < gems.size(); ++c) {
            int code = ObjectCellCode(gems[c]);
            ASSERT_GE(code, 0) << "unknown object character '" << gems[c] << "' in row " << r;
            objects[GridIndex(column + static_cast<int>(c), row + static_cast<int>(r))] = static_cast<uint16_t>(code);
        }
    }
    // The three level grids start out equal; they can differ only once the level is set up or
    // played.
    g_Level = g_LevelBase = g_LevelMap = level;
    g_ObjectLayer = objects;
}

void Scenario::StartLevel() {
    // Works on the grids as they stand, so LoadLevel has to come before it.
    g_LevelObject.InitLevel();
    // Made only when absent, so a second StartLevel in one test keeps the same hero object.
    // Restart comes last and finds both objects present.
    if (!g_GameWorld.hero) g_GameWorld.hero = std::make_unique<Hero>();
    if (!g_GameWorld.effects) g_GameWorld.effects = std::make_unique<CommonEffects>();
    g_GameWorld.Restart();
}

void Scenario::RunFrames(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        // Set again before each update, so every frame has the asked length whatever the update
        // leaves in the global.
        g_FrameTime = frameTime;
        g_GameWorld.Update();
    }
}

void Scenario::Type(const std::string& word) {
    // The cast keeps characters above 127 from arriving as negative codes.
    for (char key : word) Input::PushTypedChar(static_cast<unsigned char>(key));
}

void Scenario::AttachJoystick() {
    // The script has to report a joystick before the device is opened, or there would be none to
    // find.
    input->joystickAttached = true;
    g_pJoystick = platform::JoystickDevice::OpenFirst(*g_hWnd);
    ASSERT_TRUE(g_pJoystick);
}

void Scenario::RunUntilAppeared() {
    // The limit turns an appearance that never ends into a failed test instead of a hang.
    for (int i = 0; i < 1000 && TheHero().appearing; ++i) RunFrames(1);
    ASSERT_FALSE(TheHero().appearing);
}

Hero& Scenario::TheHero() { return *g_GameWorld.hero; }
