// The music of the menu and of play, over the game data's tracks (tracks 0, 1 and 2 belong to the
// worlds 0, 1 and 2): a random track loops in the menu; a level plays its world's track, then
// random other tracks one after another.
#include <memory>

#include "engine/Sound.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "platform/Random.h"
#include "ui/Menu.h"

int g_LastMusicTrack = 0;

namespace {

// A random track other than the last one (any track when there is only one).
int OtherTrack(int count) {
    int track = platform::Rand() % count;
    while (count > 1 && track == g_LastMusicTrack) track = platform::Rand() % count;
    return track;
}

}  // namespace

void Menu::PlayMusic(bool start) {
    const auto& tracks = gameData.MusicTracks;
    int count = static_cast<int>(tracks.size());
    if (count == 0) return;
    bool game = g_GameMode == 1;
    auto change = [&](int track, bool loop) {
        g_Music->ChangeMusic(tracks[track], loop);
        g_LastMusicTrack = track;
        // A track that does not open is not tried again until the next explicit change.
        musicFailed_ = !g_Music->IsPlaying();
    };
    if (!g_Music) {
        int track = game ? g_WorldIndex : platform::Rand() % count;
        if (track < 0 || track >= count) return;
        g_Music = std::make_unique<Sound>(tracks[track], 1, true);
        g_Music->Play(!game, 0, 10, true);
        g_LastMusicTrack = track;
        musicFailed_ = !g_Music->IsPlaying();
        return;
    }
    if (game) {
        if (start) {
            if (g_WorldIndex >= 0 && g_WorldIndex < count) change(g_WorldIndex, false);
        } else if (!g_Music->IsPlaying() && !musicFailed_ && !g_LevelLoad) {
            change(OtherTrack(count), false);
        }
    } else if (start && count >= 2) {
        change(OtherTrack(count), true);
    }
}
