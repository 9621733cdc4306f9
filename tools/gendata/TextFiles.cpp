/*
 * Reads, compares and writes whole files as raw bytes, and mirrors a folder tree with them.
 * CopyTextFiles passes each file through ReadAll and, for some extensions, WithCrLf;
 * WriteIfChanged then uses ReadAll again to compare the result with what is already there.
 */
#include "TextFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && ReadAll(path) == bytes) return;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot write " + path.string());
}

namespace {

bool IsTextFile(const fs::path& path) {
    std::string ext = path.extension().string();
    // std::tolower is undefined for negative values, so the lambda takes its argument as unsigned
    // char.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ini" || ext == ".url";
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Dropping every CR first keeps input that already has CR LF from ending up with CR CR LF;
        // a lone CR disappears too.
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

void CopyTextFiles(const fs::path& from, const fs::path& to) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(from))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string bytes = ReadAll(file);
        // The relative path keeps subfolders, which WriteIfChanged creates as needed.
        WriteIfChanged(to / fs::relative(file, from), IsTextFile(file) ? WithCrLf(bytes) : bytes);
    }
}
