/*
 * Checks the text helpers. formatNumber fills a pattern of 0 and # digit places, keeps other
 * characters as written, scales by 100 for %, and rounds decimals half up on the number's shortest
 * decimal text. formatDigits lays a string of digits into a pattern's places from the right.
 * onOneLine turns line breaks into blanks, and the date and plain number helpers give fixed forms.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

using platform::formatDigits;
using platform::formatNumber;
using platform::onOneLine;

// Each 0 or # is one digit place: a shorter value is padded with zeros, a longer one keeps all its
// digits (100 with 0# gives 100), and the minus sign goes ahead of the padding.
TEST(FormatNumber, WholeNumberPatterns)
{
    struct Case {
        long long value;
        const char* pattern;
        const char* text;
    } const cases[] = {
        { 0, "0", "0" },
        { 7, "0", "7" },
        { 0, "0#", "00" },
        { 7, "0#", "07" },
        { 12, "0#", "12" },
        { 100, "0#", "100" },
        { 5, "00#", "005" },
        { 7, "(0#)", "(07)" },
        { -3, "0#", "-03" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << ' ' << c.pattern;
}

// Rounding acts on the decimal text. 213/20 + 210 is 220.65 and gives 220.7, 999.95 carries to
// 1000.0, and 1/16 is 6.25% and gives 06.3%. At 0.0005 the percentage 0.05 rounds up to 00.1%; at
// 0.0004 it rounds down to 00.0%.
TEST(FormatNumber, DecimalsAndPercentages)
{
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    } const cases[] = {
        { 0.0f, "00#.0", "000.0" },
        { 6.5f, "00#.0", "006.5" },
        { 112.34f, "00#.0", "112.3" },
        { 999.95f, "00#.0", "1000.0" },
        { 1058.0f, "00#.0", "1058.0" },
        { 213.0f / 20.0f + 210.0f, "00#.0", "220.7" }, // an exact half in decimals rounds up
        { 10.65f, "00#.0", "010.7" },
        { 0.0f, "00#.0%", "000.0%" },
        { 0.4f, "00#.0%", "040.0%" },
        { 1.0f, "00#.0%", "100.0%" },
        { 0.122f, "00#.0%", "012.2%" },
        { 1.0f / 16.0f, "0#.0%", "06.3%" },
        { 0.0f, "0#.0%", "00.0%" },
        { 1.0f / 3.0f, "0#.0%", "33.3%" },
        { 1.0f, "0#.0%", "100.0%" },
        { 0.25f, "(00#.0%)", "(025.0%)" },
        { 2.0f, "(00#.0)", "(002.0)" },
        { 0.04f, "0#.0%", "04.0%" },
        { 0.0005f, "0#.0%", "00.1%" },
        { 0.0004f, "0#.0%", "00.0%" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << ' ' << c.pattern;
}

// 2.675 as a double lies just under 2.675 in binary, yet its shortest text is 2.675 and gives
// 002.7; a negative half rounds away from zero, and a negative that rounds to zero shows no sign.
TEST(FormatNumber, DoublesRoundOnTheirOwnShortestText)
{
    EXPECT_EQ(formatNumber(0.125, "0#.0%"), "12.5%");
    EXPECT_EQ(formatNumber(2.675, "00#.0"), "002.7");
    EXPECT_EQ(formatNumber(-2.25, "00#.0"), "-002.3");
    EXPECT_EQ(formatNumber(-0.01, "00#.0"), "000.0");
}

// Figures that fit in 64 bits take a quicker way than the exact text arithmetic; both ways meet at these edges.
TEST(FormatNumber, LargeTinyAndSignedFiguresAtTheEdgesOfTheQuickWay)
{
    // 1e20 and 3.4e38f are past 64 bits; 3.4e38 written out is 34 followed by 37 zeros. The long
    // long limits sit at the other edge, and 100 times the maximum in 0% goes past it.
    EXPECT_EQ(formatNumber(1e20, "0#"), "100000000000000000000");
    EXPECT_EQ(formatNumber(1e20, "00#.0%"), "10000000000000000000000.0%");
    EXPECT_EQ(formatNumber(3.4e38f, "0"), "34" + std::string(37, '0'));
    EXPECT_EQ(formatNumber(5e-20, "0.0"), "0.0");
    EXPECT_EQ(formatNumber(1.5e-7, "0.0000000"), "0.0000002");
    EXPECT_EQ(formatNumber(0.05, "0.0"), "0.1");
    EXPECT_EQ(formatNumber(0.95, "0"), "1");
    EXPECT_EQ(formatNumber(-0.0f, "0.0"), "0.0");
    // The sign falls inside the literal brackets and is dropped when the value rounds to zero:
    // -0.04 gives (0.0), -0.05 gives (-0.1).
    EXPECT_EQ(formatNumber(-0.04f, "(0.0)"), "(0.0)");
    EXPECT_EQ(formatNumber(-0.05f, "(0.0)"), "(-0.1)");
    EXPECT_EQ(formatNumber(0.5f, "0.00000000000000000000"), "0.50000000000000000000");
    // With no digit place before the point, a whole part of 7 still shows, while a whole part of 0
    // is left out.
    EXPECT_EQ(formatNumber(7, ".0"), "7.0");
    EXPECT_EQ(formatNumber(0, ".0"), ".0");
    EXPECT_EQ(formatNumber(std::numeric_limits<long long>::min(), "0#"), "-9223372036854775808");
    EXPECT_EQ(formatNumber(std::numeric_limits<long long>::max(), "0.00"), "9223372036854775807.00");
    EXPECT_EQ(formatNumber(std::numeric_limits<long long>::max(), "0%"), "922337203685477580700%");
}

// Every score a report can show up to 1000, in twentieths: each exact half of a tenth rounds up.
TEST(FormatNumber, ScoresInTwentiethsRoundHalvesUp)
{
    // Twentieth t is the value t / 20, and (t + 1) / 2 tenths is that value rounded half up: t =
    // 13 is 0.65, 7 tenths, written 000.7, and t = 20000 gives 1000.0. ASSERT stops the loop at
    // the first mismatch.
    for (int twentieths = 0; twentieths <= 20000; ++twentieths) {
        const long long tenths = (twentieths + 1) / 2;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%03lld.%lld", tenths / 10, tenths % 10);
        ASSERT_EQ(formatNumber(static_cast<float>(twentieths) / 20.0f, "00#.0"), expected) << twentieths;
    }
}

// Digits go in from the right: 45 in 0-0-0 is padded to 0-4-5, and digits beyond the places all go
// to the leftmost group, so 1234 gives 12-3-4. Empty input, or input that is not all digits, comes
// back unchanged.
TEST(FormatDigits, FillsPlacesFromTheRight)
{
    struct Case {
        const char* digits;
        const char* pattern;
        const char* text;
    } const cases[] = {
        { "123", "0-0-0", "1-2-3" },
        { "012", "0-0-0", "0-1-2" },
        { "45", "0-0-0", "0-4-5" },
        { "000", "0-0-0", "0-0-0" },
        { "1234", "0-0-0", "12-3-4" },
        { "1234", "0-0-0-0", "1-2-3-4" },
        { "0109121924", "00-00-00-00-00", "01-09-12-19-24" },
        { "010912192430", "00-00-00-00-00-00", "01-09-12-19-24-30" },
        { "010912243022", "00-00-00-00-00 (00)", "01-09-12-24-30 (22)" },
        { "999999999999999999999", "00-00-00-00-00-00", "99999999999-99-99-99-99-99" },
        { "", "0-0-0", "" },
        { "12a", "0-0-0", "12a" },
        { " 12", "0-0-0", " 12" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDigits(c.digits, c.pattern), c.text) << c.digits << ' ' << c.pattern;
}

// Each character with which a text box starts a new line becomes one blank; everything else stands, a cut-off
// UTF-8 sequence and the controls that break no line among it.
TEST(OnOneLine, LineEndsShowAsOneBlankEach)
{
    // CR and LF are each one blank, so CR LF gives two; tab, vertical tab and form feed stay as
    // they are.
    struct Case {
        const char* text;
        const char* shown;
    } const cases[] = {
        { "12\r\n3", "12  3" },
        { "\n", " " },
        { "7\r", "7 " },
        { "1\xE2\x80\xA8"
          "2",
            "1 2" },
        { "\xE2\x80\xA9", " " },
        { "\xEF\xB7\x90x\xEF\xB7\x91", " x " },
        { "\t1\v2\f3\xC2\x85", "\t1\v2\f3\xC2\x85" },
        { "1\xE2\x80", "1\xE2\x80" },
        { "\xC3\xA9", "\xC3\xA9" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(onOneLine(c.text), c.shown) << c.text;
}

// shortDate gives month/day/two-digit year, and plainNumber drops a zero fraction but keeps a real
// one.
TEST(FormatDates, ShortDateAndPlainNumbers)
{
    const QDateTime when(QDate(1996, 6, 14), QTime(13, 5, 9));
    EXPECT_EQ(platform::shortDate(when), "06/14/96");
    EXPECT_EQ(platform::shortDate(QDateTime(QDate(2001, 12, 3), QTime())), "12/03/01");
    EXPECT_NE(platform::timeText(when).find("05:09"), std::string::npos);
    EXPECT_EQ(platform::plainNumber(123456.0f), "123456");
    EXPECT_EQ(platform::plainNumber(1.5f), "1.5");
    EXPECT_EQ(platform::plainNumber(7.0f), "7");
}

}
