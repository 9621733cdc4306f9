/*
 * Plays Ogg music through SDL_mixer's single music channel, with a file-wide pointer marking the
 * stream that last started it. Both factories check the signature before the mixer gets the
 * source. Play picks a starting position and hands it to Start, and Stop saves the position for a
 * later Play. Once the audio session differs from the one noted at construction, a stream no
 * longer plays or reports itself playing.
 */
#include "platform/MusicStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "platform/Audio.h"
#include "platform/Files.h"

namespace platform {

namespace {

// The stream that last started the music; the mixer plays one at a time.
const MusicStream* g_CurrentStream = nullptr;

// The music of the Ogg data the source reads from its start, or null. The mixer closes the
// source with the music; when there is none, it is closed here at once.
Mix_Music* LoadOgg(SDL_RWops* source) {
    if (!source) return nullptr;
    uint8_t signature[4];
    // The check consumes four bytes, so the source is rewound for the mixer to read the data from
    // its start.
    if (SDL_RWread(source, signature, 1, sizeof signature) != sizeof signature ||
        !IsOggData(signature, sizeof signature) || SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(source);
        return nullptr;
    }
    return Mix_LoadMUS_RW(source, 1);
}

}  // namespace

MusicStream::MusicStream(std::vector<uint8_t> image) : image_(std::move(image)), session_(AudioSession()) {}

std::unique_ptr<MusicStream> MusicStream::FromMemory(std::vector<uint8_t> image) {
    if (!AudioSession() || image.size() > INT32_MAX) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream(std::move(image)));
    // SDL reads this memory in place, so the image must already sit in the stream and must not be
    // resized while the music exists.
    stream->music_ =
        LoadOgg(SDL_RWFromConstMem(stream->image_.data(), static_cast<int>(stream->image_.size())));
    if (!stream->music_) return nullptr;
    return stream;
}

std::unique_ptr<MusicStream> MusicStream::FromFile(const std::string& path) {
    if (!AudioSession()) return nullptr;
    std::FILE* file = OpenFileToRead(path);
    if (!file) return nullptr;
    // SDL_TRUE makes the source close the file, so fclose is needed only when no source was made.
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        std::fclose(file);
        return nullptr;
    }
    Mix_Music* music = LoadOgg(source);
    if (!music) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream({}));
    stream->music_ = music;
    return stream;
}

MusicStream::~MusicStream() {
    if (g_CurrentStream == this) {
        if (session_ == AudioSession()) Mix_HaltMusic();
        g_CurrentStream = nullptr;
    }
    if (music_) Mix_FreeMusic(music_);  // before the image it reads from goes
}

bool MusicStream::IsCurrent() const { return session_ == AudioSession() && g_CurrentStream == this; }

bool MusicStream::IsPlaying() const { return IsCurrent() && Mix_PlayingMusic(); }

bool MusicStream::IsPaused() const { return IsPlaying() && Mix_PausedMusic(); }

// When not playing this is the position saved by Stop, or 0 after a track ran out, because Start
// cleared it.
double MusicStream::Position() const {
    if (!IsPlaying()) return stoppedAt_;
    return std::max(0.0, Mix_GetMusicPosition(music_));
}

void MusicStream::Start(bool loop, double position) {
    g_CurrentStream = this;
    loop_ = loop;
    stoppedAt_ = 0;
    // The 0..100 volume becomes the mixer's 0..128: 50 gives 64.
    Mix_VolumeMusic(volume_ * MIX_MAX_VOLUME / 100);
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) return;
    Mix_ResumeMusic();
    if (position > 0) Mix_SetMusicPosition(position);
}

void MusicStream::Play(bool loop, bool restart) {
    if (session_ != AudioSession()) return;
    if (restart) {
        Start(loop, 0);
    } else if (!IsPlaying()) {
        Start(loop, stoppedAt_);
    } else if (loop != loop_) {
        // The mixer takes the loop count only when music starts, so a new flag means starting
        // again at the current position.
        Start(loop, Position());
    } else {
        Mix_VolumeMusic(volume_ * MIX_MAX_VOLUME / 100);
        Mix_ResumeMusic();
    }
}

void MusicStream::Pause() {
    if (IsPlaying()) Mix_PauseMusic();
}

void MusicStream::Stop() {
    if (!IsPlaying()) return;
    // Read before halting, since afterwards Position would return the old stoppedAt_.
    stoppedAt_ = Position();
    Mix_HaltMusic();
}

void MusicStream::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    if (IsCurrent()) Mix_VolumeMusic(volume_ * MIX_MAX_VOLUME / 100);
}

}  // namespace platform
