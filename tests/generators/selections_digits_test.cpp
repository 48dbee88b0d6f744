/*
 * Checks the text selectionsText builds for the Pick 3 and Pick 4 digit games, byte for byte where
 * the draws are scripted. Each expected text is a fixed header followed by one "d - d - d" line
 * per selection. The tests show how constants and lucky-number mode change which positions are
 * drawn.
 */
#include "core/appstate.h"
#include "core/gametable.h"
#include "generators/selections.h"
#include "platform/format.h"
#include "shell/randommode.h"
#include "support/apptest.h"

using core::appState;
using core::gameByCode;
using core::GameRow;

namespace {

using generators::selectionsText;

const GameRow& pick3() { return *gameByCode(core::Game::Pick3); }
const GameRow& pick4() { return *gameByCode(core::Game::Pick4); }

// The fixed clock's date and time as line 2 shows them; the time follows the system's format.
std::string dateLine() { return "06/14/96     " + platform::timeText(QDateTime(QDate(1996, 6, 14), QTime(13, 5, 9))); }

class DigitSelections : public testing_support::AppTest { };

TEST_F(DigitSelections, MultipleTextOfPick3)
{
    auto* random = testing_support::installScriptedRandom();
    // 9r rounds to 3, 0, 9, then 7, 7, 1.
    random->script({ 0.34f, 0.0f, 0.99f, 0.78f, 0.78f, 0.11f });
    const std::string expected = "Tarvix Plenar!\n" + dateLine()
        + "\n"
          "Constants: Off\n"
          "2 selections\n"
          "\n"
          "Pick 3\n"
          "\n"
          "All of the below are based\n"
          "on random computer picks\n"
          "\n"
          "3 - 0 - 9\n"
          "7 - 7 - 1\n";
    EXPECT_EQ(selectionsText(pick3(), 2), expected);
    // Two selections of three drawn digits make six draws, and the count expects one clock reseed
    // before each.
    EXPECT_EQ(random->clockReseeds, 6);
}

TEST_F(DigitSelections, Pick4ConstantsKeepTheirPositionsInLuckyMode)
{
    auto* random = testing_support::installScriptedRandom();
    appState().LuckyNumber = 123456.0f;
    shell::setLuckyNumberMode(true);
    appState().Pick4Constants = { "", "7", "", "0" };
    // Positions 1 and 3 are constants, so only positions 0 and 2 are drawn. 0.5 and 0.7 give 4 and
    // 6 in the first line, and 0.12 and 0.89 give 1 and 8 in the second.
    random->script({ 0.5f, 0.7f, 0.12f, 0.89f });
    const std::string expected = "Tarvix Plenar!\n" + dateLine()
        + "\n"
          "Constants: On\n"
          "2 selections\n"
          "\n"
          "Pick 4\n"
          "\n"
          "All of the below are based\n"
          "on the number 123456\n"
          "\n"
          "4 - 7 - 6 - 0\n"
          "1 - 7 - 8 - 0\n";
    EXPECT_EQ(selectionsText(pick4(), 2), expected);
    EXPECT_EQ(random->seeds, std::vector<double>(4, 123456.0)); // constants are not drawn
}

TEST_F(DigitSelections, AllConstantsGiveTheSameCombinationEveryTime)
{
    testing_support::installScriptedRandom(); // any draw would fail the test
    appState().Pick3Constants = { "1", "2", "3" };
    const std::string text = selectionsText(pick3(), 3);
    EXPECT_NE(text.find("\n\n1 - 2 - 3\n1 - 2 - 3\n1 - 2 - 3\n"), std::string::npos);
    // The last 11 characters are a line feed, the combination and its own line feed, so the text
    // ends on the third combination.
    EXPECT_EQ(text.substr(text.size() - 11), "\n1 - 2 - 3\n");
}

}
