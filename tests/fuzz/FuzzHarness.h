// What every fuzz target shares. A target is one file that defines fuzz::Run (one input, checked
// by its oracles) and, when it needs one, fuzz::SetUp (once per process, before the first input).
// The harness turns these into a libFuzzer target or, without libFuzzer, into a program that
// replays the files and folders it is given (see FuzzReplay.cpp).
//
// Every target runs in a scratch folder of its own, the working folder of the process, removed
// when it ends. Message boxes are recorded rather than shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Ends the process with the condition, the text and where they stand when the condition is
// false: a silent fault made loud, kept by the fuzzer as a crash input.
#define QM_FUZZ_CHECK(condition, what) \
    ((condition) ? void(0) : ::fuzz::Fail(#condition, (what), __FILE__, __LINE__))

namespace fuzz {

// The input, taken apart front to back. Reads past its end give 0 and nothing.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    uint8_t U8() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }
    uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    std::vector<uint8_t> Bytes(size_t count);
    // Everything not taken yet.
    std::vector<uint8_t> Rest() { return Bytes(m_Size - m_Pos); }
    const uint8_t* Data() const { return m_Data; }
    size_t Size() const { return m_Size; }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

// Defined by each target.
void Run(Input& input);
// Defined by targets that need it.
void SetUp();

[[noreturn]] void Fail(const char* condition, const std::string& what, const char* file, int line);

// The scratch folder (absolute, without a trailing slash).
const std::string& ScratchFolder();

// Writes the bytes to the file (a path of the scratch folder, slashes or backslashes, its folders
// made) as a new file, so that nothing that read the old one can take the new one for it.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// The whole file; empty when it cannot be read.
std::vector<uint8_t> ReadFile(const std::string& path);
void RemoveFile(const std::string& path);

// Starts the null video system with an 800 x 600 window and its device, for the texture loader
// and the renderers. Its record of draws is emptied by every BeginScene.
void StartNullDevice();
// The quads the null device recorded since the scene began.
struct DrawnQuad {
    float u[4];
    float v[4];
};
std::vector<DrawnQuad> DrawnQuads();

// The largest single block of memory asked for since the last call; 0 when the build has no
// address sanitizer to tell.
size_t TakeLargestAllocation();

// A section and a key of an INI file.
struct IniName {
    std::string section;
    std::string key;
};
// The names that the lines of an 8-bit INI text give, as its reader sees them (at most `most`):
// each section with a key it lacks, and each key under the section before it.
std::vector<IniName> IniNames(const std::string& text, size_t most);

// The texts of the message boxes shown since the last call.
std::vector<std::string> TakeMessages();

}  // namespace fuzz
