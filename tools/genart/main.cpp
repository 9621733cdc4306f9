// Renders the game's pictures from their SVG drawings:
//
//   qm_genart <art folder> <game folder> [--preview <folder>]
//
// "<art folder>/pictures.list" names one picture a line: the drawing (a path below the art
// folder, optionally followed by "#id" to render only that element in its place) and the
// picture's path below the game folder, whose extension picks the format (".dds" or ".tga"),
// and for a DDS optionally "dxt1" (opaque or 1-bit alpha) or "dxt5" (soft alpha) to compress it.
// Blank lines and lines starting with '#' are skipped. With --preview every picture is also
// written as a PNG into that folder. The output is the same bytes every run.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PictureFiles.h"
#include "SvgRender.h"

namespace fs = std::filesystem;

namespace {

struct Job {
    int line = 0;
    std::string drawing;  // below the art folder
    std::string element;  // empty: the whole drawing
    std::string picture;  // below the game folder
    Compression compression = Compression::None;
};

bool ReadList(const fs::path& file, std::vector<Job>& jobs) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "qm_genart: cannot read %s\n", file.c_str());
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        Job job{number, {}, {}, {}, Compression::None};
        std::string source, compression, extra;
        if (!(words >> source) || source[0] == '#') continue;
        bool read = static_cast<bool>(words >> job.picture);
        if (read && (words >> compression)) {
            if (compression == "dxt1") job.compression = Compression::Dxt1;
            else if (compression == "dxt5") job.compression = Compression::Dxt5;
            else read = false;
        }
        if (!read || (words >> extra)) {
            std::fprintf(stderr, "%s:%d: expected \"drawing[#id] picture [dxt1|dxt5]\"\n", file.c_str(), number);
            return false;
        }
        size_t hash = source.find('#');
        job.drawing = source.substr(0, hash);
        if (hash != std::string::npos) job.element = source.substr(hash + 1);
        jobs.push_back(std::move(job));
    }
    return true;
}

std::string PreviewName(std::string picture) {
    for (char& c : picture)
        if (c == '/' || c == '\\') c = '_';
    return picture + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 5) || (argc == 5 && std::string(argv[3]) != "--preview")) {
        std::fprintf(stderr, "usage: qm_genart <art folder> <game folder> [--preview <folder>]\n");
        return 2;
    }
    const fs::path art = argv[1], game = argv[2];
    const fs::path preview = argc == 5 ? fs::path(argv[4]) : fs::path();
    std::vector<Job> jobs;
    if (!ReadList(art / "pictures.list", jobs)) return 1;
    if (!preview.empty()) fs::create_directories(preview);

    // Every picture is independent: render them on all cores.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            Picture picture;
            std::vector<uint8_t> bytes;
            std::string error;
            if (!RenderSvg((art / job.drawing).string(), job.element, picture, error))
                error = job.drawing + ": " + error;
            else if (!EncodePicture(picture, job.picture, bytes, job.compression))
                error = job.picture + ": the picture must be .dds, or an uncompressed .tga";
            else if (!WriteIfChanged(game / job.picture, bytes))
                error = "cannot write " + (game / job.picture).string();
            else if (!preview.empty() && !WritePreviewPng(picture, (preview / PreviewName(job.picture)).string()))
                error = "cannot write the preview of " + job.picture;
            if (!error.empty()) {
                std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "qm_genart: pictures.list:%d: %s\n", job.line, error.c_str());
                failed = true;
            }
        }
    };
    unsigned threads = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), jobs.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();
    return failed ? 1 : 0;
}
