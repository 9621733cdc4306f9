// Music streams, the input as a music track's file, opened as the game opens its music, played,
// paused, played on and stopped.
//
// Oracles: only Ogg data opens; whatever the data, nothing is said; the position is a time.
#include <cmath>

#include "FuzzHarness.h"
#include "engine/Sound.h"
#include "platform/Audio.h"

void fuzz::SetUp() { QM_FUZZ_CHECK(platform::OpenAudio(), "the sound output opens (SDL_AUDIODRIVER=dummy)"); }

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    WriteFile("Data/Music/fuzz.ogg", bytes);
    {
        Sound music("data\\music\\fuzz.ogg", 1, true);
        QM_FUZZ_CHECK(!music.loaded || platform::IsOggData(bytes.data(), bytes.size()), "only Ogg data opens");
        QM_FUZZ_CHECK(music.loaded == (g_MusicStream != nullptr), "the music stream is the one opened");
        music.Play(true, 0, 10, true);
        music.Pause();
        music.Play(false, 0, 10, false);
        if (g_MusicStream) {
            const double position = g_MusicStream->Position();
            QM_FUZZ_CHECK(std::isfinite(position) && position >= 0.0, "the position is a time");
        }
        music.Stop();
    }
    g_MusicStream.reset();
    QM_FUZZ_CHECK(TakeMessages().empty(), "music says nothing");
}
