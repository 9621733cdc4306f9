// Numbers from the data set's 8-bit INI files held to what the code that uses them can take, so
// that no value of a data file reaches an overflowing sum or a cast of NaN: a value that is no
// finite number ("nan", "inf", "1e999") gives the default, any other is held within its range.
#pragma once

#include <string>

struct NumberRange {
    double low;
    double high;
};

// Positions on the 800 x 600 screen, with room for pictures placed off it.
constexpr NumberRange kScreenPositions{-10000.0, 10000.0};

// An integer value as the profile functions read it (the default when the key is missing or
// empty), held within the range.
int IniReadInt(const std::string& section, const std::string& key, int defaultValue, NumberRange range,
               const std::string& file);

// A value read as text (the default text when the key is missing) into `size` characters and
// converted as atof does in the C locale, held within the range; the default text's number when
// the value is no finite number.
double IniReadDouble(const std::string& section, const std::string& key, const char* defaultText, NumberRange range,
                     const std::string& file, int size = 256);
