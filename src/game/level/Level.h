// The level itself: its pictures, drawn in three layers under and between the game objects (the
// sky with its clouds; ladders and hand bars; blocks, ice glints and the bricks of open holes),
// and the set-up of every level start (the used area with its concrete ring, bonus points, free
// cells, glints, the joined shape of every block and a sky that has already drifted a while).
//
// Written over Level.cpp (loading and the level set-up), LevelClouds.cpp and LevelRender.cpp.
#pragma once

#include <array>
#include <vector>

#include "engine/Particle.h"
#include "game/GameObject.h"
#include "game/LevelGrids.h"
#include "game/resources/TextureGroup.h"

// A glint that plays now and then over an ice cell.
struct IceGlint {
    double x = 0.0;  // top-left corner in world pixels
    double y = 0.0;
    double timer = 0.0;  // until it plays again
    int picture = 0;     // 0 "Ice1", 1 "Ice2"
    AnimDesc anim;
};

constexpr int kTileVariants = 16;
constexpr int kCloudLayers = 3;

// Worlds 0 and 1 have a sky with clouds.
constexpr bool WorldHasClouds(int world) { return world == 0 || world == 1; }

class Level : public GameObject {
public:
    Level();
    ~Level() override;

    // Loads the current world's pictures and the "Level.ini" values, then runs InitLevel. A load
    // that fails (its message shown) skips the loads after it and gives E_FAIL; InitLevel still
    // runs, so the level plays with what was loaded.
    int Init() override;
    // The clouds, in worlds 0 and 1.
    void Update() override;
    // The level is drawn only by layers.
    void Render() override {}

    // The set-up of a level start, a level step and a restart, on the freshly copied grids.
    void InitLevel();
    // 0 background and clouds, 1 ladders and hand bars, 2 blocks, glints and holes.
    void RenderLayer(int layer);
    // Frees every loaded picture; the records stay.
    void ReleaseTextures();

    // The used area, widened to at least 20 x 15 cells, and the concrete ring round it.
    static void ComputeBounds();
    // The joined shape (0 to 15) of the cell from its four neighbours.
    static int AutotileCell(int column, int row);
    void AutotileAll();
    void SetCell(int column, int row, int code);
    int TileVariant(int column, int row) const { return tileVariants[GridIndex(column, row)]; }

    void SpawnClouds(double dt);
    void UpdateClouds(double dt);
    void RenderClouds(std::vector<Particle>& list, const TextureStrip& strip, double dt, bool draw, bool bilinear,
                      double xOffset, double yOffset);

    TextureGroup loaded;
    Texture background1;
    Texture background2;
    std::array<Texture, kTileVariants> blockTiles;
    std::array<Texture, kTileVariants> block2Tiles;
    std::array<Texture, kTileVariants> concreteTiles;
    Texture ladder;
    Texture ladderKnob;
    Texture handBar;
    Texture handBarKnob;
    std::array<TextureStrip, 2> iceStrips;  // "Ice1", "Ice2"
    AnimDesc iceAnim;
    std::vector<IceGlint> glints;
    std::array<std::vector<Particle>, kCloudLayers> clouds;  // one list per cloud picture
    std::array<TextureStrip, kCloudLayers> cloudStrips;
    AnimDesc cloudAnim;
    std::array<double, kCloudLayers> cloudTimers{};
    std::array<int, kCloudLayers> cloudAlphas{};
    std::array<int, kGridCells> tileVariants{};
};

extern Level g_LevelObject;
