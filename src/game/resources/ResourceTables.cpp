/*
 * Builds the lists that say what to load: an item names a picture, an INI key or both, and the
 * place the result goes to. Nothing is read here; GameResources walks a list in order, writes
 * through its pointers and stops at the first failure. SectionReads appends the items of one INI
 * section, the Add helpers append whole blocks, and the functions at the end put these together by
 * world and monster type. Sheets are matched to names by position, so the name tables have to keep
 * the order of the sheet enums.
 */
#include "game/resources/ResourceTables.h"

#include <iterator>
#include <span>

#include "game/resources/ResourceSets.h"

namespace {

// These strings are constructed at start-up, so no list may be asked for while another source
// file's globals are still being initialised.
const std::string kHeroIni = "Data\\Config\\Hero.ini";
const std::string kItemFolder = "Data\\Game\\Items\\";
const std::string kBonusFolder = "Data\\Game\\Bonuses\\";

// What the values may be: nothing is taller or wider than the level, no speed runs backwards or
// crosses more than a cell in a time unit, and no time or frame is negative.
constexpr NumberRange kSizes{-1200.0, 1200.0};
constexpr NumberRange kSpeeds{0.0, 40.0};
constexpr NumberRange kTimes{0.0, 1000000.0};
constexpr NumberRange kFrames{0.0, 1000.0};

// Appends the reads of one section of one INI file.
class SectionReads {
public:
    // Holds the list by reference and must not outlive it. Several readers may append to one list
    // in turn; the items keep the order of the calls.
    SectionReads(ResourceList& list, std::string ini, std::string section)
        : m_List(list), m_Ini(std::move(ini)), m_Section(std::move(section)) {}

    // The prefix is stored as the item's key, which the loader passes on with section and file to
    // find the description. An item whose picture is empty has only its description read.
    SectionReads& Sheet(TextureStrip& sheet, AnimDesc& anim, std::string picture, std::string prefix) {
        ResourceItem& item = Add(ResourceItem::Kind::Sheet, std::move(prefix));
        item.picture = std::move(picture);
        item.sheet = &sheet;
        item.anim = &anim;
        return *this;
    }
    // Keeps the address of value, which therefore has to live until the list has been read. The
    // loader hands the range and a default of 3 to the INI reader, and it reports success whatever
    // was read, so a number cannot stop a load.
    SectionReads& Int(int& value, std::string key, NumberRange range) {
        ResourceItem& item = Add(ResourceItem::Kind::Int, std::move(key));
        item.intValue = &value;
        item.range = range;
        return *this;
    }
    // As with Int, but the default is the text 0.1.
    SectionReads& Double(double& value, std::string key, NumberRange range) {
        ResourceItem& item = Add(ResourceItem::Kind::Double, std::move(key));
        item.doubleValue = &value;
        item.range = range;
        return *this;
    }

private:
    // Each item gets its own copy of file and section, so it stays usable when its reader is gone,
    // as with the temporary one in AddFall. The caller fills the item before the next is added, so
    // no reference is held while the list grows.
    ResourceItem& Add(ResourceItem::Kind kind, std::string key) {
        ResourceItem& item = m_List.emplace_back();
        item.kind = kind;
        item.ini = m_Ini;
        item.section = m_Section;
        item.key = std::move(key);
        return item;
    }

    ResourceList& m_List;
    std::string m_Ini;
    std::string m_Section;
};

// A picture without a description: file, section and key are left unset, as the loader does not
// look at them for this kind.
void AddImage(ResourceList& list, Texture& image, std::string picture) {
    ResourceItem& item = list.emplace_back();
    item.kind = ResourceItem::Kind::Image;
    item.picture = std::move(picture);
    item.image = &image;
}

// One sheet of a set: its file in the set's folder (without ".dds") and its description's prefix.
struct SheetName {
    const char* file;
    // Not always the file's name: Death_Hammer.dds goes with the prefix DeathHammer.
    const char* prefix;
};

// The named sheets, from the set's first on, each followed by its description.
template <size_t N>
void AddSheets(SectionReads& reads, SheetSet<N>& set, const std::string& folder, std::span<const SheetName> names) {
    // Name i fills sheet i: for the hero, i = 15 puts Death_Hammer.dds into
    // hero_sheet::DeathHammer. A table shorter than the set leaves its last sheets to the caller,
    // as with the exit's glow; a longer one would write past the arrays.
    for (size_t i = 0; i < names.size(); ++i)
        reads.Sheet(set.sheets[i], set.anims[i], folder + names[i].file + ".dds", names[i].prefix);
}

// The hero and the chasing monster use the same ten keys, each in its own section. TakeMotion
// later copies the height and the seven speeds into a mover, but not the two collision sizes.
void AddMotion(SectionReads& reads, MotionParams& motion) {
    reads.Int(motion.Height, "Height", kSizes)
        .Int(motion.CollideRect_Width, "CollideRect_Width", kSizes)
        .Int(motion.CollideRect_Height, "CollideRect_Height", kSizes)
        .Double(motion.vx_run_ground, "vx_run_ground", kSpeeds)
        .Double(motion.vx_run_ice, "vx_run_ice", kSpeeds)
        .Double(motion.vy_climbup, "vy_climbup", kSpeeds)
        .Double(motion.vy_climbdown, "vy_climbdown", kSpeeds)
        .Double(motion.vy_maxfall, "vy_maxfall", kSpeeds)
        .Double(motion.vy_fall, "vy_fall", kSpeeds)
        .Double(motion.vy_startfall, "vy_startfall", kSpeeds);
}

// The same two keys serve the hero's death pieces, the tombstone and the dying monsters, so only
// file and section differ. The first two sets of values go through KeepFalling after the load.
void AddFall(ResourceList& list, FallParams& fall, const std::string& ini, const std::string& section) {
    SectionReads(list, ini, section)
        .Double(fall.vy_maxfall, "vy_maxfall", kSpeeds)
        .Double(fall.vy_fall, "vy_fall", kSpeeds);
}

// The INI counts worlds from 1 and the array from 0. All three heights are read whatever the
// world, and the objects pick theirs by g_WorldIndex.
void AddHeights(SectionReads& reads, WorldHeights& heights) {
    reads.Int(heights[0], "Height1", kSizes).Int(heights[1], "Height2", kSizes).Int(heights[2], "Height3", kSizes);
}

// In the order of hero_sheet. Two swapped rows would still compile and show the wrong animation.
constexpr SheetName kHeroSheets[] = {
    {"Run", "Run"},
    {"Stand_Ground", "Stand_Ground"},
    {"Stand_Ladder", "Stand_Ladder"},
    {"Stand_HBar", "Stand_HBar"},
    {"Fall", "Fall"},
    {"ClimbSide", "ClimbSide"},
    {"ClimbUp", "ClimbUp"},
    {"ClimbDown", "ClimbDown"},
    {"Scramble", "Scramble"},
    {"Dig_Ground", "Dig_Ground"},
    {"Dig_Ladder", "Dig_Ladder"},
    {"Dig_HBar", "Dig_HBar"},
    {"Exit", "Exit"},
    {"Teleport", "Teleport"},
    {"Death", "Death"},
    {"Death_Hammer", "DeathHammer"},
    {"RIP", "RIP"},
    {"Appear", "Appear"},
};
// Catches a missing or surplus row when the enum changes, but not a wrong order.
static_assert(std::size(kHeroSheets) == hero_sheet::Count);

// The decoy, the trap and the bomb share the items folder with the pickups, so their file names
// carry the object's name; the prefixes do not need it, as each object has its own INI file.
constexpr SheetName kFakeHeroSheets[] = {
    {"FakeHero_Stand", "Stand"}, {"FakeHero_Appear", "Appear"}, {"FakeHero_Disappear", "Disappear"}};
static_assert(std::size(kFakeHeroSheets) == fakehero_sheet::Count);
constexpr SheetName kTrapSheets[] = {{"Trap_Stand", "Stand"}, {"Trap_Appear", "Appear"}, {"Trap_Catch", "Catch"}};
static_assert(std::size(kTrapSheets) == trap_sheet::Count);
constexpr SheetName kBombSheets[] = {{"Bomb_Stand", "Stand"}, {"Bomb_Appear", "Appear"}};
static_assert(std::size(kBombSheets) == bomb_sheet::Count);

// The exit's sheets in the world's "Blocks" folder; the glow after them is shared by every world.
constexpr SheetName kExitSheets[] = {
    {"Exit_Appear", "Appear"}, {"Exit_Stand", "Stand"}, {"Exit_Closed", "Closed"}, {"Exit_Closed_Open", "Open"}};
// Compared with Glow, not Count: the table fills slots 0 to 3, and WorldObjectResources adds slot
// 4 itself.
static_assert(std::size(kExitSheets) == exit_sheet::Glow);
constexpr SheetName kPointerSheets[] = {{"Pointer", "Stand"}, {"Pointer_Death", "Death"}};
static_assert(std::size(kPointerSheets) == pointer_sheet::Count);
constexpr SheetName kTPortInSheets[] = {{"Teleport_in_stand", "Stand"}, {"Teleport_in_work", "Work"}};
constexpr SheetName kTPortOutSheets[] = {{"Teleport_out_stand", "Stand"}, {"Teleport_out_work", "Work"}};
static_assert(std::size(kTPortInSheets) == teleport_sheet::Count);
static_assert(std::size(kTPortOutSheets) == teleport_sheet::Count);

// One table serves the chasing monsters of all three worlds, so each of their folders has to hold
// files of these names.
constexpr SheetName kSmartSheets[] = {
    {"Appear", "Appear"},
    {"Appear2", "Appear2"},
    {"Run", "Run"},
    {"Stand_Ground", "Stand_Ground"},
    {"Stand_Ladder", "Stand_Ladder"},
    {"Stand_HBar", "Stand_HBar"},
    {"Fall", "Fall"},
    {"ClimbSide", "ClimbSide"},
    {"ClimbUp", "ClimbUp"},
    {"ClimbDown", "ClimbDown"},
    {"Scramble", "Scramble"},
    {"Jump", "Jump"},
    {"Teleport", "Teleport"},
    {"Death", "Death"},
    {"Trapped", "Trapped"},
};
static_assert(std::size(kSmartSheets) == smart_sheet::Count);
constexpr SheetName kStonemanSheets[] = {{"Run", "Run"}, {"Turn", "Turn"}, {"Death", "Death"}};
static_assert(std::size(kStonemanSheets) == stoneman_sheet::Count);

// Where a monster of one world stands: its INI file, section and picture folder.
struct MonsterSource {
    const char* ini;
    const char* section;
    const char* folder;
};
// Indexed by the world without a test of its own, so IsWorld has to come first.
constexpr MonsterSource kChasingByWorld[] = {
    {"Data\\Config\\Monster_Mummy.ini", "Mummy", "Data\\Game\\Monsters\\Mummy\\"},
    {"Data\\Config\\Monster_Cyclop.ini", "CYCLOP", "Data\\Game\\Monsters\\Cyclop\\"},
    {"Data\\Config\\Monster_Troll.ini", "TROLL", "Data\\Game\\Monsters\\Troll\\"},
};
// Worlds 1 and 2 have the same walking monster; its row stands twice so that the world can index
// the table directly.
constexpr MonsterSource kWalkingByWorld[] = {
    {"Data\\Config\\Monster_Stoneman.ini", "STONEMAN", "Data\\Game\\Monsters\\Stoneman\\"},
    {"Data\\Config\\Monster_Stoneman2.ini", "Stoneman2", "Data\\Game\\Monsters\\Stoneman2\\"},
    {"Data\\Config\\Monster_Stoneman2.ini", "Stoneman2", "Data\\Game\\Monsters\\Stoneman2\\"},
};

// Only the picture changes with the world; the description is read under the prefix Key in each of
// them.
constexpr const char* kKeyByWorld[] = {"Key.dds", "Key2.dds", "Key3.dds"};

// Every lookup in the by-world tables relies on this test, since they have three rows and check
// nothing themselves.
bool IsWorld(int world) { return world >= 0 && world <= 2; }

// The folders count from 1: world 0 has the folder numbered 1, world 2 the one numbered 3.
std::string WorldFolder(int world) { return "Data\\Game\\Worlds\\" + std::to_string(world + 1) + "\\"; }

void AddCommonEffects(ResourceList& list) {
    // Two spellings of one file and one section; the descriptions keep the spelling they are read by.
    SectionReads upper(list, "Data\\Config\\CommonEffects.ini", "COMMONEFFECTS");
    SectionReads lower(list, "Data\\Config\\commoneffects.ini", "CommonEffects");
    CommonEffectsSet& fx = g_CommonEffectsSet;
    const std::string effects = "data\\game\\effects\\";
    const std::string items = "data\\game\\items\\";
    // A description shared by several sheets is read again after each of them.
    struct EffectSheet {
        // Chooses the spelling of file and section that the row's items carry.
        SectionReads& reads;
        TextureStrip& sheet;
        // Rows may share it: the nine leaf sheets all fill fx.Leaf from the same prefix, so one
        // entry in the INI file sets the animation of all nine.
        AnimDesc& anim;
        std::string picture;
        const char* prefix;
    };
    // Each row names its target sheet itself, so unlike in the name tables above the order of the
    // rows decides only the order of loading.
    const EffectSheet sheets[] = {
        {upper, fx.edgeFoam[0], fx.EdgeFoam, "Data\\Game\\Effects\\edgefoam_black.dds", "EdgeFoam"},
        {upper, fx.edgeFoam[1], fx.EdgeFoam, "Data\\Game\\Effects\\edgefoam_white.dds", "EdgeFoam"},
        {upper, fx.foam[0], fx.Foam, "Data\\Game\\Effects\\foam_black.dds", "Foam"},
        {upper, fx.foam[1], fx.Foam, "Data\\Game\\Effects\\foam_white.dds", "Foam"},
        {lower, fx.gemStar, fx.GemStar, effects + "gemstar.dds", "GemStar"},
        {lower, fx.gemStarField, fx.GemStarField, effects + "gemstar_field.dds", "GemStarField"},
        {lower, fx.vortex, fx.Vortex, effects + "vortex.dds", "Vortex"},
        {lower, fx.bigLeaf, fx.BigLeaf, effects + "leaf_big.dds", "BigLeaf"},
        {lower, fx.leaves[0], fx.Leaf, effects + "leaf_blue.dds", "Leaf"},
        {lower, fx.leaves[1], fx.Leaf, effects + "leaf_bluered.dds", "Leaf"},
        {lower, fx.leaves[2], fx.Leaf, effects + "leaf_green.dds", "Leaf"},
        {lower, fx.leaves[3], fx.Leaf, effects + "leaf_orange.dds", "Leaf"},
        {lower, fx.leaves[4], fx.Leaf, effects + "leaf_red.dds", "Leaf"},
        {lower, fx.leaves[5], fx.Leaf, effects + "leaf_white.dds", "Leaf"},
        {lower, fx.leaves[6], fx.Leaf, effects + "leaf_white2.dds", "Leaf"},
        {lower, fx.leaves[7], fx.Leaf, effects + "leaf_yellow.dds", "Leaf"},
        {lower, fx.leaves[8], fx.Leaf, effects + "leaf_yellowred.dds", "Leaf"},
        {upper, fx.smallStar, fx.SmallStar, "Data\\Game\\Effects\\SmallStar.dds", "SmallStar"},
        {lower, fx.teleportWave1, fx.TeleportWave1, effects + "teleport_wave1.dds", "TeleportWave1"},
        {lower, fx.exitWave, fx.ExitWave, effects + "Exit_wave.dds", "ExitWave"},
        {lower, fx.lifeWave, fx.LifeWave, effects + "Life_wave.dds", "LifeWave"},
        {lower, fx.dust, fx.Dust, effects + "Dust.dds", "Dust"},
        {lower, fx.bombField[0], fx.BombField, items + "bomb_field.dds", "BombField"},
        {lower, fx.bombField[1], fx.BombField2, items + "bomb_field2.dds", "BombField2"},
        {lower, fx.splinterIce[0], fx.SplinterIce, effects + "splinter_ice1.dds", "SplinterIce"},
        {lower, fx.splinterIce[1], fx.SplinterIce, effects + "splinter_ice2.dds", "SplinterIce"},
        {lower, fx.splinterIce[2], fx.SplinterIce, effects + "splinter_ice3.dds", "SplinterIce"},
        {lower, fx.splinterIce[3], fx.SplinterIce, effects + "splinter_ice4.dds", "SplinterIce"},
        {lower, fx.heroWave, fx.HeroWave, effects + "Hero_Wave.dds", "HeroWave"},
        // The gem-star pictures again, into sheets of their own.
        {lower, fx.monsterStar, fx.MonsterStar, effects + "Gemstar.dds", "MonsterStar"},
        {lower, fx.monsterStarField, fx.MonsterStarField, effects + "Gemstar_field.dds", "MonsterStarField"},
        {lower, fx.itemLightfield, fx.ItemLightfield, effects + "Item_Lightfield.dds", "ItemLightfield"},
    };
    for (const EffectSheet& s : sheets) s.reads.Sheet(s.sheet, s.anim, s.picture, s.prefix);
}

}  // namespace

// The world decides nothing here but the key's picture: world 1 takes Key2.dds. A world outside 0
// to 2 still gets the hero, the items and the effects, where WorldObjectResources and
// MonsterResources would return an empty list.
ResourceList CommonResources(int world) {
    ResourceList list;
    HeroSet& hero = g_HeroSet;
    SectionReads heroReads(list, kHeroIni, "HERO");
    AddSheets(heroReads, hero, "Data\\Game\\Hero\\", kHeroSheets);
    heroReads.Int(hero.DigFrame, "DigFrame", kFrames);
    AddMotion(heroReads, hero.motion);
    AddFall(list, g_HeroDeathFall, kHeroIni, "HERODEATH");
    // One set of values for the monsters of all worlds, which is why it is read here and not in
    // MonsterResources.
    AddFall(list, g_MonsterDeathFall, "Data\\Config\\Monster_Death.ini", "MONSTERDEATH");
    AddFall(list, g_RIPFall, kHeroIni, "RIP");

    ItemSet& item = g_ItemSet;
    using namespace item_sheet;
    // Written out sheet by sheet because the key's file depends on the world. The world is tested
    // before the key table is indexed.
    SectionReads(list, "Data\\Config\\Item.ini", "ITEM")
        .Int(item.CollideRect_Width, "CollideRect_Width", kSizes)
        .Int(item.CollideRect_Height, "CollideRect_Height", kSizes)
        .Int(item.Key_Height, "Key_Height", kSizes)
        .Sheet(item.sheets[Key], item.anims[Key], IsWorld(world) ? kItemFolder + kKeyByWorld[world] : "", "Key")
        .Int(item.FakeHero_Height, "FakeHero_Height", kSizes)
        .Sheet(item.sheets[FakeHero], item.anims[FakeHero], kItemFolder + "FakeHero.dds", "FakeHero")
        .Int(item.Trap_Height, "Trap_Height", kSizes)
        .Sheet(item.sheets[Trap], item.anims[Trap], kItemFolder + "Trap.dds", "Trap")
        .Int(item.Bomb_Height, "Bomb_Height", kSizes)
        .Sheet(item.sheets[Bomb], item.anims[Bomb], kItemFolder + "Bomb.dds", "Bomb");

    // Two spellings of one section: the values under one, the sheets under the other.
    const std::string fakeHeroIni = "Data\\Config\\FakeHero.ini";
    SectionReads(list, fakeHeroIni, "FAKEHERO")
        .Int(g_FakeHeroSet.Height, "Height", kSizes)
        .Int(g_FakeHeroSet.Life, "Life", kTimes);
    SectionReads fakeHero(list, fakeHeroIni, "FakeHero");
    AddSheets(fakeHero, g_FakeHeroSet, kItemFolder, kFakeHeroSheets);

    SectionReads trap(list, "Data\\Config\\Trap.ini", "Trap");
    // AppearDelay becomes the trap's arming countdown, which starts once the appear animation is
    // over. With a delay of 0 the trap is armed in the very step that ends the animation.
    trap.Int(g_TrapSet.Height, "Height", kSizes).Int(g_TrapSet.AppearDelay, "AppearDelay", kTimes);
    AddSheets(trap, g_TrapSet, kItemFolder, kTrapSheets);

    SectionReads bomb(list, "Data\\Config\\Bomb.ini", "Bomb");
    bomb.Int(g_BombSet.Height, "Height", kSizes).Int(g_BombSet.ExplodeDelay, "ExplodeDelay", kTimes);
    AddSheets(bomb, g_BombSet, kItemFolder, kBombSheets);

    // The effects come last: if one of them fails, the hero and the items are already loaded, but
    // LoadCommon returns before it reaches the message font and the hints.
    AddCommonEffects(list);
    return list;
}

// A world outside 0 to 2 gives an empty list. Loading that succeeds, yet it still releases what
// the group held before.
ResourceList WorldObjectResources(int world) {
    ResourceList list;
    if (!IsWorld(world)) return list;
    const std::string folder = WorldFolder(world);
    const std::string blocks = folder + "Blocks\\";
    const std::string objects = folder + "Objects\\";

    SectionReads exit(list, "Data\\Config\\Exit.ini", "EXIT");
    AddSheets(exit, g_ExitSet, blocks, kExitSheets);
    // The glow lies outside the world's folder, so it needs its full path and cannot go through
    // AddSheets with the others.
    exit.Sheet(g_ExitSet.sheets[exit_sheet::Glow], g_ExitSet.anims[exit_sheet::Glow],
               "Data\\Game\\Effects\\Exit_Glow.dds", "Glow");
    AddHeights(exit, g_ExitSet.Height);

    SectionReads pointer(list, "Data\\Config\\Pointer.ini", "Pointer");
    AddSheets(pointer, g_PointerSet, objects, kPointerSheets);
    AddHeights(pointer, g_PointerSet.Height);

    const std::string teleportIni = "Data\\Config\\Teleport.ini";
    // Both ends of a teleport read the same keys from one file; the section name alone tells them
    // apart.
    SectionReads in(list, teleportIni, "TPortIn");
    AddSheets(in, g_TPortInSet, objects, kTPortInSheets);
    AddHeights(in, g_TPortInSet.Height);
    SectionReads out(list, teleportIni, "TPortOut");
    AddSheets(out, g_TPortOutSet, objects, kTPortOutSheets);
    AddHeights(out, g_TPortOutSet.Height);

    // Whole pictures instead of sheets, as HiddenLadder plays no frames but stretches them to its
    // width.
    AddImage(list, g_LadderImage, folder + "blocks\\Ladder.tga");
    AddImage(list, g_LadderKnobImage, folder + "blocks\\Ladder_Knob.tga");
    return list;
}

// The life bonus and the values common to all bonuses are listed for any world; the gems and score
// bonuses only for worlds 0 to 2.
ResourceList BonusResources(int world) {
    ResourceList list;
    BonusSet& bonus = g_BonusSet;
    // Kept to the end of the function, as the score bonuses further down belong to the same
    // section.
    SectionReads reads(list, "Data\\Config\\Bonus.ini", "BONUS");
    reads.Int(bonus.Life, "Life", kTimes)
        .Int(bonus.CollideRect_Width, "CollideRect_Width", kSizes)
        .Int(bonus.CollideRect_Height, "CollideRect_Height", kSizes)
        .Double(bonus.vy_maxfall, "vy_maxfall", kSpeeds)
        .Double(bonus.vy_fall, "vy_fall", kSpeeds)
        .Sheet(bonus.sheets[bonus_sheet::Life], bonus.anims[bonus_sheet::Life], kBonusFolder + "Life.dds", "Life")
        .Int(bonus.Life_Height, "Life_Height", kSizes);
    if (!IsWorld(world)) return list;

    const std::string number = std::to_string(world + 1);
    SectionReads gems(list, "Data\\Config\\Gems.ini", "GEMS");
    for (size_t kind = 0; kind < kGemKinds; ++kind) {
        // In world 1, kind 2 is the picture Gem3.dds in the folder numbered 2, with the prefix
        // Gem3_2. One INI file describes the gems of all worlds, so the prefix has to carry the
        // world's number.
        std::string gem = "Gem" + std::to_string(kind + 1);
        gems.Sheet(g_GemSet.sheets[kind], g_GemSet.anims[kind], WorldFolder(world) + "Gems\\" + gem + ".dds",
                   gem + "_" + number);
    }
    // One collision size for all six kinds; the Gem constructor copies it into each gem, so gems
    // made before a load keep the old one.
    gems.Int(g_GemSet.CollideRect_Width, "CollideRect_Width", kSizes)
        .Int(g_GemSet.CollideRect_Height, "CollideRect_Height", kSizes);

    // Three score bonuses a world: 1 to 3 in world 0, 4 to 6 in world 1, 7 to 9 in world 2.
    for (int n = 3 * world + 1; n <= 3 * world + 3; ++n) {
        std::string score = "Score" + std::to_string(n);
        // n counts from 1 and the sheets from 0: in world 1, n = 4 to 6 fills sheets 3 to 5 and
        // the same entries of ScoreHeight. The other score sheets are not listed.
        size_t sheet = bonus_sheet::Score1 + static_cast<size_t>(n - 1);
        reads.Sheet(bonus.sheets[sheet], bonus.anims[sheet], kBonusFolder + score + ".dds", score)
            .Int(bonus.ScoreHeight[static_cast<size_t>(n - 1)], score + "_Height", kSizes);
    }
    return list;
}

// Any other type, or a world outside 0 to 2, gives an empty list. There is one set for each type,
// so the monster of a new world overwrites the one before it.
ResourceList MonsterResources(int type, int world) {
    ResourceList list;
    if (!IsWorld(world)) return list;
    // 1 and 2 have to agree with kChasingMonsters and kWalkingMonsters, by which GameResources
    // picks the texture group.
    if (type == 1) {
        const MonsterSource& source = kChasingByWorld[world];
        MonsterSmartSet& set = g_MonsterSmartSet;
        SectionReads reads(list, source.ini, source.section);
        AddSheets(reads, set, source.folder, kSmartSheets);
        AddMotion(reads, set.motion);
        // jump_frame is a double like the speed beside it, but takes the range for frames, up to
        // 1000 instead of 40.
        reads.Double(set.jump_speed, "jump_speed", kSpeeds).Double(set.jump_frame, "jump_frame", kFrames);
    } else if (type == 2) {
        const MonsterSource& source = kWalkingByWorld[world];
        MonsterStonemanSet& set = g_MonsterStonemanSet;
        SectionReads reads(list, source.ini, source.section);
        AddSheets(reads, set, source.folder, kStonemanSheets);
        // AddMotion does not fit here: the walking monster's set has no climbing or falling
        // speeds, so just these five values are read.
        reads.Int(set.Height, "Height", kSizes)
            .Int(set.CollideRect_Width, "CollideRect_Width", kSizes)
            .Int(set.CollideRect_Height, "CollideRect_Height", kSizes)
            .Double(set.vx_run_ground, "vx_run_ground", kSpeeds)
            .Double(set.vx_run_ice, "vx_run_ice", kSpeeds);
    }
    return list;
}
