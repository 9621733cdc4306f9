// The end of the program's use of the platform: the last call before it returns from main.
#pragma once

namespace platform {

// Closes the sound output (platform/Audio.h; sounds still held stay harmless) and every part of
// SDL still running.
void Shutdown();

}  // namespace platform
