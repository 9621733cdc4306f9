/*
 * Draws a small picture of a level from its two cell layers, centred on a configured screen
 * position. Init loads the pictures of all three worlds, then derives the exit animations, the
 * used area and the tile variants from the layers. Render relies on those derived values: it draws
 * the tiles first and the objects over them. After the level layer changes, Prepare renews the
 * area and the variants, and CollectExits the exit animations.
 */
#include "game/level/LevelPreview.h"

#include <string>

#include "engine/AppWindow.h"
#include "engine/IniNumber.h"
#include "platform/IniFile.h"

namespace {

const char* const kIni = "data\\config\\menusurfaces.ini";
const char* const kCommon = "data\\menu\\previewworlds\\common\\";
const char* const kWorldFolders[3] = {"data\\menu\\previewworlds\\1\\", "data\\menu\\previewworlds\\2\\",
                                      "data\\menu\\previewworlds\\3\\"};

constexpr int kTileSide = 10;  // of each tile in a block or concrete strip

// The variant of a cell by its solid neighbours, indexed up x 8 + down x 4 + left x 2 + right.
constexpr int kVariantOfNeighbours[16] = {0, 2, 4, 9, 3, 6, 7, 13, 1, 5, 8, 11, 10, 12, 14, 15};

constexpr bool IsSolidCode(int code) { return code >= 1 && code <= 5; }
constexpr bool IsExitCode(int code) { return code == 9 || code == 10; }

}  // namespace

LevelPreview::~LevelPreview() { ReleaseTextures(); }

bool LevelPreview::Load(Texture& texture, const std::string& path, const Rect* source) {
    if (FAILED(LoadTexture(texture, path, source))) return false;
    // The list keeps the address, so the texture must stay in place until ReleaseTextures. A
    // failed load is not listed.
    textures.push_back(&texture);
    return true;
}

bool LevelPreview::LoadTiles(std::array<Texture, kVariants>& tiles, const std::string& path) {
    // Each tile is cut from the strip on its own; a strip too small for all of them would leave
    // tiles cut from outside the picture.
    Texture whole;
    if (FAILED(LoadTexture(whole, path))) return false;
    const bool fits = whole.width >= kTileSide * kVariants && whole.height >= kTileSide;
    // Freed before the size test, so that both outcomes leave nothing behind; the whole strip was
    // needed only for its measurements.
    ReleaseTexture(whole);
    if (!fits) {
        AppWindow::ShowErrorMessage("Can't load - " + path);
        return false;
    }
    for (int i = 0; i < kVariants; ++i) {
        const Rect source{kTileSide * i, 0, kTileSide * i + kTileSide, kTileSide};
        if (!Load(tiles[static_cast<size_t>(i)], path, &source)) return false;
    }
    return true;
}

HRESULT LevelPreview::Init() {
    // Equal to kTileSide, so neighbouring tiles meet without gaps or overlap.
    cellSize = 10;
    Xpos = IniReadInt("LevPos", "Xpos", 600, kScreenPositions, kIni);
    Ypos = IniReadInt("LevPos", "Ypos", 600, kScreenPositions, kIni);
    const std::string common = kCommon;
    if (!Load(bomb, common + "bomb.dds") || !Load(decoy, common + "fakehero.dds") || !Load(trap, common + "trap.dds"))
        return E_FAIL;
    if (FAILED(LoadTextureStrip(heroSheet, common + "hero.dds")) ||
        FAILED(LoadAnimation(heroAppear, "HEROAPPEAR", "Appear", kIni)) ||
        FAILED(LoadTextureStrip(exitSheet, common + "exit.dds")) ||
        FAILED(LoadAnimation(exitAnim, "EXITANIM", "Exit", kIni)))
        return E_FAIL;
    for (size_t w = 0; w < worlds.size(); ++w) {
        WorldImages& images = worlds[w];
        const std::string folder = kWorldFolders[w];
        if (!LoadTiles(images.blocks, folder + "block1.tga") || !LoadTiles(images.concrete, folder + "concrete.tga") ||
            !Load(images.ice, folder + "ice.tga") || !Load(images.ladder, folder + "ladder.tga") ||
            !Load(images.handBar, folder + "hbar.tga") || !Load(images.teleport, folder + "teleport.tga") ||
            !Load(images.key, folder + "key.dds"))
            return E_FAIL;
        for (size_t g = 0; g < images.gems.size(); ++g)
            if (!Load(images.gems[g], folder + "gem" + std::to_string(g + 1) + ".tga")) return E_FAIL;
    }
    // Must follow the loads, since each exit gets a copy of exitAnim.
    CollectExits();
    ComputeBounds();
    AutotileAll();
    return S_OK;
}

void LevelPreview::ReleaseTextures() {
    for (Texture* texture : textures) ReleaseTexture(*texture);
    textures.clear();
    // The two strips are not in the texture list and need their own release.
    ReleaseTextureStrip(heroSheet);
    ReleaseTextureStrip(exitSheet);
    exitAnims.clear();
}

// Goes row by row, the same order in which Render visits the cells, so the nth exit met there
// finds the nth record here. Each exit has its own record and so its own animation state.
void LevelPreview::CollectExits() {
    exitAnims.clear();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (IsExitCode(levelLayer[Index(c, r)])) exitAnims.push_back(exitAnim);
}

void LevelPreview::Prepare() {
    ComputeBounds();
    AutotileAll();
}

void LevelPreview::ComputeBounds() {
    // -1 marks an empty level layer, which Render tests before drawing.
    firstColumn = lastColumn = firstRow = lastRow = -1;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            if (levelLayer[Index(c, r)] == 0) continue;
            // Columns are the outer loop, so the first hit fixes firstColumn and the latest hit is
            // lastColumn; rows come in no such order and need comparing. The object layer does not
            // count towards the area.
            if (firstColumn < 0) firstColumn = c;
            lastColumn = c;
            if (firstRow < 0 || r < firstRow) firstRow = r;
            if (r > lastRow) lastRow = r;
        }
    }
}

void LevelPreview::AutotileCell(int column, int row) {
    auto solid = [this](int c, int r) { return IsSolidCode(levelLayer[Index(c, r)]); };
    const bool up = row > 0 && solid(column, row - 1);
    const bool down = row < kRows - 1 && solid(column, row + 1);
    // The sides wrap round: column 0 looks at the last column of its row and the last column at
    // column 0. Above the top row and below the bottom row counts as open.
    const bool left = solid(column > 0 ? column - 1 : kColumns - 1, row);
    const bool right = solid(column < kColumns - 1 ? column + 1 : 0, row);
    variants[Index(column, row)] = kVariantOfNeighbours[up * 8 + down * 4 + left * 2 + right];
}

// The position must lie inside the grid. The neighbours keep their variants, so AutotileAll has to
// run after edits that change which cells are solid.
void LevelPreview::SetCell(int column, int row, uint16_t code) {
    levelLayer[Index(column, row)] = code;
    AutotileCell(column, row);
}

void LevelPreview::AutotileAll() {
    // Writes every cell back with its own code: the layer stays the same and just the variants are
    // renewed.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) SetCell(c, r, levelLayer[Index(c, r)]);
}

// The world must be 0 to 2, as it indexes the pictures unchecked; Render tests it first.
void LevelPreview::DrawCellTiles(int column, int row, int px, int py, uint32_t colour) {
    const WorldImages& images = worlds[static_cast<size_t>(world)];
    const int index = Index(column, row);
    const int code = levelLayer[index];
    const int object = objectLayer[index];
    // Gems come from the object layer and show only where the level layer is empty: object 375
    // draws gems[2].
    if (code == 0 && object >= 373 && object <= 378) DrawSprite(images.gems[object - 373], px, py, false, false, colour);
    const size_t variant = static_cast<size_t>(variants[index]);
    switch (code) {
        // These three codes look the same in the preview.
        case 1:
        case 2:
        case 5:
            DrawSprite(images.blocks[variant], px, py, false, false, colour);
            break;
        case 3:
            DrawSprite(images.concrete[variant], px, py, false, false, colour);
            break;
        case 4:
            // The block goes first because the ice is laid over it.
            DrawSprite(images.blocks[variant], px, py, false, false, colour);
            DrawSprite(images.ice, px, py, false, false, colour);
            break;
        case 6:
            DrawSprite(images.ladder, px, py, false, false, colour);
            break;
        case 8:
            DrawSprite(images.handBar, px, py, false, false, colour);
            break;
        default:
            break;
    }
    if (code >= 12 && code <= 41) DrawSprite(images.teleport, px, py, false, false, colour);
}

// The exit counter belongs to Render and runs on across all cells of one pass.
void LevelPreview::DrawCellObjects(int column, int row, int px, int py, uint32_t colour, size_t& exit) {
    auto animate = [&](const TextureStrip& sheet, AnimDesc& anim) {
        DrawAnimation(sheet, &anim, px + 4, py + 4, g_InterfaceFrameTime, true, true, -1.0, false, true, true, colour);
    };
    auto item = [&](const Texture& image) { DrawSprite(image, px + 4, py, false, true, colour); };
    switch (levelLayer[Index(column, row)]) {
        case 9:
        case 10:
            // An exit the list does not know (the layer was written without CollectExits) is not
            // animated.
            if (exit < exitAnims.size()) animate(exitSheet, exitAnims[exit]);
            // Counted even when nothing was drawn, so the counter stays level with the exits met.
            ++exit;
            break;
        case 11:
            animate(heroSheet, heroAppear);
            break;
        case 268:
            // The key is the one object here whose picture depends on the world, hence the range
            // test; the others are shared by all worlds.
            if (world >= 0 && world <= 2) item(worlds[static_cast<size_t>(world)].key);
            break;
        case 269:
            item(trap);
            break;
        case 271:
            item(bomb);
            break;
        case 272:
            item(decoy);
            break;
        default:
            break;
    }
}

void LevelPreview::Render(int offsetX, int offsetY, int alpha) {
    // An empty level layer has no used area to draw.
    if (firstColumn < 0 || firstRow < 0) return;
    const uint32_t colour = ColourWithAlpha(0xFFFFFFFFu, alpha);
    // Centres the used area within the space of a full grid. Were the grid 25 columns wide, used
    // columns 4 to 9 would give (4 - 9 + 25) / 2 = 10, less 4 is 6 cells; column 4 then lands 10
    // cells from the left. The division drops a half cell.
    const int left = Xpos + offsetX + cellSize * ((firstColumn - lastColumn + kColumns) / 2 - firstColumn);
    const int top = Ypos + offsetY + cellSize * ((firstRow - lastRow + kRows) / 2 - firstRow);
    // Another world number skips the tiles, while the shared objects below are still drawn.
    if (world >= 0 && world <= 2) {
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstColumn; c <= lastColumn; ++c)
                DrawCellTiles(c, r, left + cellSize * c, top + cellSize * r, colour);
    }
    // Objects get a second pass because they are drawn 4 pixels off their cell's corner; in a
    // single pass the tile of a later cell could cover part of them.
    size_t exit = 0;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            DrawCellObjects(c, r, left + cellSize * c, top + cellSize * r, colour, exit);
}
