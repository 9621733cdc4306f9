#include "ui/MenuMusic.h"

#include <memory>

#include "data/GameData.h"
#include "engine/Sound.h"
#include "game/GameState.h"
#include "platform/Random.h"

int g_LastMusicTrack = 0;

namespace {

// A random track other than the last one (any track when there is only one).
int OtherTrack(int count) {
    int track = platform::Rand() % count;
    while (count > 1 && track == g_LastMusicTrack) track = platform::Rand() % count;
    return track;
}

void Change(const GameData& data, int track, bool loop) {
    g_Music->ChangeMusic(data.MusicTracks[track], loop);
    g_LastMusicTrack = track;
}

}  // namespace

void PlayMusic(const GameData& data, bool start) {
    int count = static_cast<int>(data.MusicTracks.size());
    if (count == 0) return;
    bool game = g_GameMode == 1;
    if (!g_Music) {
        int track = game ? g_WorldIndex : platform::Rand() % count;
        if (track < 0 || track >= count) return;
        g_Music = std::make_unique<Sound>(data.MusicTracks[track], 1, true);
        g_Music->Play(!game, 0, 10, true);
        g_LastMusicTrack = track;
        return;
    }
    if (game) {
        if (start) {
            if (g_WorldIndex >= 0 && g_WorldIndex < count) Change(data, g_WorldIndex, false);
        } else if (!g_Music->IsPlaying()) {
            Change(data, OtherTrack(count), false);
        }
    } else if (start && count >= 2) {
        Change(data, OtherTrack(count), true);
    }
}
