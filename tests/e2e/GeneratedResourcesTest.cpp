// The resource sets of the generated data set: every loader of every world runs through without a
// message, and every key and picture any loader reads is there. The lists walked are the ones the
// loaders run, so this check and the loaders cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AppWindow.h"
#include "engine/GraphicsDevice.h"
#include "engine/ResourceArchive.h"
#include "engine/UnicodeIni.h"
#include "game/GameState.h"
#include "game/resources/GameResources.h"
#include "game/resources/ResourceSets.h"
#include "game/resources/ResourceTables.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/NullVideo.h"

namespace {

// Serves as the default for reads, so a key that is there but empty is not mistaken for an absent
// one. The escape ends at "m" because that is no hex digit; a word starting with a to f would be
// swallowed into it.
constexpr const char* kMissing = "\x01missing";
// Appended to the key of a Sheet item, so one such item stands for six keys in its section.
const char* const kAnimSuffixes[] = {"_NumFrames", "_FramesInLine", "_Frame", "_FrameWidth", "_FrameHeight", "_AnimSpeed"};

// Every list any loader runs, for every world and monster type.
std::vector<ResourceList> AllLists(int world) {
    return {CommonResources(world), WorldObjectResources(world), BonusResources(world),
            MonsterResources(kChasingMonsters, world), MonsterResources(kWalkingMonsters, world)};
}

// What is wrong with one key: missing, -1, or nothing (empty).
std::string KeyFault(const ResourceItem& item, const std::string& key) {
    std::string value = platform::IniGetString(item.section, key, kMissing, item.ini, 256);
    std::string where = item.ini + " [" + item.section + "] " + key;
    if (value == kMissing) return where + " missing";
    // The text is compared, not the number: "-1.00" or "-10" passes, and so does an empty value.
    if (value == "-1" || value == "-1.0") return where + " is -1";
    return {};
}

bool InDataSet(const std::string& path) {
    std::vector<uint8_t> bytes;
    // The disk is tried only when the archives do not give the file. The bytes are dropped, as
    // only the success of the read counts.
    return LoadFromArchive(path, bytes) || platform::ReadFile(path, bytes);
}

// The game folder as the game runs in it, on the null device, with message boxes recorded.
class GeneratedResourcesTest : public ::testing::Test {
protected:
    // The folder is saved first, since TearDown runs even when an assertion here fails, and it
    // needs the path to go back to. The null video system goes in before the window and the device
    // are created.
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(QM_GAME_DIR);
        CloseArchives();
        platform::SetVideoSystem(platform::MakeNullVideoSystem());
        // The lambda holds this fixture's address, so TearDown has to replace the sink before the
        // fixture is destroyed.
        platform::SetMessageSink([this](const std::string&, const std::string& text) { messages.push_back(text); });
        g_FullScreen = 0;
        ASSERT_TRUE(g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1));
        ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    }
    void TearDown() override {
        // Takes things down in the reverse of SetUp: the device, then pD3D, then the window.
        g_GraphicsDevice.Cleanup();
        pD3D.reset();
        DestroyMainWindow();
        g_WindowClassName.clear();
        platform::SetMessageSink({});
        platform::SetVideoSystem(platform::MakeNullVideoSystem());
        CloseArchives();
        // The loader test leaves the index at 2; without this reset a later test in the same
        // process would start from there.
        g_WorldIndex = 0;
        std::filesystem::current_path(previous);
    }

    std::filesystem::path previous;
    std::vector<std::string> messages;
};

TEST_F(GeneratedResourcesTest, EveryKeyAndPictureTheLoadersReadIsThere) {
    // Faults are collected instead of asserted one by one, so a single run reports them all.
    std::vector<std::string> faults;
    for (int world = 0; world <= 2; ++world) {
        for (const ResourceList& list : AllLists(world)) {
            for (const ResourceItem& item : list) {
                std::vector<std::string> keys;
                // A Sheet gives six keys, an Image none (only its picture is checked), and any
                // other kind just its own key.
                if (item.kind == ResourceItem::Kind::Sheet)
                    for (const char* suffix : kAnimSuffixes) keys.push_back(item.key + suffix);
                else if (item.kind != ResourceItem::Kind::Image)
                    keys.push_back(item.key);
                for (const std::string& key : keys)
                    if (std::string fault = KeyFault(item, key); !fault.empty()) faults.push_back(fault);
                if (!item.picture.empty() && !InDataSet(item.picture)) faults.push_back(item.picture + " missing");
            }
        }
    }
    for (const char* file : {"Data\\Game\\Interface\\MessageFont.dds", "Data\\Game\\Interface\\Message.ufpt"})
        if (!InDataSet(file)) faults.push_back(std::string(file) + " missing");
    for (const char* key : {"Exit1", "Exit2", "Exit3", "Exit4", "Exit5", "Key"})
        if (GetUnicodeProfileString("Hints", key, u"\x01", "data\\config\\gamestring.ini", kHintSize) == u"\x01")
            faults.push_back(std::string("data\\config\\gamestring.ini [Hints] ") + key + " missing");

    // Each fault once (the common lists repeat for every world).
    std::sort(faults.begin(), faults.end());
    // unique drops only neighbouring duplicates, hence the sort before it. The same fault found in
    // worlds 0, 1 and 2 is reported once.
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report;
}

TEST_F(GeneratedResourcesTest, EveryLoaderOfEveryWorldLoadsWithoutAMessage) {
    for (int world = 0; world <= 2; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        // The loaders below take no world argument, so the index has to be set before they are
        // called.
        g_WorldIndex = world;
        // Keeps one world's messages from being reported again under the next.
        messages.clear();
        GameResources resources;
        EXPECT_EQ(resources.LoadCommon(), S_OK);
        EXPECT_EQ(resources.LoadWorldObjects(), S_OK);
        EXPECT_EQ(resources.LoadBonuses(), S_OK);
        EXPECT_EQ(resources.LoadMonsters(kChasingMonsters), S_OK);
        EXPECT_EQ(resources.LoadMonsters(kWalkingMonsters), S_OK);
        std::string shown;
        for (const std::string& message : messages) shown += message + "\n";
        EXPECT_TRUE(messages.empty()) << shown;
        // Reached even after a failed load, because EXPECT does not leave the test; each set is
        // thus released while the device still exists.
        resources.ReleaseCommon();
        resources.ReleaseWorldObjects();
        resources.ReleaseBonuses();
        resources.ReleaseMonsters(kChasingMonsters);
        resources.ReleaseMonsters(kWalkingMonsters);
    }
}

}  // namespace
