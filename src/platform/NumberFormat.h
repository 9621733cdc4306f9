// Number formatting and reading as the original C runtime did it where ours differs.
#pragma once

#include <string>

namespace platform {

// A value with `digits` significant digits: fixed notation with trailing zeros removed (the
// decimal point stays, as in "60."), or exponent notation ("1.235e+004") when the exponent is
// below -1 or not below `digits`.
std::string FormatGcvt(double value, int digits);

// atof in the C locale, whatever locale the process runs in: leading blanks, then the longest
// number that follows ("2.5x" is 2.5); 0 when none does ("abc").
double AtofC(const std::string& text);

}  // namespace platform
