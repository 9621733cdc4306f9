// The ANSI code page of the narrow texts the game hands to its bitmap fonts: Windows-1252.
// Bytes 0x00-0x7F and 0xA0-0xFF stand for the characters of the same value; 0x80-0x9F follow the
// code page's table, and its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same value.
#pragma once

#include <string>
#include <string_view>

namespace platform {

char16_t AnsiToUtf16(unsigned char byte);

std::u16string AnsiToUtf16(std::string_view text);

}  // namespace platform
