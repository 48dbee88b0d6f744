#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Case {
    const char* text;
    double value;
};

TEST(NumericValue, ReadsTheLeadingNumber)
{
    const Case cases[] = {
        { "", 0 },
        { "abc", 0 },
        { "7", 7 },
        { "  42", 42 },
        { "12abc", 12 },
        { "05", 5 },
        { "00", 0 },
        { "1 2 3", 123 },
        { "-7", -7 },
        { "+ 8", 8 },
        { "3.25", 3.25 },
        { ".5", 0.5 },
        { "1.2.3", 1.2 },
        { "1e3", 1000 },
        { "2E-1x", 0.2 },
        { "4D2", 400 },
        { "5e", 5 },
        { "-", 0 },
        { ".", 0 },
        { "\t9\n", 9 },
        { "999999", 999999 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(platform::numericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumericValue, IsTotalOnHugeInput)
{
    EXPECT_TRUE(std::isinf(platform::numericValue("1e999999999999")));
    EXPECT_TRUE(std::isinf(platform::numericValue(std::string(400, '9'))));
    EXPECT_EQ(platform::numericValue(std::string(1 << 20, 'x')), 0);
    EXPECT_EQ(platform::clampToInt16(platform::numericValue(std::string(400, '9'))), 32767);
    EXPECT_EQ(platform::clampToInt16(-1e9), -32768);
    EXPECT_EQ(platform::clampToInt16(2.5), 2);
    EXPECT_EQ(platform::clampToInt16(3.5), 4);
    EXPECT_EQ(platform::clampToInt16(NAN), 0);
}

}
