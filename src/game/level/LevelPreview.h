// A whole level drawn in miniature: every cell of the 40 x 30 grid a 10-pixel square from small
// pictures of its own (one set per world), with animated exits and hero start. It keeps its own
// copies of the level and object layers, so its owner decides what it shows: the owner loads it
// once, then for every new level writes the world and both layers, calls CollectExits and
// Prepare, and calls Render every frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/SpriteRenderer.h"

class LevelPreview : public SpriteRenderer {
public:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 30;
    static constexpr int kVariants = 16;  // autotile variants of a block or concrete cell
    // Index of a cell in the layers and variants.
    static constexpr int Index(int column, int row) { return column * kRows + row; }

    LevelPreview() = default;
    ~LevelPreview();
    LevelPreview(const LevelPreview&) = delete;
    LevelPreview& operator=(const LevelPreview&) = delete;

    // Loads the frame position, every picture, both sheets and their descriptions; E_FAIL at the
    // first that fails (its loader has said so), leaving the rest unloaded and the grids as they
    // were. On success the exits, bounds and variants are made from the layers.
    HRESULT Init();
    // Frees every picture and sheet and empties the exit animations; harmless twice.
    void ReleaseTextures();
    // One copy of the exit description per exit cell of the level layer, row by row.
    void CollectExits();
    // ComputeBounds, then AutotileAll.
    void Prepare();
    // The used columns and rows of the level layer (any non-zero code); all -1 when it is empty.
    void ComputeBounds();
    // Every cell's variant from its neighbours, row by row.
    void AutotileAll();
    // The cell's variant by which of its four neighbours hold codes 1 to 5; column 0 and 39 of
    // a row are neighbours, the top and bottom rows have nothing beyond them.
    void AutotileCell(int column, int row);
    // Writes the code into the level layer and sets the cell's variant.
    void SetCell(int column, int row, uint16_t code);
    // Draws the used area centred in a 40 x 30 cell frame at (Xpos + offsetX, Ypos + offsetY)
    // with the alpha; the exits and the hero start advance on interface time.
    void Render(int offsetX, int offsetY, int alpha);

    // The pictures of one world.
    struct WorldImages {
        std::array<Texture, kVariants> blocks;
        std::array<Texture, kVariants> concrete;
        Texture ladder;
        Texture handBar;
        std::array<Texture, 6> gems;  // kinds 1 to 6
        Texture ice;
        Texture teleport;
        Texture key;
    };

    int cellSize = 0;
    int firstColumn = -1;
    int lastColumn = -1;
    int firstRow = -1;
    int lastRow = -1;
    int world = 0;  // 0 to 2; another value draws no tiles and no key
    std::vector<Texture*> textures;  // every picture Init loaded
    std::array<WorldImages, 3> worlds;
    Texture bomb;
    Texture decoy;
    Texture trap;
    TextureStrip exitSheet;
    TextureStrip heroSheet;
    AnimDesc heroAppear;
    AnimDesc exitAnim;
    std::vector<AnimDesc> exitAnims;  // one per exit cell, in row-major order
    int Xpos = 600;
    int Ypos = 600;
    std::array<int, kColumns * kRows> variants{};
    std::array<uint16_t, kColumns * kRows> levelLayer{};
    std::array<uint16_t, kColumns * kRows> objectLayer{};

private:
    bool Load(Texture& texture, const std::string& path, const Rect* source = nullptr);
    // The 16 tiles of a 160 x 10 strip; a narrower or lower picture is refused.
    bool LoadTiles(std::array<Texture, kVariants>& tiles, const std::string& path);
    void DrawCellTiles(int column, int row, int px, int py, uint32_t colour);
    void DrawCellObjects(int column, int row, int px, int py, uint32_t colour, size_t& exit);
};
