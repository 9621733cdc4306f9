/*
 * Converts a tree of UTF-8 files to UTF-16 text. WriteUnicodeTexts feeds each file to
 * ToUnicodeText, which decodes the whole text to code points before it emits units, so malformed
 * input fails before the output is touched.
 */
#include "UnicodeText.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "TextFiles.h"

namespace fs = std::filesystem;

namespace {

// The CR and LF count too, which leaves 252 units for the text of a line that ends in a line
// break.
constexpr size_t kMaxLineUnits = 254;

// The code points of a UTF-8 text; throws on a malformed sequence.
std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte or a lead of 0xF8 and above gives -1.
        int extra = byte < 0x80 ? 0 : (byte & 0xE0) == 0xC0 ? 1 : (byte & 0xF0) == 0xE0 ? 2 : (byte & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) throw std::runtime_error("not UTF-8");
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. E2
        // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) throw std::runtime_error("not UTF-8");
            cp = (cp << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 would decode to 0, below 0x80), values past the Unicode
        // range and surrogates, which would be ambiguous in UTF-16.
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            throw std::runtime_error("not UTF-8");
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void PutUnit(std::string& out, char16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string ToUnicodeText(const std::string& utf8) {
    std::string out;
    // Written past `put`, so the mark does not count towards the first line's length.
    PutUnit(out, 0xFEFF);
    size_t lineUnits = 0;
    auto put = [&](char16_t unit) {
        PutUnit(out, unit);
        if (++lineUnits > kMaxLineUnits) throw std::runtime_error("line too long");
    };
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            put(u'\r');
            put(u'\n');
            lineUnits = 0;
        } else if (cp > 0xFFFF) {
            // A code point above 0xFFFF becomes a surrogate pair and counts as two units: U+1F600
            // leaves 0xF600, giving 0xD83D and 0xDE00.
            put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
    return out;
}

void WriteUnicodeTexts(const fs::path& from, const fs::path& to) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(from))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        try {
            WriteIfChanged(to / fs::relative(file, from), ToUnicodeText(ReadAll(file)));
        } catch (const std::runtime_error& error) {
            // The messages from the conversion do not say which file they concern, so the path is
            // put in front.
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
}
