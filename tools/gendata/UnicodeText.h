#pragma once

#include <filesystem>
#include <string>

// Writes every UTF-8 file below `from` to the same place below `to` as the game reads its texts:
// UTF-16 little-endian with a byte-order mark and CR LF line ends. Throws on a file that is not
// UTF-8 or has a line longer than the game reads (254 units with its CR LF).
void WriteUnicodeTexts(const std::filesystem::path& from, const std::filesystem::path& to);

// One text in that form.
std::string ToUnicodeText(const std::string& utf8);
