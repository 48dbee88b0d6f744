/*
 * Checks storeConstants against a table of typed boxes, then drives ConstantsDialog directly for
 * three behaviours: Cancel, Enter in the PowerBall ball box, and digits typed with a gap. The
 * table names games by numeric code or by Game constant. Each row resets app state, snapshots the
 * game's stored boxes through constantsBoxes, and expects a Stored outcome to write the typed
 * boxes and any other outcome to leave them as they were. The dialog tests set constants in app
 * state, open a dialog for one game, and read back app state along with the fake message box and
 * beeper that the fixture supplies.
 */
#include "windowfixture.h"

#include "core/appstate.h"
#include "generators/constants.h"
#include "generators/ui/constantsdialog.h"

namespace {

using generators::ConstantsOutcome;
using Kind = ConstantsOutcome::Kind;

// Repeat message for every game but PowerBall; PowerBall's text adds that the ball may repeat a
// main number.
const char* const kRepeat = "A number has been entered more than once. No duplicate numbers are allowed.";
const char* const kPowerRepeat = "A number has been entered more than once. No duplicate numbers are allowed (the "
                                 "PowerBall however can repeat one of the first five).";
const char* const kBallRange = "The PowerBall number you've entered is outside the number range of this game. It must "
                               "be between 1 and 45.";
// range(26) ends with "between 1 and 26.", the text the Pick 5 5/26 rows and the dialog test below
// expect.
std::string range(int top)
{
    return "You've entered a number outside the number range of this game. It must be between 1 and "
        + std::to_string(top) + ".";
}

// typed holds one box, or for PowerBall the main box and then the ball box; focus is the index of
// the box the outcome should point at.
struct Check {
    int code;
    std::vector<std::string> typed; // the digits of each box
    Kind kind;
    std::string message;
    int focus;
};

class NumberConstants : public testing_support::AppTest {
protected:
    // What is stored for the game: its text, or for PowerBall the main text and the ball.
    static std::vector<std::string> stored(const GameRow& game) { return generators::constantsBoxes(game); }
};

TEST_F(NumberConstants, ChecksInTheirOrderAndStoresOnlyWhatPasses)
{
    // Conflicting rows show the order: "056005" has both 60 and a repeat and gets the repeat text,
    // Keno's "810505" gets the range text, and PowerBall "0346","46" gets the ball text with focus
    // 1 even though 46 is also in the main box.
    const Check checks[] = {
        // Pick 6 6/49 (13) and Pick 5 (5/26 is 17, 5/30 is 32): repeats before the range.
        { 13, { "0512" }, Kind::Stored, "", 0 },
        { 13, { "0560" }, Kind::Rejected, range(49), 0 },
        { 13, { "0505" }, Kind::Rejected, kRepeat, 0 },
        { 13, { "056005" }, Kind::Rejected, kRepeat, 0 },
        { 13, { "055" }, Kind::Rejected, kRepeat, 0 }, // "05" then "5_": the same number twice
        { 13, { "00" }, Kind::Rejected, range(49), 0 },
        { 13, { "" }, Kind::NothingEntered, generators::kNothingEntered, 0 },
        { 17, { "512" }, Kind::Rejected, range(26), 0 }, // "5_-12" reads as 51 and 2
        { 17, { "0512" }, Kind::Stored, "", 0 },
        { 32, { "3031" }, Kind::Rejected, range(30), 0 },
        { 1, { "010203040506" }, Kind::Stored, "", 0 },
        // Keno: the range before repeats.
        { Game::Keno, { "01020304050607080980" }, Kind::Stored, "", 0 },
        { Game::Keno, { "0581" }, Kind::Rejected, range(80), 0 },
        { Game::Keno, { "810505" }, Kind::Rejected, range(80), 0 },
        { Game::Keno, { "0505" }, Kind::Rejected, kRepeat, 0 },
        { Game::Keno, { "" }, Kind::NothingEntered, generators::kNothingEntered, 0 },
        // PowerBall: the ball first, then the five, then repeats among the five.
        { Game::PowerBall, { "0346", "46" }, Kind::Rejected, kBallRange, 1 },
        { Game::PowerBall, { "0346", "" }, Kind::Rejected, range(45), 0 },
        { Game::PowerBall, { "0303", "" }, Kind::Rejected, kPowerRepeat, 0 },
        { Game::PowerBall, { "03", "00" }, Kind::Rejected, kBallRange, 1 },
        { Game::PowerBall, { "", "" }, Kind::NothingEntered, generators::kNothingEntered, 0 },
        { Game::PowerBall, { "0311", "03" }, Kind::Stored, "", 0 },
        { Game::PowerBall, { "", "7" }, Kind::Stored, "", 0 },
    };
    for (const Check& c : checks) {
        // Labels failures with the game code and the first box.
        SCOPED_TRACE(::testing::Message() << c.code << " " << c.typed.front());
        // Reset for every row so that an earlier stored row cannot leak into the next snapshot.
        resetAppState();
        const GameRow& game = *gameByCode(c.code);
        const std::vector<std::string> before = stored(game);
        const ConstantsOutcome outcome = generators::storeConstants(game, c.typed);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.focusBox, c.focus);
        if (c.kind == Kind::Stored) {
            std::vector<std::string> expected = c.typed;
            EXPECT_EQ(stored(game), expected);
        } else {
            EXPECT_EQ(stored(game), before);
        }
    }
}

TEST_F(NumberConstants, OffCancelClearsTheCurrentMatrixOnly)
{
    appState().GameChoice = 13;
    // Games 13 and 16 both get constants so the test can see that Cancel on 13 leaves 16 alone.
    matrixConstants(*gameByCode(13)) = "0512";
    matrixConstants(*gameByCode(16)) = "54";
    appState().PowerConstants = "01";
    appState().PowerBallConstant = "02";

    generators::ConstantsDialog dialog(*gameByCode(13));
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmPick6Constant"));
    auto* box = dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPick6Constant"));
    // The stored "0512" fills the first two pairs, and the remaining places show as underscores.
    EXPECT_EQ(box->displayText(), QStringLiteral("05-12-__-__-__-__"));
    // Cancel clears the current game's constants rather than closing with them unchanged.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPick6ConstantCancel")), Qt::LeftButton);
    EXPECT_EQ(matrixConstants(*gameByCode(13)), "");
    EXPECT_EQ(matrixConstants(*gameByCode(16)), "54");

    // For PowerBall, Cancel clears both the main constants and the ball.
    generators::ConstantsDialog power(*gameByCode(Game::PowerBall));
    power.show();
    QTest::mouseClick(power.findChild<QPushButton*>(QStringLiteral("cmdPowerConstantCancel")), Qt::LeftButton);
    EXPECT_EQ(appState().PowerConstants, "");
    EXPECT_EQ(appState().PowerBallConstant, "");
}

TEST_F(NumberConstants, EnterInTheBallBoxChecksLikeOkWithoutABeep)
{
    generators::ConstantsDialog dialog(*gameByCode(Game::PowerBall));
    dialog.show();
    // The main box "0546" and the ball "46" both contain 46, and the ball is checked first.
    dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPowerConstant"))->setDigits("0546");
    auto* ball = dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPowerBallConstant"));
    ball->setDigits("46");
    // Return in the ball box runs the same check as OK.
    QTest::keyClick(ball, Qt::Key_Return);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromLatin1(kBallRange));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);
    // The error shows in a message box without a beep, the dialog stays open, and the ball is not
    // stored.
    EXPECT_EQ(fakes.beeper->beeps, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(appState().PowerBallConstant, "");
}

TEST_F(NumberConstants, AnUnfilledPlaceShiftsTheDigitsThatFollow)
{
    appState().GameChoice = 17;
    generators::ConstantsDialog dialog(*gameByCode(17));
    dialog.show();
    dialog.activateWindow();
    auto* box = dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPick5Constant"));
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClicks(box, QStringLiteral("5"));
    QTest::keyClick(box, Qt::Key_Right); // the second place of the first number stays unfilled
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClicks(box, QStringLiteral("12"));
    // The unfilled place is dropped and the later digits close up, so the box yields "512" rather
    // than keeping a gap.
    EXPECT_EQ(box->digits(), "512");
    // OK reads "512" as 51 and 2, and 51 is above 26, so the range message appears.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPick5ConstantOK")), Qt::LeftButton);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromStdString(range(26)));
}

}
