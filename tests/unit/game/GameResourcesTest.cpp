/*
 * Loads made-up ini files and pictures from a scratch folder through GameResources and compares
 * the global resource sets with what was written there. A test changes the folder's contents,
 * writes them to disc and then calls a loader; PictureColour and the Expected helpers give the
 * values to expect, and the colour of a loaded texture tells which picture it came from. Loader
 * failures show as E_FAIL and as a message in boxes. The sets and g_WorldIndex are global, so the
 * fixture clears them around every test, and g_WorldIndex must be chosen before the
 * world-dependent loaders run.
 */
#include "game/resources/GameResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../RendererTestBase.h"
#include "../TempFolder.h"
#include "ResourceFolder.h"
#include "engine/ResourceArchive.h"
#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroDeath.h"
#include "game/monsters/MonsterSmart.h"
#include "game/monsters/MonsterStoneman.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/NullVideo.h"

namespace {

using namespace resource_folder;

// The loader's error messages repeat these paths letter for letter, so the spelling matters in the
// message checks even where file lookup ignores case.
const std::string kHeroIni = "Data\\Config\\Hero.ini";
const std::string kBonusIni = "Data\\Config\\Bonus.ini";
const std::string kEffectsIni = "Data\\Config\\commoneffects.ini";

// Needed besides a release, which frees textures but leaves descriptions and plain values behind;
// a stale value could otherwise satisfy the next check. The textures should be released first,
// because the groups hold pointers to the sheets emptied here.
void ResetSets() {
    g_HeroSet = {};
    g_MonsterSmartSet = {};
    g_MonsterStonemanSet = {};
    g_GemSet = {};
    g_BonusSet = {};
    g_PointerSet = {};
    g_TPortInSet = {};
    g_TPortOutSet = {};
    g_ExitSet = {};
    g_ItemSet = {};
    g_FakeHeroSet = {};
    g_TrapSet = {};
    g_BombSet = {};
    g_HeroDeathFall = {};
    g_RIPFall = {};
    g_MonsterDeathFall = {};
    g_CommonEffectsSet = {};
    g_LadderImage = {};
    g_LadderKnobImage = {};
    // Just the page is cleared; the rest of the font object keeps its state.
    g_MessageFont.page = {};
    g_HintExit = {};
    g_HintKey = {};
}

// The colour of a loaded sheet's first tile or a loaded image; 0 when it holds no texture.
uint32_t Colour(const TextureHandle& handle) {
    // A handle whose texture has been freed yields null, which makes 0 the mark for "nothing
    // loaded". The cast is by reference, so a texture from a device other than the null one throws
    // instead of giving a wrong colour.
    const platform::DeviceTexture* texture = handle.Get();
    return texture ? dynamic_cast<const platform::NullTexture&>(*texture).Texel(0, 0) : 0u;
}
// Looks at the first tile alone, which is enough to tell the pictures apart.
uint32_t Colour(const TextureStrip& sheet) { return sheet.tiles.empty() ? 0u : Colour(sheet.tiles[0]); }

// The checks do not stop the test, so one wrong description reports every field that differs,
// labelled with its prefix.
void ExpectAnim(const AnimDesc& anim, const std::string& ini, const std::string& section, const std::string& prefix) {
    AnimDesc expected = ExpectedAnim(ini, section, prefix);
    EXPECT_EQ(anim.NumFrames, expected.NumFrames) << prefix;
    EXPECT_EQ(anim.FramesInLine, expected.FramesInLine) << prefix;
    EXPECT_EQ(anim.Frame, expected.Frame) << prefix;
    EXPECT_EQ(anim.FrameWidth, expected.FrameWidth) << prefix;
    EXPECT_EQ(anim.FrameHeight, expected.FrameHeight) << prefix;
    EXPECT_EQ(anim.AnimSpeed, expected.AnimSpeed) << prefix;
}

// Reads up to the first zero unit, so the buffer must hold one. The units after it must be zero as
// well: tests fill the buffers with Z beforehand, and a loader that wrote just the text and its
// terminator would leave some of them standing.
std::u16string HintText(const std::array<char16_t, kHintSize>& hint) {
    std::u16string text(hint.data());
    for (size_t i = text.size(); i < hint.size(); ++i) EXPECT_EQ(hint[i], u'\0') << "unit " << i;
    return text;
}

// Writes the low byte of a unit first, after a byte order mark that comes out as FF FE. For
// example U+00FC becomes the bytes FC 00.
std::string Utf16File(const std::u16string& text) {
    std::string bytes;
    for (char16_t unit : u"\xFEFF" + text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The resource holder in a scratch game folder on the null device.
class GameResourcesTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        // The loaders use relative paths such as Data\Config\Hero.ini, so the scratch folder has
        // to be the working folder before any of them runs.
        working = std::make_unique<WorkingFolder>(folder.Path());
        CloseArchives();
        ResetSets();
        g_WorldIndex = 0;
    }
    // The order matters. Textures are released while the device still exists, the sets are cleared
    // once no group points to their sheets, and the working folder is left before the scratch
    // folder is destroyed with the fixture.
    void TearDown() override {
        ReleaseAll();
        ResetSets();
        g_WorldIndex = 0;
        working.reset();
        RendererTest::TearDown();
    }

    // Can be called whatever has been loaded, even nothing: TearDown runs it after tests that have
    // already released their groups.
    void ReleaseAll() {
        resources.ReleaseCommon();
        resources.ReleaseWorldObjects();
        resources.ReleaseBonuses();
        resources.ReleaseMonsters(kChasingMonsters);
        resources.ReleaseMonsters(kWalkingMonsters);
    }

    // Uses EXPECT rather than ASSERT, so a failing loader is reported and the remaining ones still
    // run.
    void LoadAll() {
        EXPECT_EQ(resources.LoadCommon(), S_OK);
        EXPECT_EQ(resources.LoadWorldObjects(), S_OK);
        EXPECT_EQ(resources.LoadBonuses(), S_OK);
        EXPECT_EQ(resources.LoadMonsters(kChasingMonsters), S_OK);
        EXPECT_EQ(resources.LoadMonsters(kWalkingMonsters), S_OK);
    }

    TempFolder folder;
    std::unique_ptr<WorkingFolder> working;
    // Holds the contents in memory. A Set has no effect on a loader until the next Write.
    ResourceFolder data;
    GameResources resources;
};

TEST_F(GameResourcesTest, EachWorldLoadsItsOwnPicturesAndDescriptions) {
    struct Source {
        std::string ini, section, folder;
    };
    struct Case {
        int world;
        std::string folder, key;
        Source chasing, walking;
    };
    // The second and third worlds share this walker, while their chasers differ.
    const Source stoneman2{"Data\\Config\\Monster_Stoneman2.ini", "Stoneman2", "Data\\Game\\Monsters\\Stoneman2\\"};
    const Case cases[] = {
        {0, "Data\\Game\\Worlds\\1\\", "Key.dds",
         {"Data\\Config\\Monster_Mummy.ini", "Mummy", "Data\\Game\\Monsters\\Mummy\\"},
         {"Data\\Config\\Monster_Stoneman.ini", "STONEMAN", "Data\\Game\\Monsters\\Stoneman\\"}},
        {1, "Data\\Game\\Worlds\\2\\", "Key2.dds",
         {"Data\\Config\\Monster_Cyclop.ini", "CYCLOP", "Data\\Game\\Monsters\\Cyclop\\"}, stoneman2},
        {2, "Data\\Game\\Worlds\\3\\", "Key3.dds",
         {"Data\\Config\\Monster_Troll.ini", "TROLL", "Data\\Game\\Monsters\\Troll\\"}, stoneman2},
    };
    data.Write(folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        g_WorldIndex = c.world;
        // Everything is loaded afresh for each world from the one folder written above, so the
        // differences between rounds come from g_WorldIndex alone.
        LoadAll();
        EXPECT_TRUE(boxes.empty());

        EXPECT_EQ(Colour(g_ItemSet.sheets[item_sheet::Key]), PictureColour("Data\\Game\\Items\\" + c.key));
        EXPECT_EQ(Colour(g_ExitSet.sheets[exit_sheet::Open]), PictureColour(c.folder + "Blocks\\Exit_Closed_Open.dds"));
        EXPECT_EQ(Colour(g_ExitSet.sheets[exit_sheet::Glow]), PictureColour("Data\\Game\\Effects\\Exit_Glow.dds"));
        EXPECT_EQ(Colour(g_PointerSet.sheets[pointer_sheet::Death]), PictureColour(c.folder + "Objects\\Pointer_Death.dds"));
        EXPECT_EQ(Colour(g_TPortOutSet.sheets[teleport_sheet::Work]),
                  PictureColour(c.folder + "Objects\\Teleport_out_work.dds"));
        EXPECT_EQ(Colour(g_LadderKnobImage.texture), PictureColour(c.folder + "blocks\\Ladder_Knob.tga"));
        // File keys count from 1 and the arrays from 0, so element 2 belongs to Height3.
        EXPECT_EQ(g_TPortInSet.Height[2], ExpectedInt("Data\\Config\\Teleport.ini", "TPortIn", "Height3"));

        for (int kind = 1; kind <= 6; ++kind) {
            std::string gem = "Gem" + std::to_string(kind);
            EXPECT_EQ(Colour(g_GemSet.sheets[kind - 1]), PictureColour(c.folder + "Gems\\" + gem + ".dds"));
            // Gem descriptions carry both numbers: kind 4 in world index 1 is read from the keys
            // beginning Gem4_2.
            ExpectAnim(g_GemSet.anims[kind - 1], "Data\\Config\\Gems.ini", "GEMS",
                       gem + "_" + std::to_string(c.world + 1));
        }
        // The world's three score bonuses go to their own sheets; the others stay empty.
        for (int n = 1; n <= 9; ++n) {
            std::string score = "Score" + std::to_string(n);
            // World index 1 owns the scores above 3 and up to 6, so Score4 to Score6 are expected
            // and the other six sheets must be empty with height 0.
            bool ours = n > 3 * c.world && n <= 3 * c.world + 3;
            EXPECT_EQ(Colour(g_BonusSet.sheets[n - 1]), ours ? PictureColour("Data\\Game\\Bonuses\\" + score + ".dds") : 0u)
                << score;
            EXPECT_EQ(g_BonusSet.ScoreHeight[n - 1], ours ? ExpectedInt(kBonusIni, "BONUS", score + "_Height") : 0);
        }

        EXPECT_EQ(Colour(g_MonsterSmartSet.sheets[smart_sheet::Jump]), PictureColour(c.chasing.folder + "Jump.dds"));
        ExpectAnim(g_MonsterSmartSet.anims[smart_sheet::Trapped], c.chasing.ini, c.chasing.section, "Trapped");
        EXPECT_EQ(g_MonsterSmartSet.motion.Height, ExpectedInt(c.chasing.ini, c.chasing.section, "Height"));
        EXPECT_EQ(g_MonsterSmartSet.jump_speed, ExpectedDouble(c.chasing.ini, c.chasing.section, "jump_speed"));
        // Keys match without regard to case, so "jump_frame" is the Jump description's "Jump_Frame".
        EXPECT_EQ(g_MonsterSmartSet.jump_frame, g_MonsterSmartSet.anims[smart_sheet::Jump].Frame);
        EXPECT_EQ(Colour(g_MonsterStonemanSet.sheets[stoneman_sheet::Turn]), PictureColour(c.walking.folder + "Turn.dds"));
        EXPECT_EQ(g_MonsterStonemanSet.Height, ExpectedInt(c.walking.ini, c.walking.section, "Height"));
        EXPECT_EQ(g_MonsterStonemanSet.vx_run_ice, ExpectedDouble(c.walking.ini, c.walking.section, "vx_run_ice"));

        EXPECT_EQ(resources.world.strips.size(), 11u);
        // The two ladder pictures are plain textures and are listed apart from the tiled sheets.
        EXPECT_EQ(resources.world.textures, (std::vector<Texture*>{&g_LadderImage, &g_LadderKnobImage}));
        // Ten is the six gems, the world's three scores and the life bonus.
        EXPECT_EQ(resources.bonus.strips.size(), 10u);
        EXPECT_EQ(resources.monsters[kChasingMonsters].strips.size(), 15u);
        EXPECT_EQ(resources.monsters[kWalkingMonsters].strips.size(), 3u);
        ReleaseAll();
        // A release keeps heights and descriptions, so without this the scores of one world would
        // still be set when the next one expects 0.
        ResetSets();
    }
}

// A game's start loads the common group, the world's objects and its bonuses, each followed by
// its loading step, and then the monster sets its level holds, before it makes the hero and the
// level's objects, which copy their descriptions; each later level loads the monster sets it holds
// and releases those it does not.
TEST_F(GameResourcesTest, AGameStartLoadsInOrderAndEachLevelTheMonsterSetsItHolds) {
    data.Write(folder.Path());
    const std::string mummy = "Data\\Config\\Monster_Mummy.ini", stoneman = "Data\\Config\\Monster_Stoneman.ini";
    // Places the given codes on row 5 of an otherwise empty grid, as pairs of column and code. The
    // three grids are made equal, so the outcome does not depend on which of them the world reads.
    auto level = [](std::vector<std::pair<int, uint16_t>> cells) {
        g_Level.fill(0);
        for (const auto& [column, code] : cells) g_Level[GridIndex(column, 5)] = code;
        g_LevelBase = g_LevelMap = g_Level;
    };
    auto loaded = [](const TextureStrip& sheet) { return Colour(sheet) != 0u; };
    // What was present at the moment a loading step was reported; objects stands for the hero
    // having been made.
    struct Seen {
        bool hero, exit, gems, chasing, walking, objects;
    };
    std::vector<std::pair<int, Seen>> steps;
    // Runs inside Init and records the state at that instant, which is how the test sees the order
    // of loading and not just its result.
    g_GameWorld.loadingStep = [&](int step) {
        steps.push_back({step,
                         {loaded(g_HeroSet.sheets[hero_sheet::Run]), loaded(g_ExitSet.sheets[exit_sheet::Stand]),
                          loaded(g_GemSet.sheets[0]), loaded(g_MonsterSmartSet.sheets[smart_sheet::Run]),
                          loaded(g_MonsterStonemanSet.sheets[stoneman_sheet::Run]), g_GameWorld.hero != nullptr}});
    };
    // The only walker of the first level is of kind 3 (144).
    level({{2, cell::HeroStart}, {5, cell::ChaserFirst}, {8, 144}});
    EXPECT_EQ(g_GameWorld.Init(), 0);
    // The callback refers to locals of this test, so it must not outlive it.
    g_GameWorld.loadingStep = nullptr;
    ASSERT_EQ(steps.size(), 4u);
    const int order[] = {4, 5, 6, 7};
    // Each row adds to the one before: the common group at step 4, the world's objects at 5, the
    // gems with the bonuses at 6. By step 7 both monster sets and the hero are there.
    const Seen seen[] = {{true, false, false, false, false, false},
                         {true, true, false, false, false, false},
                         {true, true, true, false, false, false},
                         {true, true, true, true, true, true}};
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& [step, at] = steps[i];
        SCOPED_TRACE("loading step " + std::to_string(step));
        EXPECT_EQ(step, order[i]);
        const Seen& want = seen[i];
        EXPECT_EQ(at.hero, want.hero);
        EXPECT_EQ(at.exit, want.exit);
        EXPECT_EQ(at.gems, want.gems);
        EXPECT_EQ(at.chasing, want.chasing);
        EXPECT_EQ(at.walking, want.walking);
        EXPECT_EQ(at.objects, want.objects);
    }
    // The lines below dereference the hero, so a failed Init has to stop the test here.
    ASSERT_TRUE(g_GameWorld.hero && g_GameWorld.effects);
    EXPECT_EQ(g_GameWorld.hero->climbUp.NumFrames, ExpectedAnim(kHeroIni, "HERO", "ClimbUp").NumFrames);
    ASSERT_EQ(g_GameWorld.monsters.size(), 2u);
    // The casts are unchecked and rely on the order of the list: the chaser from column 5 comes
    // first, the walker from column 8 second. A frame count that matches the ini shows that the
    // set was loaded before the monster copied its description.
    EXPECT_EQ(static_cast<MonsterSmart&>(*g_GameWorld.monsters[0]).climbUp.NumFrames,
              ExpectedAnim(mummy, "Mummy", "ClimbUp").NumFrames);
    EXPECT_EQ(static_cast<MonsterStoneman&>(*g_GameWorld.monsters[1]).turnAnim.NumFrames,
              ExpectedAnim(stoneman, "STONEMAN", "Turn").NumFrames);

    struct Level {
        const char* name;
        std::vector<std::pair<int, uint16_t>> cells;
        bool chasing, walking;
    };
    // Run in sequence, with the state of one level carried into the next. The first drops the
    // chasers and keeps the walkers, the second drops those too, and the third has to load a set
    // that was released earlier.
    for (const Level& next : {Level{"walkers only", {{2, cell::HeroStart}, {8, 144}}, false, true},
                              Level{"no monsters", {{2, cell::HeroStart}}, false, false},
                              Level{"a chaser again", {{2, cell::HeroStart}, {5, cell::ChaserFirst}}, true, false}}) {
        SCOPED_TRACE(next.name);
        // The grid must be filled before Restart, which decides from its cells which monster sets
        // to hold.
        level(next.cells);
        g_GameWorld.Restart();
        EXPECT_EQ(g_GameWorld.chasingLoaded, next.chasing);
        EXPECT_EQ(g_GameWorld.walkingLoaded, next.walking);
        EXPECT_EQ(loaded(g_MonsterSmartSet.sheets[smart_sheet::Run]), next.chasing);
        EXPECT_EQ(loaded(g_MonsterStonemanSet.sheets[stoneman_sheet::Run]), next.walking);
        // The group's list is checked as well as the flag and the texture, since a set that was
        // freed but still listed would pass the other two.
        EXPECT_EQ(g_GameWorld.resources->monsters[kChasingMonsters].strips.size(), next.chasing ? 15u : 0u);
        EXPECT_EQ(g_GameWorld.resources->monsters[kWalkingMonsters].strips.size(), next.walking ? 3u : 0u);
    }
    EXPECT_TRUE(boxes.empty());
    // The world loads through its own resource holder, so the fixture's ReleaseAll would not
    // release these groups.
    g_GameWorld.Release();
    // Leaves the global grids empty for the tests that follow.
    level({});
}

TEST_F(GameResourcesTest, TheCommonGroupHoldsTheHeroItemsEffectsFontAndValues) {
    data.Write(folder.Path());
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Colour(g_HeroSet.sheets[hero_sheet::DeathHammer]), PictureColour("Data\\Game\\Hero\\Death_Hammer.dds"));
    ExpectAnim(g_HeroSet.anims[hero_sheet::DeathHammer], kHeroIni, "HERO", "DeathHammer");
    EXPECT_EQ(g_HeroSet.DigFrame, ExpectedInt(kHeroIni, "HERO", "DigFrame"));
    EXPECT_EQ(g_HeroSet.motion.CollideRect_Height, ExpectedInt(kHeroIni, "HERO", "CollideRect_Height"));
    EXPECT_EQ(g_HeroSet.motion.vy_startfall, ExpectedDouble(kHeroIni, "HERO", "vy_startfall"));
    EXPECT_EQ(g_HeroDeathFall.vy_maxfall, ExpectedDouble(kHeroIni, "HERODEATH", "vy_maxfall"));
    EXPECT_EQ(g_RIPFall.vy_fall, ExpectedDouble(kHeroIni, "RIP", "vy_fall"));
    EXPECT_EQ(g_MonsterDeathFall.vy_fall, ExpectedDouble("Data\\Config\\Monster_Death.ini", "MONSTERDEATH", "vy_fall"));
    EXPECT_EQ(g_ItemSet.Bomb_Height, ExpectedInt("Data\\Config\\Item.ini", "ITEM", "Bomb_Height"));
    EXPECT_EQ(Colour(g_TrapSet.sheets[trap_sheet::Catch]), PictureColour("Data\\Game\\Items\\Trap_Catch.dds"));
    EXPECT_EQ(g_BombSet.ExplodeDelay, ExpectedInt("Data\\Config\\Bomb.ini", "Bomb", "ExplodeDelay"));
    // The picture names count from 1, so bomb_field2 belongs at index 1.
    EXPECT_EQ(Colour(g_CommonEffectsSet.bombField[1]), PictureColour("data\\game\\items\\bomb_field2.dds"));

    // Shared descriptions: every sheet of the group loaded, the one description read for them.
    const CommonEffectsSet& fx = g_CommonEffectsSet;
    for (const TextureStrip& leaf : fx.leaves) EXPECT_NE(Colour(leaf), 0u);
    // Two leaves with different colours show that the sheets were not all filled from one picture.
    EXPECT_NE(Colour(fx.leaves[0]), Colour(fx.leaves[8]));
    for (const TextureStrip& splinter : fx.splinterIce) EXPECT_NE(Colour(splinter), 0u);
    EXPECT_NE(Colour(fx.edgeFoam[1]), 0u);
    EXPECT_NE(Colour(fx.foam[1]), 0u);
    ExpectAnim(fx.Leaf, kEffectsIni, "CommonEffects", "Leaf");
    ExpectAnim(fx.SplinterIce, kEffectsIni, "CommonEffects", "SplinterIce");
    ExpectAnim(fx.EdgeFoam, kEffectsIni, "CommonEffects", "EdgeFoam");
    ExpectAnim(fx.Foam, kEffectsIni, "CommonEffects", "Foam");
    // "Gemstar.dds" and "gemstar.dds" are one file, loaded into two sheets.
    EXPECT_EQ(Colour(fx.monsterStar), Colour(fx.gemStar));
    // The colours are equal because the file is the same, so the handles are compared to show that
    // it was loaded twice. Releasing one sheet then cannot take the other's texture.
    EXPECT_NE(fx.monsterStar.tiles[0], fx.gemStar.tiles[0]);

    // The sum is 62, the figure the reload test below expects again.
    EXPECT_EQ(resources.common.strips.size(), 18u + 4 + 3 + 3 + 2 + 32);
    EXPECT_EQ(resources.common.textures, (std::vector<Texture*>{&g_MessageFont.page}));
    EXPECT_NE(Colour(g_MessageFont.page.texture), 0u);
}

TEST_F(GameResourcesTest, TheFirstFailureEndsTheLoaderAndKeepsWhatLoadedBefore) {
    // A case fills in either key or picture and leaves the other empty, which decides how the
    // folder is broken below.
    struct Case {
        const char* name;
        std::string key, picture;  // the description key set to -1, or the picture left out
        std::string message;
        size_t sheetsListed;  // hero sheets from Run on
    };
    // The two failures differ in what they leave. A sheet's picture is loaded and listed before
    // its description is read, so the bad Fall description leaves Fall as the fifth sheet in the
    // list. A missing picture is not listed: the fifteen are the sheets before Death_Hammer.
    const Case cases[] = {
        {"description", "Fall_AnimSpeed", "", "Fall_AnimSpeed can't load from - Data\\Config\\Hero.ini", 5},
        {"picture", "", "Data\\Game\\Hero\\Death_Hammer.dds", "Can't load - Data\\Game\\Hero\\Death_Hammer.dds", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so the damage of the first does not carry into the second.
        ResourceFolder broken;
        if (!c.key.empty()) broken.Set(kHeroIni, "HERO", c.key, "-1");
        if (!c.picture.empty()) broken.RemovePicture(c.picture);
        TempFolder game;
        // Declared after the scratch folder and so destroyed before it: the working folder is left
        // before the directory goes away.
        WorkingFolder in(game.Path());
        broken.Write(game.Path());
        // The count of one below is meant for this load alone.
        boxes.clear();
        // A marker that a read of the hints would overwrite. It must still stand after the
        // failure, because the hints come later in the load.
        g_HintExit[0].fill(u'Z');

        EXPECT_EQ(resources.LoadCommon(), E_FAIL);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second, c.message);
        std::vector<TextureStrip*> listed;
        for (size_t i = 0; i < c.sheetsListed; ++i) listed.push_back(&g_HeroSet.sheets[i]);
        // Compares addresses in order, so a sheet that is missing, listed twice or out of place
        // fails.
        EXPECT_EQ(resources.common.strips, listed);
        EXPECT_NE(Colour(g_HeroSet.sheets[c.sheetsListed - 1]), 0u);
        // Zero in both cases: the load stops either long before this sheet or at its picture,
        // ahead of the description.
        EXPECT_EQ(g_HeroSet.anims[hero_sheet::DeathHammer].NumFrames, 0);
        // Nothing after the failure was read.
        EXPECT_EQ(g_HeroSet.motion.Height, 0);
        EXPECT_EQ(g_HeroSet.DigFrame, 0);
        // (The death pieces' fall values, unread, are the defaults that bring them down.)
        EXPECT_EQ(g_HeroDeathFall.vy_fall, kHeroDeathFallDefault.vy_fall);
        EXPECT_EQ(g_ItemSet.CollideRect_Width, 0);
        EXPECT_TRUE(g_ItemSet.sheets[item_sheet::Key].tiles.empty());
        EXPECT_TRUE(g_CommonEffectsSet.edgeFoam[0].tiles.empty());
        EXPECT_EQ(g_MessageFont.page.texture.Get(), nullptr);
        EXPECT_TRUE(resources.common.textures.empty());
        EXPECT_EQ(g_HintExit[0][0], u'Z');
        ReleaseAll();
        ResetSets();
    }
}

TEST_F(GameResourcesTest, ASharedDescriptionIsReadAfterEachOfItsSheets) {
    struct Case {
        std::string ini, section, key, message;
        // Points at the first sheet of the family. If the description were read after the whole
        // family, the last sheet listed would be a later one.
        const TextureStrip* lastListed;
    };
    // The message gives the path as the loader spells it for that description, which is why
    // EdgeFoam expects CommonEffects.ini and the other two the lower-case form.
    const Case cases[] = {
        {kEffectsIni, "CommonEffects", "Leaf_NumFrames",
         "Leaf_NumFrames can't load from - Data\\Config\\commoneffects.ini", &g_CommonEffectsSet.leaves[0]},
        {kEffectsIni, "COMMONEFFECTS", "EdgeFoam_FrameWidth",
         "EdgeFoam_FrameWidth can't load from - Data\\Config\\CommonEffects.ini", &g_CommonEffectsSet.edgeFoam[0]},
        {kEffectsIni, "CommonEffects", "SplinterIce_Frame",
         "SplinterIce_Frame can't load from - Data\\Config\\commoneffects.ini", &g_CommonEffectsSet.splinterIce[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ResourceFolder broken;
        broken.Set(c.ini, c.section, c.key, "-1");
        TempFolder game;
        WorkingFolder in(game.Path());
        broken.Write(game.Path());
        boxes.clear();
        EXPECT_EQ(resources.LoadCommon(), E_FAIL);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second, c.message);
        // Stops here on an empty list, on which back() would be undefined.
        ASSERT_FALSE(resources.common.strips.empty());
        EXPECT_EQ(resources.common.strips.back(), c.lastListed);
        ReleaseAll();
        ResetSets();
    }
}

TEST_F(GameResourcesTest, MissingPlainValuesTakeTheirDefaults) {
    data.Set(kHeroIni, "HERO", "Height", "");
    data.Set(kHeroIni, "HERO", "vx_run_ice", "");
    // A value that is present but not a number does not take the default: abc reads as 0.0, and
    // 2.5x gives its leading number, 2.5.
    data.Set(kHeroIni, "HERO", "vy_fall", "abc");
    data.Set(kHeroIni, "HERO", "vy_climbup", "2.5x");
    data.Set(kHeroIni, "HERODEATH", "vy_maxfall", "");
    data.Write(folder.Path());
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g_HeroSet.motion.Height, 3);
    EXPECT_EQ(g_HeroSet.motion.vx_run_ice, 0.1);
    EXPECT_EQ(g_HeroSet.motion.vy_fall, 0.0);
    EXPECT_EQ(g_HeroSet.motion.vy_climbup, 2.5);
    EXPECT_EQ(g_HeroDeathFall.vy_maxfall, 0.1);
    // A default for one key leaves its neighbour in the same section as read from the file.
    EXPECT_EQ(g_HeroDeathFall.vy_fall, ExpectedDouble(kHeroIni, "HERODEATH", "vy_fall"));
}

TEST_F(GameResourcesTest, ValuesThePlayCannotUseAreHeldToWhatItCan) {
    // No number is NaN or infinite, no size overflows a position, no speed runs backwards.
    struct Case {
        const char* ini;
        const char* section;
        const char* key;
        const char* value;
        // A function rather than a value, because the table is built before the load and the field
        // has to be read after it.
        std::function<double()> loaded;
        double expected;
    };
    const std::string itemIni = "Data\\Config\\Item.ini";
    // The limits work in different ways. Sizes are held to 1200 either way, so -2147483648 becomes
    // -1200. Values that are not finite take the default 0.1, a negative speed or delay becomes 0,
    // and a fall speed of 1e300 stops at 40. The value 4294967295 first wraps to -1 in 32 bits and
    // is then within range.
    const Case cases[] = {
        {kHeroIni.c_str(), "HERO", "Height", "-2147483648", [] { return g_HeroSet.motion.Height; }, -1200},
        {kHeroIni.c_str(), "HERO", "CollideRect_Width", "2147483647", [] { return g_HeroSet.motion.CollideRect_Width; }, 1200},
        {kHeroIni.c_str(), "HERO", "vy_climbup", "nan", [] { return g_HeroSet.motion.vy_climbup; }, 0.1},
        {kHeroIni.c_str(), "HERO", "vy_climbdown", "-inf", [] { return g_HeroSet.motion.vy_climbdown; }, 0.1},
        {kHeroIni.c_str(), "HERO", "vx_run_ground", "-1.5", [] { return g_HeroSet.motion.vx_run_ground; }, 0.0},
        {kHeroIni.c_str(), "HERO", "vy_maxfall", "1e300", [] { return g_HeroSet.motion.vy_maxfall; }, 40.0},
        {kHeroIni.c_str(), "HERO", "DigFrame", "-7", [] { return g_HeroSet.DigFrame; }, 0},
        {itemIni.c_str(), "ITEM", "Key_Height", "-2147483648", [] { return g_ItemSet.Key_Height; }, -1200},
        {itemIni.c_str(), "ITEM", "CollideRect_Height", "4294967295", [] { return g_ItemSet.CollideRect_Height; }, -1},
        {"Data\\Config\\Trap.ini", "Trap", "AppearDelay", "-2147483648", [] { return g_TrapSet.AppearDelay; }, 0},
    };
    // All the values go into one folder and one load, which works because holding a value to its
    // range is not a failure.
    for (const Case& c : cases) data.Set(c.ini, c.section, c.key, c.value);
    data.Write(folder.Path());
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    for (const Case& c : cases) EXPECT_EQ(c.loaded(), c.expected) << c.key << "=" << c.value;

    // The chasing monster's climbing speeds, which set a climber down on row 0 when NaN.
    data.Set("Data\\Config\\Monster_Mummy.ini", "Mummy", "vy_climbup", "nan");
    data.Set("Data\\Config\\Monster_Mummy.ini", "Mummy", "Height", "-2147483648");
    // Writes the folder again with the earlier changes still in it. The Mummy file is the one that
    // counts because the world index is 0.
    data.Write(folder.Path());
    ASSERT_EQ(resources.LoadMonsters(kChasingMonsters), S_OK);
    EXPECT_EQ(g_MonsterSmartSet.motion.vy_climbup, 0.1);
    EXPECT_EQ(g_MonsterSmartSet.motion.Height, -1200);
}

TEST_F(GameResourcesTest, AWorldOrMonsterTypeOutsideTheKnownLoadsNothingOfIt) {
    data.Write(folder.Path());
    // An index with no world behind it. The loaders report success and leave their groups empty,
    // so callers cannot tell this case from the return value.
    g_WorldIndex = 5;
    EXPECT_EQ(resources.LoadWorldObjects(), S_OK);
    EXPECT_EQ(resources.LoadMonsters(kChasingMonsters), S_OK);
    EXPECT_EQ(resources.LoadMonsters(kWalkingMonsters), S_OK);
    EXPECT_TRUE(resources.world.strips.empty());
    EXPECT_TRUE(resources.world.textures.empty());
    EXPECT_TRUE(resources.monsters[kChasingMonsters].strips.empty());
    EXPECT_TRUE(resources.monsters[kWalkingMonsters].strips.empty());
    EXPECT_EQ(g_LadderImage.texture.Get(), nullptr);

    // Only the life bonus.
    EXPECT_EQ(resources.LoadBonuses(), S_OK);
    EXPECT_EQ(resources.bonus.strips, (std::vector<TextureStrip*>{&g_BonusSet.sheets[bonus_sheet::Life]}));
    EXPECT_NE(Colour(g_BonusSet.sheets[bonus_sheet::Life]), 0u);
    EXPECT_EQ(g_BonusSet.Life_Height, ExpectedInt(kBonusIni, "BONUS", "Life_Height"));
    // Even the values shared by the gems stay unread, not just their pictures.
    EXPECT_EQ(g_GemSet.CollideRect_Width, 0);

    // The key sheet is listed without a picture; its description is read all the same.
    EXPECT_EQ(resources.LoadCommon(), S_OK);
    const TextureStrip* key = &g_ItemSet.sheets[item_sheet::Key];
    EXPECT_NE(std::find(resources.common.strips.begin(), resources.common.strips.end(), key),
              resources.common.strips.end());
    EXPECT_TRUE(key->tiles.empty());
    ExpectAnim(g_ItemSet.anims[item_sheet::Key], "Data\\Config\\Item.ini", "ITEM", "Key");
    EXPECT_NE(Colour(g_ItemSet.sheets[item_sheet::Bomb]), 0u);

    // Monster types other than chasing and walking load and release nothing.
    g_WorldIndex = 0;
    for (int type : {-1, 0, 3, 199, 200}) {
        EXPECT_EQ(resources.LoadMonsters(type), S_OK) << type;
        // Release returns nothing to check, so the test is that it accepts a type with no group
        // and comes back.
        resources.ReleaseMonsters(type);
    }
    for (const TextureGroup& group : resources.monsters) EXPECT_TRUE(group.strips.empty());
    EXPECT_TRUE(g_MonsterSmartSet.sheets[smart_sheet::Run].tiles.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameResourcesTest, ReleasesFreeTheTexturesAndKeepDescriptionsAndValues) {
    data.Write(folder.Path());
    LoadAll();
    // These handles are copies, taken before the release. Their turning null shows that a copy
    // does not keep a texture alive and that the textures were freed, not merely dropped from the
    // sheets.
    const TextureHandle life = g_BonusSet.sheets[bonus_sheet::Life].tiles.at(0);
    const TextureHandle ladder = g_LadderImage.texture;
    const TextureHandle page = g_MessageFont.page.texture;
    const TextureHandle jump = g_MonsterSmartSet.sheets[smart_sheet::Jump].tiles.at(0);

    // The second round releases groups that are already empty and must change nothing.
    for (int twice = 0; twice < 2; ++twice) {
        ReleaseAll();
        EXPECT_EQ(life.Get(), nullptr);
        EXPECT_EQ(ladder.Get(), nullptr);
        EXPECT_EQ(page.Get(), nullptr);
        EXPECT_EQ(jump.Get(), nullptr);
        for (const TextureStrip& sheet : g_BonusSet.sheets) EXPECT_TRUE(sheet.tiles.empty());
        EXPECT_TRUE(resources.bonus.strips.empty());
        EXPECT_TRUE(resources.world.textures.empty());
        EXPECT_TRUE(resources.common.textures.empty());
        EXPECT_TRUE(resources.monsters[kChasingMonsters].strips.empty());
        ExpectAnim(g_BonusSet.anims[bonus_sheet::Life], kBonusIni, "BONUS", "Life");
        EXPECT_EQ(g_BonusSet.Life_Height, ExpectedInt(kBonusIni, "BONUS", "Life_Height"));
        // The size read with the picture outlives its texture, so a width other than 0 does not
        // mean that the image is loaded.
        EXPECT_EQ(g_LadderImage.width, 4);
        EXPECT_EQ(g_HeroSet.DigFrame, ExpectedInt(kHeroIni, "HERO", "DigFrame"));
    }
}

TEST_F(GameResourcesTest, ALoadWithoutAReleaseReplacesWhatItsGroupHeld) {
    data.Write(folder.Path());
    LoadAll();
    const TextureHandle life = g_BonusSet.sheets[bonus_sheet::Life].tiles.at(0);
    const TextureHandle ladder = g_LadderImage.texture;
    const TextureHandle page = g_MessageFont.page.texture;
    const TextureHandle run = g_MonsterStonemanSet.sheets[stoneman_sheet::Run].tiles.at(0);
    // A second load on top of the first. The old handles must turn null, or textures would pile up
    // with each reload, and the lists must keep the length of a single load.
    LoadAll();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(life.Get(), nullptr);
    EXPECT_EQ(ladder.Get(), nullptr);
    EXPECT_EQ(page.Get(), nullptr);
    EXPECT_EQ(run.Get(), nullptr);
    // One tile, not two: the sheet is refilled and not appended to.
    EXPECT_EQ(g_BonusSet.sheets[bonus_sheet::Life].tiles.size(), 1u);
    EXPECT_EQ(g_HeroSet.sheets[hero_sheet::Run].tiles.size(), 1u);
    EXPECT_EQ(resources.bonus.strips.size(), 10u);
    EXPECT_EQ(resources.common.strips.size(), 62u);
    EXPECT_EQ(resources.common.textures.size(), 1u);
    EXPECT_EQ(resources.world.textures.size(), 2u);
    EXPECT_EQ(resources.monsters[kWalkingMonsters].strips.size(), 3u);
    EXPECT_NE(Colour(g_LadderImage.texture), 0u);
}

TEST_F(GameResourcesTest, SectionNamesAndKeysMatchWithoutRegardToCase) {
    // The complete folder comes first and one of its files is then replaced, since LoadCommon
    // needs the rest to succeed.
    data.Write(folder.Path());
    // Three prefixes in mixed case with six keys apiece make eighteen lines, enough for the three
    // fake hero descriptions. Without them the load would end at the first missing one.
    std::string sheets;
    for (const char* prefix : {"STAND", "appear", "Disappear"})
        for (const char* suffix : {"_NUMFRAMES=2", "_framesinline=1", "_Frame=0", "_FrameWidth=4", "_FrameHeight=4",
                                   "_AnimSpeed=0.5"})
            sheets += std::string(prefix) + suffix + "\r\n";
    // One section, the first of its spellings; a later one is not read.
    folder.Write("data/config/fakehero.ini", "[FakeHero]\r\nheight=41\r\nLIFE=300\r\n" + sheets +
                                                 "[FAKEHERO]\r\nHeight=99\r\n");
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    EXPECT_TRUE(boxes.empty());
    // 41 comes from the first section, under a key in lower case; 99 would mean that the second
    // spelling had been read.
    EXPECT_EQ(g_FakeHeroSet.Height, 41);
    EXPECT_EQ(g_FakeHeroSet.Life, 300);
    EXPECT_EQ(g_FakeHeroSet.anims[fakehero_sheet::Disappear].NumFrames, 2);
    EXPECT_EQ(g_FakeHeroSet.anims[fakehero_sheet::Appear].AnimSpeed, 0.5);
    EXPECT_EQ(Colour(g_FakeHeroSet.sheets[fakehero_sheet::Stand]), PictureColour("Data\\Game\\Items\\FakeHero_Stand.dds"));
}

TEST_F(GameResourcesTest, HintsKeepTheirLineEndsAndFallBackToTheirDefaults) {
    data.Write(folder.Path());
    // Filled with a visible letter so that HintText notices any unit the loader did not write,
    // also when it falls back to a default.
    for (auto& hint : g_HintExit) hint.fill(u'Z');
    g_HintKey.fill(u'Z');
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    // A default has no line end, while the hints read from the file below carry one.
    for (const auto& hint : g_HintExit) EXPECT_EQ(HintText(hint), u"EXIT");
    EXPECT_EQ(HintText(g_HintKey), u"Key");

    folder.Write("data/config/gamestring.ini",
                 Utf16File(u"[Hints]\r\nExit1=EXIT!\r\nExit3=" + std::u16string(100, u'q') +
                           u"\r\nExit5=" + std::u16string(97, u'w') + u"\r\nKey=Schl\u00FCssel\r\n"));
    // The buffers hold the defaults of the first load by now. Without a refill, a hint that was
    // never written would look like one that fell back to EXIT.
    for (auto& hint : g_HintExit) hint.fill(u'Z');
    ASSERT_EQ(resources.LoadCommon(), S_OK);
    EXPECT_EQ(HintText(g_HintExit[0]), u"EXIT!\r\n");
    // Exit2 is not in the file, and its neighbours on both sides do not affect it.
    EXPECT_EQ(HintText(g_HintExit[1]), u"EXIT");
    EXPECT_EQ(HintText(g_HintExit[2]), u"EXIT");  // too long for its buffer
    // The longest text tried that fits: 97 letters, the two units of the line end and a terminator
    // need 100 units. The 100 letters of Exit3 would need 103, and that hint is replaced by its
    // default, not cut short.
    EXPECT_EQ(HintText(g_HintExit[4]), std::u16string(97, u'w') + u"\r\n");
    EXPECT_EQ(HintText(g_HintKey), u"Schl\u00FCssel\r\n");
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
