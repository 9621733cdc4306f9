// An object INI of "Data\Config", the input as "Data\Config\Object.ini", read as the game reads
// one: the animation description of every prefix its keys name ("<prefix>_NumFrames"), and
// every key as an integer (default 3) and as a number read from text (default "0.1").
//
// Oracles: a description that loads holds the values its keys give and values a sheet can be
// drawn with; one that does not load says which key and which file, once; and the two profile
// reads agree on which keys are there.
#include <cstdlib>
#include <string>

#include "FuzzHarness.h"
#include "engine/ResourceLoader.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kPath = "Data\\Config\\Object.ini";
constexpr const char* kNumFrames = "_NumFrames";
constexpr size_t kMostNames = 64;

ResourceLoader g_Loader;

void CheckAnimation(const std::string& section, const std::string& prefix) {
    AnimDesc anim;
    const HRESULT result = g_Loader.LoadAnimation(anim, section, prefix, kPath);
    const std::vector<std::string> messages = fuzz::TakeMessages();
    if (FAILED(result)) {
        QM_FUZZ_CHECK(messages.size() == 1 && messages[0].starts_with(prefix + "_") &&
                          messages[0].ends_with(std::string(" can't load from - ") + kPath),
                      "a description that does not load says which key and which file");
        return;
    }
    QM_FUZZ_CHECK(messages.empty(), "a description that loads says nothing");
    auto integer = [&](const char* suffix) { return platform::IniGetInt(section, prefix + suffix, -1, kPath); };
    auto number = [&](const char* suffix) {
        return std::strtod(platform::IniGetString(section, prefix + suffix, "-1", kPath).c_str(), nullptr);
    };
    QM_FUZZ_CHECK(anim.NumFrames == integer(kNumFrames) && anim.FramesInLine == integer("_FramesInLine") &&
                      anim.FrameWidth == integer("_FrameWidth") && anim.FrameHeight == integer("_FrameHeight") &&
                      anim.Frame == number("_Frame") && anim.AnimSpeed == number("_AnimSpeed"),
                  "the description holds the values of its keys");
    QM_FUZZ_CHECK(anim.NumFrames >= 0 && anim.FramesInLine >= 1 && anim.FrameWidth >= 1 && anim.FrameHeight >= 1,
                  "a loaded description can be drawn");
}

}  // namespace

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    fuzz::WriteFile(kPath, bytes);
    for (const IniName& name : IniNames(std::string(bytes.begin(), bytes.end()), kMostNames)) {
        const int three = platform::IniGetInt(name.section, name.key, 3, kPath);
        const int four = platform::IniGetInt(name.section, name.key, 4, kPath);
        const std::string text = platform::IniGetString(name.section, name.key, "0.1", kPath);
        // A value cannot be both texts: only a missing key gives both defaults.
        const bool missing = platform::IniGetString(name.section, name.key, "a", kPath) == "a" &&
                             platform::IniGetString(name.section, name.key, "b", kPath) == "b";
        (void)std::atof(text.c_str());
        if (three != four)
            QM_FUZZ_CHECK(missing || platform::IniGetString(name.section, name.key, "a", kPath).empty(),
                          "the integer default only for a missing key or an empty value");
        if (missing) QM_FUZZ_CHECK(three == 3 && text == "0.1", "a missing key gives the defaults");
        if (name.key.ends_with(kNumFrames))
            CheckAnimation(name.section, name.key.substr(0, name.key.size() - std::char_traits<char>::length(kNumFrames)));
    }
    CheckAnimation("Fuzz", "Missing");
}
