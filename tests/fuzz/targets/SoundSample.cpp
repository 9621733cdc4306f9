// Sound samples, the input as a sound effect's file, loaded as the sound bank loads its entries
// and played.
//
// Oracles: only Ogg data loads; whatever the data, nothing is said (a sound that does not load is
// as silent as a missing file).
#include "FuzzHarness.h"
#include "engine/Sound.h"
#include "platform/Audio.h"

void fuzz::SetUp() { QM_FUZZ_CHECK(platform::OpenAudio(), "the sound output opens (SDL_AUDIODRIVER=dummy)"); }

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    WriteFile("Data/Sounds/Game/fuzz.ogg", bytes);
    {
        Sound sound("data\\sounds\\game\\fuzz.ogg", 4, false);
        QM_FUZZ_CHECK(!sound.loaded || platform::IsOggData(bytes.data(), bytes.size()), "only Ogg data loads");
        sound.Play(false, 0, 10, true);
        sound.Play(true, -500, 3, false);
        Sound::PauseAll();
        Sound::ResumeAll();
        sound.Stop();
    }
    QM_FUZZ_CHECK(TakeMessages().empty(), "a sound says nothing");
    QM_FUZZ_CHECK(g_SoundSamples.empty(), "a sound that goes takes its sample with it");
}
