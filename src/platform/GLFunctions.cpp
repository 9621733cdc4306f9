/*
 * Fills the table of OpenGL function pointers one by one through SDL and stops at the first that
 * comes back null, leaving the members after it as they were.
 */
#include "platform/GLFunctions.h"

#include <SDL2/SDL_video.h>

namespace platform {

bool GLFunctions::Load(const char*& missing) {
#define QM_GL_LOAD(type, name)                                              \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));       \
    if (name == nullptr) {                                                  \
        missing = "gl" #name;                                               \
        return false;                                                       \
    }
    QM_GL_FUNCTIONS(QM_GL_LOAD)
#undef QM_GL_LOAD
    return true;
}

}  // namespace platform
