// A flying message waiting for the letters on the screen to leave.
#pragma once

struct QueuedMessage {
    const char16_t* text = nullptr;  // zero-terminated; kept alive by the caller (the hint buffers)
    double x = 0.0;
    double y = 0.0;
};
