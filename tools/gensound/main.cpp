// Renders the game's sound effects and music from their text sources into Ogg Vorbis files:
//
//   qm_gensound <content folder> <game folder> [--wav <folder>]
//
// Every "<content>/sounds/game/NAME.sfx" becomes "<game>/Data/Sounds/Game/NAME.ogg", every
// "<content>/sounds/menu/NAME.sfx" "<game>/Data/Sounds/Menu/NAME.ogg" and every
// "<content>/music/NAME.song" "<game>/Data/Music/NAME.ogg". With --wav every sound is also written
// as a WAV file into that folder, for listening while composing. The output is the same bytes
// every run.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OggVorbisWriter.h"
#include "SoundRender.h"
#include "SoundSource.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr float kQuality = 0.4f;

struct Folder {
    const char* source;  // below the content folder
    const char* extension;
    const char* target;  // below the game folder
};

const Folder kFolders[] = {
    {"sounds/game", ".sfx", "Data/Sounds/Game"},
    {"sounds/menu", ".sfx", "Data/Sounds/Menu"},
    {"music", ".song", "Data/Music"},
};

// Filled in by main before the threads start. After that only the worker that drew the job writes
// to it, and main reads `error` once all have joined.
struct Job {
    fs::path source;
    fs::path target;
    bool song = false;
    std::string error;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const char* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // A stream that failed to open fails the write too, so this one test covers both.
    if (!out.write(data, static_cast<std::streamsize>(size))) throw std::runtime_error("cannot write " + file.string());
}

// 16-bit PCM.
void WriteWav(const fs::path& file, const std::vector<float>& samples, int channels) {
    std::string bytes;
    // Puts out the lowest byte first, as WAV requires, whatever the machine's own order: 44100 in
    // four bytes becomes 44 AC 00 00 in hex.
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    // Counts the values of all channels, two bytes each; stereo samples must come interleaved.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The size leaves out the first 8 bytes of the file. The 36 are "WAVE" (4), the format chunk
    // with its head (8 + 16) and the head of the data chunk (8).
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    // In order: format chunk length, 1 for PCM, channels, rate, bytes a second, bytes a frame,
    // bits a sample. Stereo gives 176400 bytes a second and 4 a frame.
    put(16, 4), put(1, 2), put(channels, 2), put(kRate, 4), put(kRate * channels * 2, 4), put(channels * 2, 2), put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    // Clamping comes first, since a louder sample would wrap round in 16 bits. 0.5 becomes 16384,
    // and -1 becomes -32767, stored as 8001 in hex.
    for (float s : samples) put(static_cast<uint16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)), 2);
    WriteBytes(file, bytes.data(), bytes.size());
}

// Runs on a worker thread and leaves every exception to its caller. Parsing, rendering and
// encoding all come before the first write, so a faulty source leaves an earlier target untouched.
void Run(Job& job, const fs::path& wavFolder) {
    const std::string name = job.source.filename().string();
    const std::string text = ReadText(job.source);
    const int channels = job.song ? 2 : 1;
    const std::vector<float> samples =
        job.song ? RenderSong(ParseSong(text, name), kRate) : RenderEffect(ParseEffect(text, name), kRate);
    const std::vector<unsigned char> ogg =
        EncodeOggVorbis(samples, channels, kRate, kQuality, job.source.stem().string());
    WriteBytes(job.target, reinterpret_cast<const char*>(ogg.data()), ogg.size());
    if (!wavFolder.empty()) WriteWav(wavFolder / (job.source.stem().string() + ".wav"), samples, channels);
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 5) || (argc == 5 && std::string(argv[3]) != "--wav")) {
        std::fprintf(stderr, "usage: qm_gensound <content folder> <game folder> [--wav <folder>]\n");
        return 2;
    }
    const fs::path content = argv[1], game = argv[2];
    const fs::path wavFolder = argc == 5 ? fs::path(argv[4]) : fs::path();

    std::vector<Job> jobs;
    try {
        // All target folders are made here, before any worker starts, because the writers only
        // open files.
        if (!wavFolder.empty()) fs::create_directories(wavFolder);
        for (const Folder& folder : kFolders) {
            const fs::path source = content / folder.source;
            // A content folder without one of these parts is no error; that part is skipped.
            if (!fs::is_directory(source)) continue;
            fs::create_directories(game / folder.target);
            for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
                if (!entry.is_regular_file() || entry.path().extension() != folder.extension) continue;
                Job job;
                job.source = entry.path();
                job.target = game / folder.target / (entry.path().stem().string() + ".ogg");
                job.song = std::string(folder.extension) == ".song";
                jobs.push_back(std::move(job));
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qm_gensound: %s\n", error.what());
        return 1;
    }
    // The songs take longest: start them first. Otherwise by name, so messages come in one order.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.song != b.song ? a.song : a.source < b.source;
    });

    // Every sound is independent: render them on all cores.
    std::atomic<size_t> next{0};
    // The atomic counter hands each index to exactly one worker, so the jobs need no lock as long
    // as the vector itself stays unchanged while they run.
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            // An exception that left the thread's function would end the whole program. Kept in
            // the job, it costs only that sound, and the worker goes on to the next.
            try {
                Run(jobs[i], wavFolder);
            } catch (const std::exception& error) {
                jobs[i].error = error.what();
            }
        }
    };
    // The core count may be reported as 0, which still gives one worker; 8 gives 8, and 32 is held
    // to 16.
    std::vector<std::thread> workers(std::max(1u, std::min(std::thread::hardware_concurrency(), 16u)));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    bool failed = false;
    // Walks the sorted list, so the messages keep their order whichever worker finished first. One
    // failure makes the exit code 1, though the other sounds have been written.
    for (const Job& job : jobs) {
        if (job.error.empty()) continue;
        std::fprintf(stderr, "qm_gensound: %s\n", job.error.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}
