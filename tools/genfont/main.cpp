// Renders the game's bitmap fonts into the game folder: qm_genfont <font folder> <game folder>.
// Each font is a glyph table (".ufpt") and one or more DDS pages sharing its grid, block-compressed
// as DXT5 (their soft edges keep eight levels of alpha in every 4 x 4 block). A font for
// texts has a glyph for every printable character of Latin-1, Latin Extended-A and the
// Windows-1252 code page (so every narrow text and every name a player can type has its glyphs);
// the status panel's two number fonts, which show nothing but decimal numbers, have the digits and
// the minus sign. None has a glyph for control characters such as CR and LF. The button font adds
// two arrows of its own, the captions of the menu's page arrows. The output is the same bytes every
// run.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ArrowGlyph.h"
#include "FontPage.h"
#include "GlyphRaster.h"
#include "PictureFiles.h"
#include "engine/GlyphTable.h"
#include "platform/AnsiCodePage.h"

namespace {

struct Page {
    const char* path;
    PageLook look;
};

enum class Characters { Text, Numbers };

// The menu's page arrows (the captions of "PlayPackNext", "LevelUp" and the like): solid triangles
// on an advance wide enough that a click 8 pixels beside their middle still hits.
constexpr char32_t kArrowLeft = 0x25C0, kArrowRight = 0x25B6;
constexpr int kArrowWidth = 18, kArrowHeight = 22, kArrowAdvance = 28;

struct FontSpec {
    const char* face;  // file in the font folder
    int pixelSize;
    FontStyle style;
    Characters characters;
    const char* table;
    std::vector<Page> pages;
    bool arrows = false;
};

// Paths as the game folder holds them; the game finds them whatever case it asks in.
const std::vector<FontSpec> kFonts = {
    // Menu buttons: four faces on one grid (normal, disabled, hover, pressed).
    {"DejaVuSans-Bold.ttf",
     22,
     {2, 1, 0.5},
     Characters::Text,
     "Data/Menu/Fonts/button_font.ufpt",
     {
         {"Data/Menu/Fonts/button_font.dds", {0xFFFFFF, 0xBFD4F2, 0x14203A, 1.0}},
         {"Data/Menu/Fonts/button_font_dis.dds", {0xA8A8A8, 0x787878, 0x2A2A2A, 0.7}},
         {"Data/Menu/Fonts/button_font_hover.dds", {0xFFFFB0, 0xFFB830, 0x4A2000, 1.0}},
         {"Data/Menu/Fonts/button_font_pressed.dds", {0xFFC850, 0xE06A10, 0x3A1000, 1.0}},
     },
     true},
    // Page titles of the menu and the in-game panels: gold with a dark rim and a drop shadow.
    {"DejaVuSerif-Bold.ttf",
     30,
     {2, 2, 0.6},
     Characters::Text,
     "Data/Menu/Fonts/title_font.ufpt",
     {{"Data/Menu/Fonts/title_font.dds", {0xFFF4B0, 0xE09A18, 0x3A1C00, 1.0}}}},
    // High-score rows, player names and the key-binding page (rows 22 pixels apart).
    {"DejaVuSans-Bold.ttf",
     15,
     {1, 0, 0.0},
     Characters::Text,
     "Data/Menu/Fonts/highscorefont.ufpt",
     {{"Data/Menu/Fonts/highscorefont.dds", {0xFFFFFF, 0xE4E4E4, 0x101828, 1.0}}}},
    // The flying messages of play: big, warm letters with the pictures' dark outline. The game sets
    // each letter at the end of its own advance, so one advance for all of them spaces a message
    // evenly, and a space reads as the gap between two words.
    {"DejaVuSans-Bold.ttf",
     28,
     {2, 2, 0.5, 26},
     Characters::Text,
     "Data/Game/Interface/Message.ufpt",
     {{"Data/Game/Interface/MessageFont.dds", {0xFFF8C0, 0xFF9A1C, 0x2A1C12, 1.0}}}},
    // The status panel's score.
    {"DejaVuSans-Bold.ttf",
     22,
     {2, 1, 0.5},
     Characters::Numbers,
     "Data/Game/Interface/score.ufpt",
     {{"Data/Game/Interface/Font_Score.dds", {0xFFF4C0, 0xFFA800, 0x301400, 1.0}}}},
    // The status panel's level number, gems and lives.
    {"DejaVuSans-Bold.ttf",
     18,
     {2, 1, 0.5},
     Characters::Numbers,
     "Data/Game/Interface/num.ufpt",
     {{"Data/Game/Interface/Font_Num.dds", {0xFFFFFF, 0xC8E4FF, 0x0C1C40, 1.0}}}},
};

// Printable Latin-1 and Latin Extended-A, then the characters Windows-1252 adds in 0x80-0x9F.
std::vector<char32_t> TextCharacters() {
    std::vector<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) characters.push_back(c);
    for (char32_t c = 0xA0; c < 0x180; ++c) characters.push_back(c);
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        char32_t c = platform::AnsiToUtf16(static_cast<unsigned char>(byte));
        if (c >= 0x180) characters.push_back(c);
    }
    return characters;
}

std::vector<char32_t> NumberCharacters() { return {U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'-'}; }

void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (!WriteIfChanged(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qm_genfont <font folder> <game folder>\n");
        return 2;
    }
    const std::filesystem::path fonts = argv[1];
    const std::filesystem::path game = argv[2];
    try {
        const std::vector<char32_t> text = TextCharacters(), numbers = NumberCharacters();
        for (const FontSpec& spec : kFonts) {
            GlyphRaster raster((fonts / spec.face).string(), spec.pixelSize);
            std::vector<PageLook> looks;
            for (const Page& page : spec.pages) looks.push_back(page.look);
            std::vector<DrawnGlyph> drawn;
            if (spec.arrows) {
                const int capHeight = raster.Render(U'H').top;
                for (bool right : {false, true})
                    drawn.push_back({right ? kArrowRight : kArrowLeft,
                                     ArrowGlyph(right, kArrowWidth, kArrowHeight, kArrowAdvance, capHeight)});
            }
            FontPages font =
                PaintFont(raster, spec.characters == Characters::Text ? text : numbers, spec.style, looks, drawn);
            Write(game / spec.table, EncodeGlyphTable(font.table));
            for (size_t i = 0; i < spec.pages.size(); ++i) {
                const std::filesystem::path path = game / spec.pages[i].path;
                std::vector<uint8_t> bytes;
                if (!EncodePicture({font.width, font.height, std::move(font.pages[i])}, path, bytes, Compression::Dxt5))
                    throw std::runtime_error("no picture format for " + path.string());
                Write(path, bytes);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qm_genfont: %s\n", error.what());
        return 1;
    }
    return 0;
}
