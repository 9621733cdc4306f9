// The logo screens' "data\config\logo.ini", the input as that file, loaded on the null device
// (the pictures the generated logo.ini names stand in the game folder as small pictures) and
// every screen drawn once.
//
// Oracles: a picture that does not load is told once and ends the reading; every hold time lies
// within 0 to 10 minutes; a screen outside 0 to 29 holds nothing; no screen holds more than the
// 30 logos.
#include <string>

#include "FuzzHarness.h"
#include "app/LogoScreens.h"
#include "platform/IniFile.h"

namespace {

// A 4 x 4 picture of 32-bit pixels in a DDS file.
std::vector<uint8_t> SmallPicture() {
    std::vector<uint8_t> file(128 + 4 * 4 * 4, 0x80);
    auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(0, 0x20534444);  // "DDS "
    put(4, 124);
    put(8, 0x100F);
    put(12, 4);
    put(16, 4);
    for (size_t at = 20; at < 76; at += 4) put(at, 0);
    const uint32_t format[] = {32, 0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 0x1000, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(format); ++i) put(76 + 4 * i, format[i]);
    return file;
}

}  // namespace

void fuzz::SetUp() {
    StartNullDevice();
    const std::string generated = std::string(QM_GAME_DIR) + "/Data/Config/logo.ini";
    for (int i = 1; i <= LogoScreens::kSlotCount; ++i) {
        const std::string path = platform::IniGetString("Logo_" + std::to_string(i), "path", "", generated);
        if (!path.empty() && path.find("..") == std::string::npos && path[0] != '/')
            WriteFile("data/" + path, SmallPicture());
    }
}

void fuzz::Run(Input& input) {
    WriteFile("Data/Config/logo.ini", input.Rest());
    LogoScreens logos;
    logos.Load();
    QM_FUZZ_CHECK(TakeMessages().size() <= 1, "a picture that does not load ends the reading");
    for (int screen = -1; screen <= LogoScreens::kSlotCount; ++screen) {
        const int hold = logos.GetHoldTime(screen);
        QM_FUZZ_CHECK(hold >= 0 && hold <= LogoScreens::kMaxHoldMs, "a hold time within 0 to 10 minutes");
        const bool drawn = logos.RenderScreen(screen, 128.0);
        const size_t quads = DrawnQuads().size();
        QM_FUZZ_CHECK(drawn == (quads > 0) && quads <= LogoScreens::kSlotCount, "a screen draws its logos");
        if (screen < 0 || screen >= LogoScreens::kSlotCount)
            QM_FUZZ_CHECK(!drawn && hold == 0, "a screen outside 0 to 29 holds nothing");
    }
}
