#include "engine/UnicodeIni.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Files.h"

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr size_t kMaxLineUnits = 254;

// The file's units, read in order. An odd byte at the end is no unit.
class UnitReader {
public:
    explicit UnitReader(const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}

    bool Next(char16_t& unit) {
        if (m_Pos + 2 > m_Bytes.size()) return false;
        unit = static_cast<char16_t>(m_Bytes[m_Pos] | (m_Bytes[m_Pos + 1] << 8));
        m_Pos += 2;
        return true;
    }

private:
    const std::vector<uint8_t>& m_Bytes;
    size_t m_Pos = 0;
};

// One line: the units up to and including its CR LF, or up to the end of the file. Only the first
// 254 units are kept; the rest of a longer line is dropped up to its CR LF. Like the zero-filled
// line buffer it stands for, the line's text ends at its first zero unit.
struct Line {
    std::u16string units;
    bool endsWithCrLf = false;

    // The text without the CR LF that closes it.
    size_t TextLength() const {
        return endsWithCrLf && units.size() >= 2 && units.ends_with(u"\r\n") ? units.size() - 2 : units.size();
    }
};

bool ReadLine(UnitReader& reader, Line& line) {
    line = Line{};
    char16_t unit;
    char16_t previous = 0;
    bool any = false;
    while (reader.Next(unit)) {
        any = true;
        if (line.units.size() < kMaxLineUnits) line.units += unit;
        if (previous == kCR && unit == kLF) {
            line.endsWithCrLf = true;
            break;
        }
        previous = unit;
    }
    size_t zero = line.units.find(u'\0');
    if (zero != std::u16string::npos) line.units.resize(zero);
    return any;
}

// A name in the file against an 8-bit name: equal length, and each unit's low byte equal.
bool NameEquals(std::u16string_view units, const char* name) {
    size_t length = std::strlen(name);
    if (units.size() != length) return false;
    for (size_t i = 0; i < length; ++i)
        if ((units[i] & 0xFF) != static_cast<unsigned char>(name[i])) return false;
    return true;
}

bool IsSectionLine(const Line& line) { return !line.units.empty() && line.units[0] == u'['; }

std::u16string_view SectionName(const Line& line) {
    std::u16string_view text = std::u16string_view(line.units).substr(1, line.TextLength() - 1);
    return text.substr(0, text.find(u']'));
}

size_t KeyLength(const Line& line) {
    size_t length = line.TextLength();
    size_t i = 0;
    while (i < length && line.units[i] != u' ' && line.units[i] != u'=') ++i;
    return i;
}

// The value of `key` in `section`, with the CR LF of its line; false when it is not in the file.
bool FindValue(const std::vector<uint8_t>& bytes, const char* section, const char* key, std::u16string& value) {
    UnitReader reader(bytes);
    char16_t first;
    if (!reader.Next(first) || first != kByteOrderMark) return false;
    Line line;
    do {
        if (!ReadLine(reader, line)) return false;
    } while (!IsSectionLine(line) || !NameEquals(SectionName(line), section));
    for (;;) {
        if (!ReadLine(reader, line) || IsSectionLine(line)) return false;
        size_t keyLength = KeyLength(line);
        if (!NameEquals(std::u16string_view(line.units).substr(0, keyLength), key)) continue;
        size_t start = keyLength;
        bool equalsSkipped = false;
        while (start < line.units.size()) {
            char16_t unit = line.units[start];
            if (unit == u'=' && !equalsSkipped)
                equalsSkipped = true;
            else if (unit != u' ')
                break;
            ++start;
        }
        value = line.units.substr(start);
        return true;
    }
}

size_t LengthWithin(const char16_t* text, size_t limit) {
    size_t n = 0;
    while (n < limit && text[n]) ++n;
    return n;
}

}  // namespace

int GetUnicodeProfileString(const char* section, const char* key, const char16_t* defaultValue, char16_t* out,
                            int size, const char* file) {
    if (!out || size <= 0) return 0;
    const size_t capacity = static_cast<size_t>(size);
    std::vector<uint8_t> bytes;
    platform::ReadFile(file ? file : "", bytes);  // a file that cannot be read holds no values
    std::u16string value;
    bool found = FindValue(bytes, section ? section : "", key ? key : "", value);
    const char16_t* fallback = defaultValue ? defaultValue : u"";
    size_t fallbackLength = std::char_traits<char16_t>::length(fallback);
    if (found && value.size() < capacity)
        std::memcpy(out, value.c_str(), (value.size() + 1) * sizeof(char16_t));
    else if (fallbackLength < capacity)
        std::memcpy(out, fallback, (fallbackLength + 1) * sizeof(char16_t));
    return static_cast<int>(LengthWithin(out, capacity));
}

std::u16string GetUnicodeProfileString(const std::string& section, const std::string& key,
                                       const std::u16string& defaultValue, const std::string& file, int size) {
    if (size <= 0) return {};
    std::vector<char16_t> buffer(static_cast<size_t>(size), 0);
    int n = GetUnicodeProfileString(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(), size,
                                    file.c_str());
    return std::u16string(buffer.data(), static_cast<size_t>(n));
}

std::u16string WithoutLineEnd(std::u16string value) {
    while (!value.empty() && (value.back() == kCR || value.back() == kLF)) value.pop_back();
    return value;
}
