// Music: a track decoded as it plays, from memory or from a file. One track sounds at a time:
// playing a stream takes the music over from any other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The mixer's music object, as the mixer declares it.
typedef struct _Mix_Music Mix_Music;

namespace platform {

class MusicStream {
public:
    // Ogg Vorbis data (see IsOggData), which the stream keeps and plays from. Null when the
    // output is not open or the data is not Ogg or cannot be decoded.
    static std::unique_ptr<MusicStream> FromMemory(std::vector<uint8_t> image);
    // The same, read from the file (a game path) as it plays; a regular file only.
    static std::unique_ptr<MusicStream> FromFile(const std::string& path);

    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    // Plays looping or once. With restart, from the beginning; otherwise from where it stands:
    // a paused stream resumes, a stopped one goes on from where it was stopped, one that came to
    // its end starts again. A change of the loop flag keeps the position.
    void Play(bool loop, bool restart);
    void Pause();
    void Stop();

    // 0..100, clamped; heard at once while this stream is the one playing.
    void SetVolume(int volume);

    // Playing or paused: false before the first Play, after Stop, once a track played once has
    // come to its end, and when another stream took the music over.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Seconds from the start of the track, as far as the decoder has read (after a start or a
    // seek it tells 0 until it has read on).
    double Position() const;

private:
    explicit MusicStream(std::vector<uint8_t> image);
    bool IsCurrent() const;
    void Start(bool loop, double position);

    std::vector<uint8_t> image_;  // what a stream from memory reads
    Mix_Music* music_ = nullptr;
    uint32_t session_;
    bool loop_ = false;
    int volume_ = 100;
    double stoppedAt_ = 0;
};

}  // namespace platform
