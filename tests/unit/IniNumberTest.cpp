// Numbers of the data set's INI files, held to what the game can use.
#include "engine/IniNumber.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace {

TEST(IniNumber, NumbersOutsideWhatTheGameCanUseAreHeldToItsRangeOrGiveTheDefault) {
    TempFolder temp;
    const NumberRange range{1.0, 10000.0};
    struct Case {
        const char* text;  // null: no key at all
        double number;     // read as text, default "50.0"
        int integer;       // read as an integer, default 600
    };
    const Case cases[] = {
        {nullptr, 50.0, 600},
        {"12.5", 12.5, 12},
        {"nan", 50.0, 1},       // the integer reader stops at the first non-digit: 0
        {"-nan", 50.0, 1},
        {"inf", 50.0, 1},
        {"-inf", 50.0, 1},
        {"1e999", 50.0, 1},
        {"-5", 1.0, 1},
        {"0", 1.0, 1},
        {"2147483647", 10000.0, 10000},
        {"-2147483648", 1.0, 1},
        {"1e300", 10000.0, 1},
        {"abc", 1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        const std::string file = temp.Write("Values" + std::to_string(&c - cases) + ".ini",
                                            c.text ? std::string("[S]\r\nK=") + c.text + "\r\n" : "[S]\r\n");
        EXPECT_EQ(IniReadDouble("S", "K", "50.0", range, file, 20), c.number);
        EXPECT_EQ(IniReadInt("S", "K", 600, range, file), c.integer);
    }
}

}  // namespace
