/*
 * Checks how shell settings turn stored text into values: the status-bar setting becomes a whole
 * number clamped to the 16-bit range, and a colour becomes a 24-bit value or falls back to mid
 * grey.
 */
#include "shell/sectiontable.h"
#include "shell/shellsettings.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellSettings, StatusBarReadsAsAWholeNumber)
{
    const struct {
        const char* stored;
        int value;
    } cases[] = { { "", 1 }, { "1", 1 }, { "0", 0 }, { "2", 2 }, { "x", 0 }, { "1.4", 1 }, { "0.5", 0 }, { "1.5", 2 },
        { "99999", 32767 }, { "-99999", -32768 }, { "1e400", 32767 } };
    // Empty text reads as 1 but unreadable text as 0, and ties round to the even number: 0.5 gives
    // 0 and 1.5 gives 2.
    for (const auto& c : cases)
        EXPECT_EQ(shell::readStatusBar(QString::fromLatin1(c.stored)), c.value) << c.stored;
}

TEST(ShellSettings, ColourReadsAsA24BitValueOrMidGrey)
{
    const struct {
        const char* stored;
        std::uint32_t value;
    } cases[] = { { "8421504", 0x808080 }, { "0", 0 }, { "x", 0 }, { "16777215", 0xffffff }, { "16777216", 0x808080 },
        { "-1", 0x808080 }, { "255.4", 255 }, { "1e99", 0x808080 } };
    for (const auto& c : cases)
        EXPECT_EQ(shell::readColour(QString::fromLatin1(c.stored)), c.value) << c.stored;
    // Mid grey 0x808080 is 8421504 in decimal, the same value readColour falls back to.
    EXPECT_EQ(shell::colourText(shell::colourValue(0x80, 0x80, 0x80)), QStringLiteral("8421504"));
    // Red goes in the low byte and blue in the high one, so 1, 2, 3 packs to 0x030201.
    EXPECT_EQ(shell::colourValue(1, 2, 3), 0x030201u);
}

}
