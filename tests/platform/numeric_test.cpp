/*
 * Checks the number readers. numericValue takes the leading number of a text, skipping blanks
 * anywhere in it, and accepts a sign, a point and an exponent written with E or D. It stops at the
 * first character that cannot continue the number. clampToInt16 rounds half to even into the
 * 16-bit range, and roundHalfEven must match std::nearbyint.
 */
#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Case {
    const char* text;
    double value;
};

// Blanks between digits are skipped, so 1 2 3 reads 123; a second point ends the number at 1.2; an
// exponent with no digits, as in 5e, is dropped; a text with no number is 0.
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
    // Too large a number becomes infinity rather than failing, and a megabyte of text with no
    // number is 0. clampToInt16 pins infinity to 32767 and NaN to 0, and rounds halves to the even
    // neighbour: 2.5 gives 2, 3.5 gives 4.
    EXPECT_TRUE(std::isinf(platform::numericValue("1e999999999999")));
    EXPECT_TRUE(std::isinf(platform::numericValue(std::string(400, '9'))));
    EXPECT_EQ(platform::numericValue(std::string(1 << 20, 'x')), 0);
    EXPECT_EQ(platform::clampToInt16(platform::numericValue(std::string(400, '9'))), 32767);
    EXPECT_EQ(platform::clampToInt16(-1e9), -32768);
    EXPECT_EQ(platform::clampToInt16(2.5), 2);
    EXPECT_EQ(platform::clampToInt16(3.5), 4);
    EXPECT_EQ(platform::clampToInt16(NAN), 0);
}

// Whatever the value, the same result as the library's rounding in its default mode, sign of zero included.
TEST(RoundHalfEven, AgreesWithTheLibrary)
{
    // The edges cover halves, the last double below 0.5, values around 2^52, past which every
    // double is whole, the smallest subnormal and the infinities; signbit checks that -0.5 rounds
    // to -0.0.
    const double edges[] = { 0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
        2.4999, 32767.5, -32768.5, 16777215.5, 4503599627370495.5, -4503599627370495.5, 4503599627370496.0,
        9007199254740993.0, 1e300, -1e300, 5e-324, HUGE_VAL, -HUGE_VAL };
    for (const double value : edges) {
        const double rounded = platform::roundHalfEven(value);
        EXPECT_EQ(rounded, std::nearbyint(value)) << value;
        EXPECT_EQ(std::signbit(rounded), std::signbit(std::nearbyint(value))) << value;
    }
    EXPECT_TRUE(std::isnan(platform::roundHalfEven(NAN)));
    // Every half and quarter step across the range a setting or a 16-bit value can take.
    for (double value = -70000.0; value <= 70000.0; value += 0.25)
        ASSERT_EQ(platform::roundHalfEven(value), std::nearbyint(value)) << value;
}

}
