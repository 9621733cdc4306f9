#include "game/level/Level.h"

#include <algorithm>
#include <string>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "game/world/GameWorld.h"
#include "platform/IniFile.h"
#include "platform/Random.h"

Level g_LevelObject;

namespace {

const std::string kLevelIni = "Data\\Config\\Level.ini";
const std::string kLevelSection = "LEVEL";
const std::string kCommonFolder = "Data\\Game\\Worlds\\Common\\";
constexpr int kDefaultCloudsAlpha = 3;

// The used area is at least this many cells wide and high.
constexpr int kMinBoundsColumns = 20;
constexpr int kMinBoundsRows = 15;

constexpr int kSkyWarmUpPasses = 1000;
constexpr double kSkyWarmUpStep = 3.0;

// The folder of the world's pictures; empty for a world outside 0 to 2, which has none.
std::string WorldFolder(int world) {
    if (world < 0 || world > 2) return {};
    return "Data\\Game\\Worlds\\" + std::to_string(world + 1) + "\\";
}

// The level's loads, in order, into their records; every picture loaded is listed in the group.
// Each answers false when its load failed (the loader has shown the message).
class LevelLoads {
public:
    LevelLoads(ResourceLoader& loader, TextureGroup& group) : m_Loader(loader), m_Group(group) {}

    bool Picture(Texture& texture, const std::string& path, const Rect* source = nullptr) {
        if (FAILED(m_Loader.LoadTexture(texture, path, source))) return false;
        m_Group.textures.push_back(&texture);
        return true;
    }
    // The 40 x 40 tiles side by side in one picture.
    bool Tiles(std::array<Texture, kTileVariants>& tiles, const std::string& path) {
        for (int i = 0; i < kTileVariants; ++i) {
            const Rect cut{i * kCellSize, 0, i * kCellSize + kCellSize, kCellSize};
            if (!Picture(tiles[i], path, &cut)) return false;
        }
        return true;
    }
    bool Strip(TextureStrip& strip, const std::string& path) {
        if (FAILED(m_Loader.LoadTextureStrip(strip, path))) return false;
        m_Group.strips.push_back(&strip);
        return true;
    }
    bool Animation(AnimDesc& anim, const std::string& prefix) {
        return !FAILED(m_Loader.LoadAnimation(anim, kLevelSection, prefix, kLevelIni));
    }

private:
    ResourceLoader& m_Loader;
    TextureGroup& m_Group;
};

// Every picture and description of the level; false at the first that fails to load.
bool LoadLevel(Level& level) {
    LevelLoads load(level.renderer, level.loaded);
    if (!load.Strip(level.iceStrips[0], kCommonFolder + "Ice1.dds") || !load.Animation(level.iceAnim, "Ice") ||
        !load.Strip(level.iceStrips[1], kCommonFolder + "Ice2.dds"))
        return false;

    const std::string world = WorldFolder(g_WorldIndex);
    if (world.empty()) return true;
    const std::string blocks = world + "Blocks\\";
    const Rect firstCell{0, 0, kCellSize, kCellSize};
    if (!load.Picture(level.background1, world + "BackGround\\BackGround1.dds") ||
        !load.Picture(level.background2, world + "BackGround\\BackGround2.dds") ||
        !load.Tiles(level.blockTiles, blocks + "Block.tga") || !load.Tiles(level.block2Tiles, blocks + "Block2.tga") ||
        !load.Tiles(level.concreteTiles, blocks + "Concrete.tga") ||
        !load.Picture(level.ladder, blocks + "Ladder.tga", &firstCell) ||
        !load.Picture(level.ladderKnob, blocks + "Ladder_Knob.tga") ||
        !load.Picture(level.handBar, blocks + "HBar.tga", &firstCell) ||
        !load.Picture(level.handBarKnob, blocks + "HBar_Knob.dds"))
        return false;

    if (!WorldHasClouds(g_WorldIndex)) return true;
    for (int i = 0; i < kCloudLayers; ++i) {
        const std::string picture = world + "BackGround\\Cloud" + std::to_string(i + 1) + ".dds";
        if (!load.Strip(level.cloudStrips[i], picture) || !load.Animation(level.cloudAnim, "Cloud")) return false;
    }
    for (int i = 0; i < kCloudLayers; ++i)
        level.cloudAlphas[i] =
            platform::IniGetInt(kLevelSection, "CloudsAlpha" + std::to_string(i + 1), kDefaultCloudsAlpha, kLevelIni);
    return true;
}

// Widens the span lo..hi of 0..count-1 to at least `span`, a step down then a step up at a time.
void Widen(int& lo, int& hi, int span, int count) {
    while (hi - lo < span - 1) {
        if (lo > 0) --lo;
        if (hi - lo >= span - 1) break;
        if (hi < count - 1) ++hi;
    }
}

void PutRing(int column, int row) {
    PutCell(g_Level, column, row, cell::Concrete);
    PutCell(g_LevelBase, column, row, cell::Concrete);
}

bool InsideBounds(int column, int row) {
    return column >= g_BoundsMinCol && column <= g_BoundsMaxCol && row >= g_BoundsMinRow && row <= g_BoundsMaxRow;
}

}  // namespace

Level::Level() {
    g_LevelFinished = 0;
    g_LastLevel = 0;
}

// No release here: a Level that lives to static destruction outlives the device, so its owner
// releases the textures before the device goes.
Level::~Level() = default;

int Level::Init() {
    // Init again without a release starts from empty records: no tiles doubled, nothing kept.
    ReleaseTextures();
    platform::SRandFromClock();
    const bool complete = LoadLevel(*this);
    // Also after a failed load, so that the level still starts clean (its gem count above all).
    InitLevel();
    return complete ? 0 : E_FAIL;
}

void Level::InitLevel() {
    GameTime = 0.0;
    ++g_LevelsSinceLife;
    g_GemPulse = 1.0;
    g_GemsLeft = 0;
    g_GemTaken = false;
    g_MonsterIdCounter = 0;
    g_CurrentItem = 0;

    cloudTimers.fill(0.0);
    for (std::vector<Particle>& list : clouds) list.clear();

    ComputeBounds();

    g_BonusPoints.clear();
    ForEachCell([](int column, int row) {
        uint16_t& code = g_Level[GridIndex(column, row)];
        if (code != cell::BonusPoint) return;
        g_BonusPoints.push_back({column, row});
        code = cell::Empty;
    });

    g_FreeCells.clear();
    glints.clear();
    ForEachCell([this](int column, int row) {
        g_HoleDepth[GridIndex(column, row)] = 0;
        if (g_Level[GridIndex(column, row)] == cell::Ice) {
            IceGlint glint;
            glint.x = column * kCellSize - 10;
            glint.y = row * kCellSize - 12;
            glint.timer = RandomRange(180, 600, 1);
            glint.picture = platform::Rand() % 2;
            glint.anim = iceAnim;
            glints.push_back(glint);
        }
        if (row > 1 && GetBlock(column, row) == cell::Empty && InsideBounds(column, row))
            g_FreeCells.push_back({column, row});
    });

    AutotileAll();

    // A sky that has drifted a while before play starts, on its own clock: the frame time is
    // left as the frame tick's timer set it.
    if (WorldHasClouds(g_WorldIndex)) {
        for (int pass = 0; pass < kSkyWarmUpPasses; ++pass) {
            SpawnClouds(kSkyWarmUpStep);
            UpdateClouds(kSkyWarmUpStep);
        }
    }
}

void Level::ReleaseTextures() { loaded.Release(); }

void Level::ComputeBounds() {
    int minCol = kGridColumns, maxCol = -1, minRow = kGridRows, maxRow = -1;
    ForEachCell([&](int column, int row) {
        if (g_Level[GridIndex(column, row)] == cell::Empty) return;
        minCol = std::min(minCol, column);
        maxCol = std::max(maxCol, column);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
    });
    if (maxCol < 0) {  // nothing in the level: the top-left corner of the least area
        minCol = minRow = 0;
        maxCol = kMinBoundsColumns - 1;
        maxRow = kMinBoundsRows - 1;
    }
    Widen(minCol, maxCol, kMinBoundsColumns, kGridColumns);
    Widen(minRow, maxRow, kMinBoundsRows, kGridRows);
    g_BoundsMinCol = minCol;
    g_BoundsMaxCol = maxCol;
    g_BoundsMinRow = minRow;
    g_BoundsMaxRow = maxRow;

    // The concrete ring round the used area where it does not reach the edge, without corners.
    for (int row = minRow; row <= maxRow; ++row) {
        if (minCol > 0) PutRing(minCol - 1, row);
        if (maxCol < kGridColumns - 1) PutRing(maxCol + 1, row);
    }
    for (int column = minCol; column <= maxCol; ++column) {
        if (minRow > 0) PutRing(column, minRow - 1);
        if (maxRow < kGridRows - 1) PutRing(column, maxRow + 1);
    }
}

int Level::AutotileCell(int column, int row) {
    // Bricks, concrete, ice and false bricks join their neighbours of the same set.
    auto joined = [](int c, int r) {
        const int code = g_Level[GridIndex(c, r)];
        return code >= cell::Brick && code <= cell::FalseBrick;
    };
    const bool up = row > 0 && joined(column, row - 1);
    const bool down = row < kGridRows - 1 && joined(column, row + 1);
    // The level looks joined to the outside at its left and right edges, not at the top and bottom.
    const bool left = column == 0 || joined(column - 1, row);
    const bool right = column == kGridColumns - 1 || joined(column + 1, row);
    // The tile of each set of joined sides, indexed by up + 2 down + 4 left + 8 right.
    static constexpr int kVariants[kTileVariants] = {0, 1, 3, 10, 4, 8, 7, 14, 2, 5, 6, 12, 9, 11, 13, 15};
    return kVariants[int{up} | int{down} << 1 | int{left} << 2 | int{right} << 3];
}

void Level::AutotileAll() {
    ForEachCell([this](int column, int row) { SetCell(column, row, g_Level[GridIndex(column, row)]); });
}

void Level::SetCell(int column, int row, int code) {
    if (!InsideGrid(column, row)) return;
    g_Level[GridIndex(column, row)] = static_cast<uint16_t>(code);
    tileVariants[GridIndex(column, row)] = AutotileCell(column, row);
    const int neighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& [dc, dr] : neighbours) {
        if (InsideGrid(column + dc, row + dr))
            tileVariants[GridIndex(column + dc, row + dr)] = AutotileCell(column + dc, row + dr);
    }
}
