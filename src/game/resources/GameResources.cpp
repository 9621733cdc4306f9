#include "game/resources/GameResources.h"

#include "engine/IniNumber.h"
#include "engine/UnicodeIni.h"
#include "game/GameState.h"
#include "game/hero/HeroDeath.h"
#include "game/resources/ResourceSets.h"
#include "game/resources/ResourceTables.h"

namespace {

constexpr int kDefaultInt = 3;
constexpr const char* kDefaultDouble = "0.1";
constexpr int kDoubleBuffer = 256;

const char* const kHintsFile = "data\\config\\gamestring.ini";

bool IsMonsterType(int type) { return type == kChasingMonsters || type == kWalkingMonsters; }

// Reads one item; a sheet or image is listed in the group as soon as it has loaded.
HRESULT Read(ResourceLoader& loader, const ResourceItem& item, TextureGroup& group) {
    switch (item.kind) {
        case ResourceItem::Kind::Sheet:
            if (!item.picture.empty() && FAILED(loader.LoadTextureStrip(*item.sheet, item.picture))) return E_FAIL;
            group.strips.push_back(item.sheet);
            return loader.LoadAnimation(*item.anim, item.section, item.key, item.ini);
        case ResourceItem::Kind::Image:
            if (FAILED(loader.LoadTexture(*item.image, item.picture))) return E_FAIL;
            group.textures.push_back(item.image);
            return S_OK;
        case ResourceItem::Kind::Int:
            *item.intValue = IniReadInt(item.section, item.key, kDefaultInt, item.range, item.ini);
            return S_OK;
        case ResourceItem::Kind::Double:
            *item.doubleValue = IniReadDouble(item.section, item.key, kDefaultDouble, item.range, item.ini, kDoubleBuffer);
            return S_OK;
    }
    return E_FAIL;
}

// A load replaces what its group held: without a release in between, sheets would gain a second
// set of tiles and images would lose their textures without freeing them.
HRESULT Load(ResourceLoader& loader, const ResourceList& list, TextureGroup& group) {
    group.Release();
    for (const ResourceItem& item : list)
        if (FAILED(Read(loader, item, group))) return E_FAIL;
    return S_OK;
}

void ReadHint(const char* key, const char16_t* defaultText, std::array<char16_t, kHintSize>& hint) {
    hint.fill(u'\0');
    GetUnicodeProfileString("Hints", key, defaultText, hint.data(), kHintSize, kHintsFile);
}

}  // namespace

// The groups are released by the owner (the game world's release) while the device is there; the
// holder may outlive the device, so it frees only its lists.
GameResources::~GameResources() = default;

HRESULT GameResources::LoadCommon() {
    const HRESULT loaded = Load(renderer, CommonResources(g_WorldIndex), common);
    // Death pieces or a tombstone that never came down would never end the level.
    KeepFalling(g_HeroDeathFall, kHeroDeathFallDefault);
    KeepFalling(g_RIPFall, kRIPFallDefault);
    if (FAILED(loaded)) return E_FAIL;

    // The font's result is not tested; its page is released with the group whatever became of it.
    g_MessageFont.Load("Data\\Game\\Interface\\MessageFont.dds", "Data\\Game\\Interface\\Message.ufpt");
    common.textures.push_back(&g_MessageFont.page);

    static const char* const kExitKeys[] = {"Exit1", "Exit2", "Exit3", "Exit4", "Exit5"};
    for (size_t i = 0; i < g_HintExit.size(); ++i) ReadHint(kExitKeys[i], u"EXIT", g_HintExit[i]);
    ReadHint("Key", u"Key", g_HintKey);
    return S_OK;
}

HRESULT GameResources::LoadWorldObjects() { return Load(renderer, WorldObjectResources(g_WorldIndex), world); }

HRESULT GameResources::LoadBonuses() { return Load(renderer, BonusResources(g_WorldIndex), bonus); }

HRESULT GameResources::LoadMonsters(int type) {
    if (!IsMonsterType(type)) return S_OK;
    return Load(renderer, MonsterResources(type, g_WorldIndex), monsters[static_cast<size_t>(type)]);
}

void GameResources::ReleaseCommon() { common.Release(); }

void GameResources::ReleaseWorldObjects() { world.Release(); }

void GameResources::ReleaseBonuses() { bonus.Release(); }

void GameResources::ReleaseMonsters(int type) {
    if (IsMonsterType(type)) monsters[static_cast<size_t>(type)].Release();
}
