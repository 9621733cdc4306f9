// Values from the UTF-16 INI files that hold every text the player reads. The files are
// little-endian with a byte-order mark; lines end in CR LF and hold at most 254 units. Section
// and key names stand at the start of their lines and are compared exactly (by the low byte of
// each unit against the 8-bit names). A value keeps the CR LF that ends its line.
#pragma once

#include <string>

// Writes the value of `key` in `section` (or the default when the file, the byte-order mark, the
// section or the key is missing) into `out`, whose capacity is `size` units with the terminating
// zero. A value that does not fit is replaced by the default; when that does not fit either, `out`
// is left as it was. Returns the length of `out` afterwards (at most `size`).
int GetUnicodeProfileString(const char* section, const char* key, const char16_t* defaultValue, char16_t* out,
                            int size, const char* file);

// The same into a string, for a buffer of `size` units.
std::u16string GetUnicodeProfileString(const std::string& section, const std::string& key,
                                       const std::u16string& defaultValue, const std::string& file, int size);

// A value without the line end it keeps (every CR and LF at its end).
std::u16string WithoutLineEnd(std::u16string value);
