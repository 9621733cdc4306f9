/*
 * Checks number formatting to four significant digits and the reading of a number from the start
 * of a text.
 */
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, FourSignificantDigitsAsTheFrameRateShowsThem) {
    struct Case {
        double value;
        const char* text;
    };
    // The point stays without decimals ("60."), except where four digits come before it ("1235").
    // Larger values and those below 0.1 get a three-digit exponent.
    const Case cases[] = {
        {59.94005994005994, "59.94"}, {60.0, "60."},      {0.0, "0."},           {1234.6, "1235"},
        {999.96, "1000"},             {12346.0, "1.235e+004"}, {0.05, "5.e-002"}, {0.5, "0.5"},   {0.001, "1.e-003"},
        {9.5, "9.5"},                 {100.0, "100."},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FormatGcvt(c.value, 4), c.text) << c.value;
}

TEST(NumberFormat, AtofReadsTheLeadingNumberWithAPoint) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that does not fit, so "4,5" gives 4; without any number
    // the result is 0.
    const Case cases[] = {
        {"0.1", 0.1}, {"  -2.75", -2.75}, {"+3", 3.0}, {"1.5e2", 150.0}, {"2.5x", 2.5}, {"abc", 0.0}, {"", 0.0},
        {"4,5", 4.0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::AtofC(c.text), c.value) << c.text;
}
