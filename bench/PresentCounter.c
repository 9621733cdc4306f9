/* Counts the game's presents from outside it: preloaded into the game, this stands in for SDL's
 * buffer swap, counts each call in a 64-bit word of the file named by QM_PRESENT_COUNT_FILE (shared
 * with the measuring script, which reads it while the game runs) and hands the call on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef void (*SwapWindow)(void* window);

static volatile uint64_t* Counter(void) {
    static volatile uint64_t* counter;
    static int opened;
    if (!opened) {
        opened = 1;
        const char* path = getenv("QM_PRESENT_COUNT_FILE");
        int fd = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
        if (fd >= 0 && ftruncate(fd, sizeof(uint64_t)) == 0) {
            void* word = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (word != MAP_FAILED) counter = word;
        }
        if (fd >= 0) close(fd);
    }
    return counter;
}

void SDL_GL_SwapWindow(void* window) {
    static SwapWindow next;
    if (!next) next = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    volatile uint64_t* counter = Counter();
    if (counter) __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED);
    if (next) next(window);
}
