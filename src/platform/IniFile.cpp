#include "platform/IniFile.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace platform {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

struct IniLine {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    size_t begin = 0;  // first byte of the line
    size_t end = 0;    // end of its text, before the line end (a CR that ends the file included)
    size_t next = 0;   // first byte of the next line (the file's size for the last line)
    std::string name;  // section or key name, without surrounding blanks
    std::string value; // a key's value, without surrounding blanks
};

struct IniText {
    std::string bytes;
    std::vector<IniLine> lines;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::vector<IniLine> ParseLines(const std::string& bytes) {
    std::vector<IniLine> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        IniLine line;
        line.begin = pos;
        size_t lf = bytes.find('\n', pos);
        line.next = lf == std::string::npos ? bytes.size() : lf + 1;
        // A CR before the LF, or before the end of a file that lost its last LF, ends the line too.
        line.end = lf == std::string::npos ? bytes.size() : lf;
        if (line.end > pos && bytes[line.end - 1] == '\r') --line.end;
        std::string_view text = Trim(std::string_view(bytes).substr(pos, line.end - pos));
        if (!text.empty() && text.front() == '[') {
            line.kind = IniLine::Kind::Section;
            size_t close = text.find(']');
            line.name = Trim(text.substr(1, close == std::string_view::npos ? close : close - 1));
        } else if (!text.empty() && text.front() != ';') {
            size_t equals = text.find('=');
            if (equals != std::string_view::npos) {
                line.kind = IniLine::Kind::Key;
                line.name = Trim(text.substr(0, equals));
                line.value = Trim(text.substr(equals + 1));
            }
        }
        lines.push_back(std::move(line));
        pos = lines.back().next;
    }
    return lines;
}

// Where a key stands: the first matching section, the first matching key in it and the last key
// line of that section (kNone for each that is missing).
struct Location {
    size_t section = kNone;
    size_t key = kNone;
    size_t lastKey = kNone;
};

Location Locate(const std::vector<IniLine>& lines, const std::string& section, const std::string& key) {
    Location at;
    for (size_t i = 0; i < lines.size(); ++i) {
        const IniLine& line = lines[i];
        if (line.kind == IniLine::Kind::Section) {
            if (at.section != kNone) break;
            if (EqualNoCase(line.name, section)) at.section = i;
        } else if (line.kind == IniLine::Kind::Key && at.section != kNone) {
            at.lastKey = i;
            if (at.key == kNone && EqualNoCase(line.name, key)) at.key = i;
        }
    }
    return at;
}

// Parsed files, reused while the file on disk is the same one (same inode, size and times).
class IniCache {
public:
    std::shared_ptr<const IniText> Load(const std::string& path) {
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Empty();
        std::lock_guard<std::mutex> hold(m_Lock);
        auto found = m_Entries.find(path);
        if (found != m_Entries.end() && SameFile(found->second.st, st)) return found->second.text;
        auto text = std::make_shared<IniText>();
        std::vector<uint8_t> bytes;
        if (!ReadFile(path, bytes)) return Empty();
        text->bytes.assign(bytes.begin(), bytes.end());
        text->lines = ParseLines(text->bytes);
        if (m_Entries.size() >= kMaxEntries) m_Entries.clear();
        m_Entries[path] = Entry{st, text};
        return text;
    }

    void Forget(const std::string& path) {
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Entries.erase(path);
    }

private:
    static constexpr size_t kMaxEntries = 64;

    struct Entry {
        struct stat st;
        std::shared_ptr<const IniText> text;
    };

    static bool SameFile(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    static std::shared_ptr<const IniText> Empty() {
        static const auto empty = std::make_shared<const IniText>();
        return empty;
    }

    std::mutex m_Lock;
    std::map<std::string, Entry> m_Entries;
};

IniCache& Cache() {
    static IniCache cache;
    return cache;
}

std::optional<std::string> FindValue(const std::string& section, const std::string& key, const std::string& file) {
    std::shared_ptr<const IniText> text = Cache().Load(ResolvePath(file));
    Location at = Locate(text->lines, section, key);
    if (at.key == kNone) return std::nullopt;
    const std::string& value = text->lines[at.key].value;
    bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// The line end the file already uses (that of its first line), CR LF for a file without one.
std::string LineEndOf(const std::string& bytes) {
    size_t lf = bytes.find('\n');
    return lf != std::string::npos && (lf == 0 || bytes[lf - 1] != '\r') ? "\n" : "\r\n";
}

// What completes the text before `at` to whole lines, so that a line can start there: nothing
// after a LF or at the start, the LF after a CR that lost it, otherwise the file's line end.
std::string LineEndBefore(const std::string& bytes, size_t at, const std::string& eol) {
    if (at == 0 || bytes[at - 1] == '\n') return {};
    return bytes[at - 1] == '\r' ? "\n" : eol;
}

}  // namespace

int IniGetInt(const std::string& section, const std::string& key, int defaultValue, const std::string& file) {
    std::optional<std::string> value = FindValue(section, key, file);
    if (!value || value->empty()) return defaultValue;
    const char* c = value->c_str();
    while (IsBlank(*c)) ++c;
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    uint32_t number = 0;
    for (; *c >= '0' && *c <= '9'; ++c) number = number * 10u + static_cast<uint32_t>(*c - '0');
    if (negative) number = 0u - number;
    return static_cast<int>(number);
}

int IniGetString(const std::string& section, const std::string& key, const char* defaultValue, char* out, int size,
                 const std::string& file) {
    if (!out || size <= 0) return 0;
    std::optional<std::string> value = FindValue(section, key, file);
    std::string text = value ? *value : std::string(defaultValue ? defaultValue : "");
    if (!value)
        while (!text.empty() && IsBlank(text.back())) text.pop_back();
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return static_cast<int>(n);
}

std::string IniGetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                         const std::string& file, int size) {
    if (size <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(size));
    int n = IniGetString(section, key, defaultValue.c_str(), buffer.data(), size, file);
    return std::string(buffer.data(), static_cast<size_t>(n));
}

bool IniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file) {
    std::string path = ResolvePath(file);
    if (path.empty()) return false;
    std::string bytes;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        std::vector<uint8_t> data;
        if (!S_ISREG(st.st_mode) || !ReadFile(path, data)) return false;
        bytes.assign(data.begin(), data.end());
    }

    std::vector<IniLine> lines = ParseLines(bytes);
    std::string eol = LineEndOf(bytes);
    Location at = Locate(lines, section, key);
    if (at.key != kNone) {
        const IniLine& line = lines[at.key];
        bytes.replace(line.begin, line.end - line.begin, line.name + "=" + value);
    } else if (at.section != kNone) {
        const IniLine& after = lines[at.lastKey != kNone ? at.lastKey : at.section];
        bytes.insert(after.next, LineEndBefore(bytes, after.next, eol) + key + "=" + value + eol);
    } else {
        bytes += LineEndBefore(bytes, bytes.size(), eol) + "[" + section + "]" + eol + key + "=" + value + eol;
    }

    // A reader never sees half a file.
    bool ok = ReplaceFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    Cache().Forget(path);
    return ok;
}

}  // namespace platform
