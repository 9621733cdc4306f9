// Turns the readable form of a level pack into a pack file and back:
//
//   qm_levels compile <pack text> <pack file>
//   qm_levels text <pack file> <pack text>
//
// A refused level is reported as "<file>:<line>:<column>: <what is wrong>".
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace {

bool ReadAll(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "qm_levels: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc == 4 ? argv[1] : "";
    if (command != "compile" && command != "text") {
        std::fprintf(stderr, "usage: qm_levels compile <pack text> <pack file>\n"
                             "       qm_levels text <pack file> <pack text>\n");
        return 2;
    }
    std::string from = argv[2], to = argv[3];
    std::string input;
    if (!ReadAll(from, input)) return Fail("cannot read " + from);

    std::string output, error;
    LevelPack pack;
    if (command == "compile") {
        if (!CompileLevelText(input, from, pack, error)) return Fail(error);
        std::vector<uint8_t> bytes = EncodeLevelPack(pack);
        output.assign(bytes.begin(), bytes.end());
    } else {
        if (!ParseLevelPack(std::vector<uint8_t>(input.begin(), input.end()), pack))
            return Fail(from + ": not a whole level pack");
        if (!LevelPackToText(pack, output, error)) return Fail(from + ": " + error);
    }
    if (!WriteAll(to, output)) return Fail("cannot write " + to);
    return 0;
}
