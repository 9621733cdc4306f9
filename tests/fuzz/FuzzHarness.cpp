/*
 * Prepares the process once, then hands every input to the target's Run. Initialisation makes the
 * input paths absolute, enters the scratch folder and installs the message sink and the allocation
 * hooks before it calls the target's SetUp, so set-up already runs under all of them. The sink and
 * the hooks fill globals that TakeMessages and TakeLargestAllocation hand over and reset. The null
 * video control is shared with the video system, which is how DrawnQuads reads back what was
 * drawn.
 */
#include "FuzzHarness.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/AppWindow.h"
#include "engine/GraphicsDevice.h"
#include "platform/MessageBox.h"
#include "platform/NullVideo.h"

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the address sanitizer, while Clang answers through __has_feature, which
// has to be tested in a nested #if because other preprocessors cannot parse the call.
#define QM_FUZZ_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_FUZZ_ALLOCATIONS 1
#endif
#endif

#if QM_FUZZ_ALLOCATIONS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace fuzz {

namespace {

size_t g_LargestAllocation = 0;

#if QM_FUZZ_ALLOCATIONS
// Called from inside the allocator, so it only updates a number and allocates nothing itself.
void OnAllocation(const volatile void*, size_t size) { g_LargestAllocation = std::max(g_LargestAllocation, size); }
void OnRelease(const volatile void*) {}
#endif

std::string g_Scratch;
std::vector<std::string> g_Messages;
std::shared_ptr<platform::NullVideoControl> g_NullVideo;

void RemoveScratch() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing while the process exits.
    if (!g_Scratch.empty()) fs::remove_all(g_Scratch, ignored);
}

// A folder in memory when the system has one: the targets write their input at every run.
std::string MakeScratch() {
    std::error_code error;
    fs::path base = fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                          : fs::temp_directory_path();
    // mkdtemp replaces the six X in place, so the same string then holds the folder's real name.
    std::string pattern = (base / "qm-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("qm-fuzz: no scratch folder");
        std::abort();
    }
    return pattern;
}

fs::path InScratch(const std::string& path) {
    std::string local = path;
    std::replace(local.begin(), local.end(), '\\', '/');
    return fs::path(g_Scratch) / local;
}

}  // namespace

std::vector<uint8_t> Input::Bytes(size_t count) {
    // m_Pos never passes m_Size, so the subtraction cannot wrap; with 3 bytes left, a request for
    // 10 gives 3.
    count = std::min(count, m_Size - m_Pos);
    std::vector<uint8_t> bytes(m_Data + m_Pos, m_Data + m_Pos + count);
    m_Pos += count;
    return bytes;
}

void Fail(const char* condition, const std::string& what, const char* file, int line) {
    std::fprintf(stderr, "\n%s:%d: fuzz oracle failed: %s\n    (%s)\n", file, line, what.c_str(), condition);
    std::fflush(stderr);
    std::abort();
}

const std::string& ScratchFolder() { return g_Scratch; }

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const fs::path target = InScratch(path);
    fs::create_directories(target.parent_path());
    // Written beside and renamed over, so the file is a new one (a new inode) every time.
    const fs::path fresh = target.string() + ".new";
    {
        // The inner block closes the stream, and so flushes it, before the rename puts the file in
        // place.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::rename(fresh, target);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(InScratch(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(InScratch(path), ignored);
}

void StartNullDevice() {
    // The video system must be set before the window and the device are created on it. The control
    // is kept here as well, for DrawnQuads.
    g_NullVideo = std::make_shared<platform::NullVideoControl>();
    platform::SetVideoSystem(platform::MakeNullVideoSystem(g_NullVideo));
    g_FullScreen = 0;
    if (!g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1) ||
        g_GraphicsDevice.InitD3D(800, 600, 32, 1) != S_OK) {
        std::fprintf(stderr, "qm-fuzz: the null device did not start\n");
        std::abort();
    }
    // Drops what start-up reported, so that the first input begins with no messages.
    TakeMessages();
}

std::vector<DrawnQuad> DrawnQuads() {
    std::vector<DrawnQuad> quads;
    if (!g_NullVideo) return quads;
    for (const platform::NullDraw& draw : g_NullVideo->draws) {
        DrawnQuad quad;
        for (int i = 0; i < 4; ++i) {
            quad.u[i] = draw.vertices[i].u;
            quad.v[i] = draw.vertices[i].v;
        }
        quads.push_back(quad);
    }
    return quads;
}

namespace {

std::string Trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t"), end = text.find_last_not_of(" \t");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

}  // namespace

std::vector<IniName> IniNames(const std::string& text, size_t most) {
    std::vector<IniName> names;
    std::string section;
    // For "[ a ]", then "k = v", the result is section a with the placeholder key, then a with k.
    // Keys before the first section line get an empty section name.
    for (size_t pos = 0; pos < text.size() && names.size() < most;) {
        const size_t lf = text.find('\n', pos);
        std::string line = text.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
        pos = lf == std::string::npos ? text.size() : lf + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trimmed(line);
        if (line.starts_with("[")) {
            const size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name; "[ab]" has its bracket
            // at 3 and so takes 2 characters.
            section = Trimmed(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            names.push_back({section, "\x01(no key)"});
        } else if (!line.empty() && line[0] != ';' && line.find('=') != std::string::npos) {
            names.push_back({section, Trimmed(line.substr(0, line.find('=')))});
        }
    }
    return names;
}

std::vector<std::string> TakeMessages() { return std::exchange(g_Messages, {}); }

size_t TakeLargestAllocation() { return std::exchange(g_LargestAllocation, 0); }

// Targets without set-up of their own.
__attribute__((weak)) void SetUp() {}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs named on the command line stay where they were when the working folder changes.
    static std::vector<std::string> absolute;
    // argv will point into these strings, so the vector must not grow and move them: a short
    // string keeps its characters inside the object. Being static, it also outlives this call.
    absolute.reserve(static_cast<size_t>(*argc));
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] == '-') continue;
        absolute.push_back(fs::absolute((*argv)[i]).string());
        (*argv)[i] = absolute.back().data();
    }
    setenv("QUARRYMOSS_UNATTENDED", "1", 1);
    // The final 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fuzz::g_Scratch = fuzz::MakeScratch();
    std::atexit(fuzz::RemoveScratch);
    fs::current_path(fuzz::g_Scratch);
    platform::SetMessageSink([](const std::string&, const std::string& text) { fuzz::g_Messages.push_back(text); });
#if QM_FUZZ_ALLOCATIONS
    __sanitizer_install_malloc_and_free_hooks(fuzz::OnAllocation, fuzz::OnRelease);
#endif
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    fuzz::Run(input);
    return 0;
}
