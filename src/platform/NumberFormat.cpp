/*
 * Prints the value in exponent form first, to learn its exponent after rounding, and then picks
 * the final notation from that.
 */
#include "platform/NumberFormat.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Removes the zeros after the last significant decimal digit; the decimal point stays.
void StripTrailingZeros(std::string& number) {
    // Without a point the zeros belong to the whole number, and stripping would turn 100 into 1.
    if (number.find('.') == std::string::npos) return;
    while (!number.empty() && number.back() == '0') number.pop_back();
}

}  // namespace

std::string FormatGcvt(double value, int digits) {
    if (digits < 1) digits = 1;
    if (digits > 17) digits = 17;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const char* e = std::strchr(buffer, 'e');
    if (!e) return buffer;  // infinity or not a number
    int exponent = std::atoi(e + 1);

    // For 4 digits, 0.05 has exponent -2 and becomes "5.e-002".
    if (exponent < -1 || exponent > digits - 1) {
        std::string mantissa(buffer, static_cast<size_t>(e - buffer));
        StripTrailingZeros(mantissa);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + tail;
    }
    // For 3 digits, 9.996 first rounds to 1.00e+01, so one decimal is left: "10.0", stripped to
    // "10.".
    std::snprintf(buffer, sizeof buffer, "%.*f", digits - 1 - exponent, value);
    std::string fixed = buffer;
    StripTrailingZeros(fixed);
    return fixed;
}

double AtofC(const std::string& text) {
    // Created at the first call and kept for later ones.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, c);
}

}  // namespace platform
