// The current sub-step of the game update (GameWorld::Update cuts each frame's game time into
// steps of at most 1.0), and whether objects draw (1) or only advance their animations (0).
#pragma once

extern double g_StepTime;
extern int g_DrawPass;
