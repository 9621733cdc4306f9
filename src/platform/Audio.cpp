#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;

uint32_t g_Session = 0;
uint32_t g_LastSession = 0;
// SDL's audio system stays up after an output failed to open: starting it is the slow part of a
// try, and without a device every sound made tries again.
bool g_AudioSystemUp = false;

}  // namespace

bool OpenAudio() {
    if (g_Session) return true;
    if (!g_AudioSystemUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        g_AudioSystemUp = true;
        Mix_Init(MIX_INIT_OGG);
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) return false;
    g_Session = ++g_LastSession;
    return true;
}

void ShutdownAudio() {
    if (g_Session) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        g_Session = 0;
    }
    if (g_AudioSystemUp) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_AudioSystemUp = false;
    }
}

uint32_t AudioSession() { return g_Session; }

bool IsOggData(const void* data, size_t size) {
    return data && size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

}  // namespace platform
