// The program's entry, start-up, frame tick and window procedure.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Result.h"
#include "platform/Events.h"

// Runs the game from the working folder: 0 after a normal shut-down, 1 when the data are missing
// or start-up failed.
int WinMain();

void RunMessageLoop(platform::EventSource& events);
HRESULT InitApp();
void FrameMove();
void WndProc(platform::Message message, uint32_t wParam);

