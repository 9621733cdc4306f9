// The camera that GameWorld::UpdateCamera moves: the top-left corner of the view in world pixels,
// where it is heading, and how far the hero stands from the middle of the view.
#pragma once

extern double g_CameraX;
extern double g_CameraY;
extern int g_CameraTargetX;
extern int g_CameraTargetY;
extern double g_HeroScreenOffsetX;
extern double g_HeroScreenOffsetY;
