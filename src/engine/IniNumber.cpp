/*
 * Reads numbers through the platform's INI functions, then clamps them, so callers receive values
 * inside the range they pass.
 */
#include "engine/IniNumber.h"

#include <algorithm>
#include <cmath>

#include "platform/IniFile.h"
#include "platform/NumberFormat.h"

int IniReadInt(const std::string& section, const std::string& key, int defaultValue, NumberRange range,
               const std::string& file) {
    const int value = platform::IniGetInt(section, key, defaultValue, file);
    return static_cast<int>(std::clamp(static_cast<double>(value), range.low, range.high));
}

double IniReadDouble(const std::string& section, const std::string& key, const char* defaultText, NumberRange range,
                     const std::string& file, int size) {
    double value = platform::AtofC(platform::IniGetString(section, key, defaultText, file, size));
    // std::clamp would pass NaN through, so this test comes first; the default's own number is
    // still clamped below.
    if (!std::isfinite(value)) value = platform::AtofC(defaultText);
    return std::clamp(value, range.low, range.high);
}
