/*
 * Owns the current video system, making the OpenGL one on first use.
 */
#include "platform/Graphics.h"

namespace platform {

namespace {

std::unique_ptr<VideoSystem>& CurrentVideo() {
    static std::unique_ptr<VideoSystem> video;
    return video;
}

}  // namespace

VideoSystem& Video() {
    std::unique_ptr<VideoSystem>& video = CurrentVideo();
    if (!video) video = MakeOpenGLVideoSystem();
    return *video;
}

// Destroys the system before it, so references from Video() end here; null brings OpenGL back at
// the next use.
void SetVideoSystem(std::unique_ptr<VideoSystem> video) { CurrentVideo() = std::move(video); }

}  // namespace platform
