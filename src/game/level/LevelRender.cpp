// The level's three drawing layers, under and between the game objects.
#include "game/level/Level.h"

#include <cmath>

#include "engine/Timer.h"
#include "game/CellCodes.h"
#include "game/world/WorldCamera.h"

namespace {

// Every cell within one cell of the view, in reading order, with its top-left corner on the
// screen; the camera counts in whole pixels.
template <typename Draw>
void ForEachVisibleCell(Draw draw) {
    const int cameraX = static_cast<int>(g_CameraX);
    const int cameraY = static_cast<int>(g_CameraY);
    ForEachCell([&](int column, int row) {
        const int sx = column * kCellSize - cameraX;
        const int sy = row * kCellSize - cameraY;
        if (sx > -kCellSize && sx < g_ScreenWidth + kCellSize && sy > -kCellSize && sy < g_ScreenHeight + kCellSize)
            draw(column, row, sx, sy);
    });
}

// The far sky, the clouds, and the nearer layer over them, each moving slower than the level.
void DrawSky(Level& level) {
    level.renderer.DrawSprite(level.background1, -g_CameraX * 0.125, -g_CameraY / 6);
    for (int i = 0; i < kCloudLayers; ++i)
        level.RenderClouds(level.clouds[i], level.cloudStrips[i], g_FrameTime, true, true, g_CameraX * 0.25, g_CameraY);
    level.renderer.DrawSprite(level.background2, -g_CameraX * 0.25, -g_CameraY / 3);
}

// Ladders with a knob at each end, hand bars with a cap at each end.
void DrawClimbables(Level& level) {
    SpriteRenderer& renderer = level.renderer;
    ForEachVisibleCell([&](int column, int row, int sx, int sy) {
        const int code = g_Level[GridIndex(column, row)];
        if (code == cell::Ladder) {
            renderer.DrawSprite(level.ladder, sx, sy);
            if (GameObject::GetBlock(column, row - 1) != cell::Ladder) renderer.DrawSprite(level.ladderKnob, sx, sy - 20);
            if (GameObject::GetBlock(column, row + 1) != cell::Ladder) renderer.DrawSprite(level.ladderKnob, sx, sy + 18);
        } else if (code == cell::HandBar) {
            renderer.DrawSprite(level.handBar, sx, sy);
            if (GameObject::GetBlock(column - 1, row) != cell::HandBar)
                renderer.DrawSprite(level.handBarKnob, sx - 6, sy + 1);
            if (GameObject::GetBlock(column + 1, row) != cell::HandBar)
                renderer.DrawSprite(level.handBarKnob, sx + 30, sy + 1);
        }
    });
}

// The tiles a cell code is drawn with; null for codes that are no block.
const std::array<Texture, kTileVariants>* TilesOf(const Level& level, int code) {
    switch (code) {
        case cell::Brick:
        case cell::Ice:
        case cell::FalseBrick: return &level.blockTiles;
        case cell::Brick2: return &level.block2Tiles;
        case cell::Concrete: return &level.concreteTiles;
        default: return nullptr;
    }
}

void DrawBlocks(Level& level) {
    ForEachVisibleCell([&](int column, int row, int sx, int sy) {
        const auto* tiles = TilesOf(level, g_Level[GridIndex(column, row)]);
        if (tiles) level.renderer.DrawSprite((*tiles)[level.TileVariant(column, row)], sx, sy);
    });
}

// Each glint waits, then plays once through and waits again.
void DrawGlints(Level& level) {
    const double cameraX = std::trunc(g_CameraX);
    const double cameraY = std::trunc(g_CameraY);
    for (IceGlint& glint : level.glints) {
        if (glint.picture != 0 && glint.picture != 1) continue;
        const TextureStrip& strip = level.iceStrips[glint.picture];
        const double x = glint.x - cameraX;
        const double y = glint.y - cameraY;
        glint.timer -= g_FrameTime;
        if (glint.timer > 0.0) {
            level.renderer.DrawAnimation(strip, &glint.anim, x, y, 0.0, true, false, -1.0, false, true);
            continue;
        }
        glint.timer = 0.0;
        level.renderer.DrawAnimation(strip, &glint.anim, x, y, g_FrameTime, true, false, -1.0, false, true);
        if (glint.anim.Frame == glint.anim.NumFrames) {
            glint.anim.Frame = 0.0;
            glint.timer = GameObject::RandomRange(180, 600, 1);
        }
    }
}

// The brick of each hole, sunk by the hole's depth and cut off at the cell's bottom line: gone
// once the hole is dug through. Holes are drawn only so.
void DrawHoles(Level& level) {
    const int cameraX = static_cast<int>(g_CameraX);
    const int cameraY = static_cast<int>(g_CameraY);
    for (const HoleRecord& hole : g_Holes) {
        if (!InsideGrid(hole.column, hole.row)) continue;
        const auto* tiles = hole.oldCode == cell::Brick    ? &level.blockTiles
                            : hole.oldCode == cell::Brick2 ? &level.block2Tiles
                                                           : nullptr;
        if (!tiles) continue;
        const int depth = static_cast<int>(hole.depth);
        const Rect source{0, depth, kCellSize, kCellSize};
        level.renderer.DrawSprite((*tiles)[level.TileVariant(hole.column, hole.row)], hole.column * kCellSize - cameraX,
                                  hole.row * kCellSize + depth - cameraY, false, false, 0xFFFFFFFFu, nullptr, &source);
    }
}

}  // namespace

void Level::RenderLayer(int layer) {
    // The level shakes with the tombstone's landing.
    renderer.BeginShake(0);
    switch (layer) {
        case 0: DrawSky(*this); break;
        case 1: DrawClimbables(*this); break;
        case 2:
            DrawBlocks(*this);
            DrawGlints(*this);
            DrawHoles(*this);
            break;
        default: break;
    }
    renderer.EndShake();
}
