#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, FourSignificantDigitsAsTheFrameRateShowsThem) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {59.94005994005994, "59.94"}, {60.0, "60."},      {0.0, "0."},           {1234.6, "1235"},
        {999.96, "1000"},             {12346.0, "1.235e+004"}, {0.05, "5.e-002"}, {0.5, "0.5"},   {0.001, "1.e-003"},
        {9.5, "9.5"},                 {100.0, "100."},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FormatGcvt(c.value, 4), c.text) << c.value;
}
