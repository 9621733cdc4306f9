// The 8-bit INI reader and writer, the input as "Data\Config\Fuzz.ini". The sections and keys
// asked for are those the file's lines name, and one that it does not.
//
// Oracles: the buffer contract (at most size - 1 characters and a zero, nothing written past the
// buffer, the count returned, a cut of the whole value); the line ends do not matter (the same
// values when every lone LF is a CR LF and a last line ended by a CR gets its LF); a missing key
// gives the defaults; and a written key reads back while every other value stays as it was.
#include <strings.h>

#include <cstring>
#include <optional>
#include <string>

#include "FuzzHarness.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kPath = "Data\\Config\\Fuzz.ini";
constexpr size_t kMostNames = 48;

// Names that a write can use as they are: printable, without the characters of the syntax.
bool Writable(const std::string& name) {
    if (name.empty() || name.find_first_of("[]=;\"'") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x21 || c > 0x7E) return false;
    return true;
}

// The values of the names, none for a key that is not there (a value cannot be both defaults).
std::vector<std::optional<std::string>> Values(const std::vector<fuzz::IniName>& names, const std::string& file) {
    std::vector<std::optional<std::string>> values;
    for (const auto& [section, key] : names) {
        std::string value = platform::IniGetString(section, key, "a", file, 4096);
        const bool missing = value == "a" && platform::IniGetString(section, key, "b", file, 4096) == "b";
        values.push_back(missing ? std::nullopt : std::optional<std::string>(value));
    }
    return values;
}

void CheckBuffer(const fuzz::IniName& name, const std::string& whole, int size) {
    char buffer[300];
    std::memset(buffer, 0x5A, sizeof buffer);
    const int n = platform::IniGetString(name.section, name.key, "", buffer, size, kPath);
    // A zero byte inside a value is copied as any other character.
    QM_FUZZ_CHECK(n >= 0 && n <= size - 1 && buffer[n] == 0, "at most size - 1 characters and a zero, and their count");
    QM_FUZZ_CHECK(buffer[size] == 0x5A, "nothing written past the buffer");
    const std::string held(buffer, static_cast<size_t>(n));
    QM_FUZZ_CHECK(held == whole || (n == size - 1 && whole.starts_with(held)), "the buffer holds the value, cut to its size");
}

}  // namespace

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    const std::string text(bytes.begin(), bytes.end());
    std::vector<fuzz::IniName> names = fuzz::IniNames(text, kMostNames);
    names.push_back({"Fuzz", "Missing"});
    fuzz::WriteFile(kPath, bytes);
    const std::vector<std::optional<std::string>> values = Values(names, kPath);

    for (size_t i = 0; i < names.size(); ++i) {
        const int size = 1 + static_cast<int>(i * 37 % 260);
        if (values[i]) CheckBuffer(names[i], *values[i], size);
        const int number = platform::IniGetInt(names[i].section, names[i].key, -777, kPath);
        if (!values[i]) QM_FUZZ_CHECK(number == -777, "a missing key gives the default");
    }
    char untouched = 'u';
    QM_FUZZ_CHECK(platform::IniGetString("Fuzz", "Missing", "x", &untouched, 0, kPath) == 0 && untouched == 'u',
                  "a buffer of no size is left alone");

    // The same file with other line ends.
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines += '\r';
        lines += text[i];
    }
    if (!lines.empty() && lines.back() == '\r') lines += '\n';
    fuzz::WriteFile("Data\\Config\\Lines.ini", std::vector<uint8_t>(lines.begin(), lines.end()));
    const std::vector<std::optional<std::string>> same = Values(names, "Data\\Config\\Lines.ini");
    for (size_t i = 0; i < names.size(); ++i)
        QM_FUZZ_CHECK(same[i] == values[i], "the line ends do not change [" + names[i].section + "] " + names[i].key);

    // A key written (one of the file's, or a new one) reads back; nothing else changes.
    const fuzz::IniName& chosen = names[bytes.size() % names.size()];
    const fuzz::IniName written = {Writable(chosen.section) ? chosen.section : "Fuzz", Writable(chosen.key) ? chosen.key : "Key"};
    const std::string value = "v" + std::to_string(bytes.size());
    QM_FUZZ_CHECK(platform::IniWriteString(written.section, written.key, value, kPath), "the key is written");
    QM_FUZZ_CHECK(platform::IniGetString(written.section, written.key, "", kPath, 4096) == value,
                  "the written key reads back");
    const std::vector<std::optional<std::string>> after = Values(names, kPath);
    auto same_name = [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; };
    for (size_t i = 0; i < names.size(); ++i) {
        if (same_name(names[i].section, written.section) && same_name(names[i].key, written.key)) continue;
        QM_FUZZ_CHECK(after[i] == values[i], "the write leaves [" + names[i].section + "] " + names[i].key);
    }
}
