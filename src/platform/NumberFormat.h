// Number formatting as the original C runtime did it where ours differs.
#pragma once

#include <string>

namespace platform {

// A value with `digits` significant digits: fixed notation with trailing zeros removed (the
// decimal point stays, as in "60."), or exponent notation ("1.235e+004") when the exponent is
// below -1 or not below `digits`.
std::string FormatGcvt(double value, int digits);

}  // namespace platform
