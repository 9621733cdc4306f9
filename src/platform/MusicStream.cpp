/*
 * Plays Ogg tracks through SDL_mixer's single music channel. g_CurrentStream names the stream that
 * last took the channel, and each stream remembers the audio session it was made in. Both are
 * compared before a stream reports or changes playback, so one that lost the channel cannot
 * disturb its successor.
 */
#include "platform/MusicStream.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Audio.h"

namespace platform {

namespace {

// The stream that last started the music; the mixer plays one at a time.
const MusicStream* g_CurrentStream = nullptr;

}  // namespace

MusicStream::MusicStream(std::vector<uint8_t> image) : image_(std::move(image)), session_(AudioSession()) {}

std::unique_ptr<MusicStream> MusicStream::FromMemory(std::vector<uint8_t> image) {
    if (!AudioSession() || !IsOggData(image.data(), image.size()) || image.size() > INT32_MAX) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream(std::move(image)));
    // The source reads straight from image_, so the bytes are moved into the stream first and must
    // stay unchanged while music_ exists.
    SDL_RWops* source = SDL_RWFromConstMem(stream->image_.data(), static_cast<int>(stream->image_.size()));
    stream->music_ = Mix_LoadMUS_RW(source, 1);
    if (!stream->music_) return nullptr;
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

// The mixer counts paused music as playing, hence true for a paused stream too.
bool MusicStream::IsPlaying() const { return IsCurrent() && Mix_PlayingMusic(); }

bool MusicStream::IsPaused() const { return IsPlaying() && Mix_PausedMusic(); }

double MusicStream::Position() const {
    if (!IsPlaying()) return stoppedAt_;
    return std::max(0.0, Mix_GetMusicPosition(music_));
}

void MusicStream::Start(bool loop, double position) {
    g_CurrentStream = this;
    loop_ = loop;
    // Lets a track that runs to its end start from 0 next time. Play's stoppedAt_ arrives by
    // value, so position survives this.
    stoppedAt_ = 0;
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
        // The mixer takes the loop count only at a start, so the track is started anew and moved
        // to its old position.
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
    // Read before the halt: afterwards IsPlaying is false and Position would return the old
    // stoppedAt_.
    stoppedAt_ = Position();
    Mix_HaltMusic();
}

void MusicStream::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    if (IsCurrent()) Mix_VolumeMusic(volume_ * MIX_MAX_VOLUME / 100);
}

}  // namespace platform
