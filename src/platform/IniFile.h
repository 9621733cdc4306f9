// 8-bit INI files read and written the way the Windows profile functions do it: sections and
// keys without regard to case, the first matching section and the first matching key in it,
// "key=value" lines with blanks around names and values ignored, ';' lines as comments. File
// paths are resolved without regard to case; a file that cannot be read counts as empty.
#pragma once

#include <string>

namespace platform {

// The integer value of the key: blanks and an optional sign, then decimal digits up to the first
// non-digit, wrapping as an unsigned 32-bit number ("4294967295" is -1, "3.5" is 3, "abc" is 0).
// The default when the key is missing or its value is empty.
int IniGetInt(const std::string& section, const std::string& key, int defaultValue, const std::string& file);

// Copies the key's value (one pair of surrounding quotes removed), or the default (null is "")
// without its trailing blanks, into `out`: at most size - 1 characters and a terminating zero.
// Returns the number of characters copied.
int IniGetString(const std::string& section, const std::string& key, const char* defaultValue, char* out, int size,
                 const std::string& file);

// The same value as a string, cut to size - 1 characters.
std::string IniGetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                         const std::string& file, int size = 255);

// Sets the key to the value: an existing key's line is replaced (its spelling kept), a new key
// goes after the last key of its section, a new section is appended, a missing file is created.
// Every other byte of the file stays as it was. False when the file could not be written, for
// example when its folder does not exist.
bool IniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& file);

}  // namespace platform
