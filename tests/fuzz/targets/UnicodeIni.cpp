// The UTF-16 INI reader with the names of keys and joystick buttons, the input as
// "data\config\unistring.ini". The sections and keys asked for are those the file's lines name.
//
// Oracles: the buffer contract (the value when it fits, else the default when that fits, else
// the buffer as it was; nothing written past the buffer; the length returned, at most the size);
// the string form gives what the buffer form gives; and every key and button name ends within
// its buffer, which an unknown code leaves empty.
#include <algorithm>
#include <cstdio>
#include <string>

#include "FuzzHarness.h"
#include "engine/Input.h"
#include "engine/UnicodeIni.h"

namespace {

constexpr const char* kPath = "data\\config\\unistring.ini";
constexpr const char16_t* kDefault = u"\x01(none)";
constexpr char16_t kCanary = 0x5A5A;
constexpr size_t kMostNames = 16;
constexpr int kRoom = 300;

// The names of the file's lines, from the low bytes of their units as the reader compares them.
std::vector<fuzz::IniName> Names(const std::vector<uint8_t>& bytes) {
    std::string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) text += static_cast<char>(bytes[i]);
    std::vector<fuzz::IniName> names = fuzz::IniNames(text, kMostNames);
    names.push_back({"KeyName", "DIK_NONE"});
    return names;
}

void CheckLookup(const fuzz::IniName& name, int size) {
    const std::u16string whole = GetUnicodeProfileString(name.section, name.key, kDefault, kPath, 4096);
    const bool found = whole != kDefault;
    char16_t buffer[kRoom + 4];
    std::fill(std::begin(buffer), std::end(buffer), kCanary);
    const int n = GetUnicodeProfileString(name.section.c_str(), name.key.c_str(), kDefault, buffer, size, kPath);
    QM_FUZZ_CHECK(buffer[size] == kCanary, "nothing written past the buffer");
    QM_FUZZ_CHECK(n >= 0 && n <= size, "the length is at most the size");
    const std::u16string fallback = kDefault;
    const std::u16string* expected = found && static_cast<int>(whole.size()) < size ? &whole
                                     : static_cast<int>(fallback.size()) < size    ? &fallback
                                                                                   : nullptr;
    if (!expected) {
        QM_FUZZ_CHECK(n == size && std::all_of(buffer, buffer + size, [](char16_t c) { return c == kCanary; }),
                      "a buffer that neither the value nor the default fits is left as it was");
        return;
    }
    QM_FUZZ_CHECK(n == static_cast<int>(expected->size()) && std::u16string(buffer, n) == *expected && buffer[n] == 0,
                  "the value when it fits, else the default");
    QM_FUZZ_CHECK(GetUnicodeProfileString(name.section, name.key, kDefault, kPath, size) == *expected,
                  "the string form gives what the buffer form gives");
}

void CheckName(const char16_t* buffer, int size, bool known) {
    QM_FUZZ_CHECK(buffer[size] == kCanary, "a name is written within its buffer");
    const char16_t* end = std::find(buffer, buffer + size, u'\0');
    QM_FUZZ_CHECK(end < buffer + size, "a name ends within its buffer");
    if (!known) QM_FUZZ_CHECK(std::all_of(buffer, buffer + size, [](char16_t c) { return c == 0; }), "unknown: empty");
}

}  // namespace

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    fuzz::WriteFile(kPath, bytes);
    const std::vector<fuzz::IniName> names = Names(bytes);
    for (size_t i = 0; i < names.size(); ++i) CheckLookup(names[i], 1 + static_cast<int>(i * 41 % kRoom));

    // Every lookup reads the whole file: a few key codes an input (which ones turns with its
    // size, so that the runs see every code), and the code of no key.
    char16_t buffer[kRoom + 4];
    for (int k = 0; k < 9; ++k) {
        const int code = k == 8 ? 0x100 : static_cast<int>((bytes.size() * 7 + k * 29) % 0x100);
        const uint16_t key = code == 0x100 ? kNoKey : static_cast<uint16_t>(code);
        std::fill(std::begin(buffer), std::end(buffer), kCanary);
        const int size = 1 + (code * 53 + static_cast<int>(bytes.size())) % kRoom;
        ::Input::GetKeyName(key, buffer, size);
        uint16_t parsed = 0;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x ", code);
        CheckName(buffer, size, key == kNoKey || ::Input::ParseKeyCode(parsed, hex));
    }
    for (uint16_t button : {uint16_t(bytes.size() % 40), uint16_t(65535)}) {
        std::fill(std::begin(buffer), std::end(buffer), kCanary);
        const int size = 1 + (button + static_cast<int>(bytes.size())) % kRoom;
        ::Input::GetJoyButtonName(button, buffer, size);
        CheckName(buffer, size, true);
    }
}
