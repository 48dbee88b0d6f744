/*
 * Drives the constants dialog for matrix games and PowerBall through its masked boxes and buttons.
 * It checks what Off/Cancel clears, how OK or Enter reports a number past the game's top, and how
 * digits are read back from a box. kBallRange and range build the exact prompts that the fake
 * message box records.
 */
#include "windowfixture.h"

#include "core/appstate.h"
#include "generators/constants.h"
#include "generators/ui/constantsdialog.h"

using core::appState;
using core::gameByCode;
using core::matrixConstants;

namespace {

const char* const kBallRange = "The PowerBall number you've entered is outside the number range of this game. It must "
                               "be between 1 and 45.";
std::string range(int top)
{
    return "You've entered a number outside the number range of this game. It must be between 1 and "
        + std::to_string(top) + ".";
}

class NumberConstantsDialog : public testing_support::WidgetTest { };

TEST_F(NumberConstantsDialog, OffCancelClearsTheCurrentMatrixOnly)
{
    appState().GameChoice = core::Game::Pick649;
    matrixConstants(*gameByCode(core::Game::Pick649)) = "0512";
    matrixConstants(*gameByCode(core::Game::Pick654)) = "54";
    appState().PowerConstants = "01";
    appState().PowerBallConstant = "02";

    generators::ConstantsDialog dialog(*gameByCode(core::Game::Pick649));
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmPick6Constant"));
    auto* box = dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPick6Constant"));
    // The box shows stored constants as two-digit places joined by dashes, with unfilled places as
    // underscores, so "0512" reads 05 and 12.
    EXPECT_EQ(box->displayText(), QStringLiteral("05-12-__-__-__-__"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPick6ConstantCancel")), Qt::LeftButton);
    EXPECT_EQ(matrixConstants(*gameByCode(core::Game::Pick649)), "");
    // Cancel empties only the open game's matrix, so the 6/54 string survives. PowerBall's Cancel
    // clears both its main and ball constants.
    EXPECT_EQ(matrixConstants(*gameByCode(core::Game::Pick654)), "54");

    generators::ConstantsDialog power(*gameByCode(core::Game::PowerBall));
    power.show();
    QTest::mouseClick(power.findChild<QPushButton*>(QStringLiteral("cmdPowerConstantCancel")), Qt::LeftButton);
    EXPECT_EQ(appState().PowerConstants, "");
    EXPECT_EQ(appState().PowerBallConstant, "");
}

TEST_F(NumberConstantsDialog, EnterInTheBallBoxChecksLikeOkWithoutABeep)
{
    generators::ConstantsDialog dialog(*gameByCode(core::Game::PowerBall));
    dialog.show();
    dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPowerConstant"))->setDigits("0546");
    auto* ball = dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPowerBallConstant"));
    ball->setDigits("46");
    QTest::keyClick(ball, Qt::Key_Return);
    // Enter in the ball box runs the same check as OK. 46 is past 45, so one exclamation message
    // titled Entry Error appears. There is no beep, the dialog stays open and nothing is stored.
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromLatin1(kBallRange));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);
    EXPECT_EQ(fakes.beeper->beeps, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(appState().PowerBallConstant, "");
}

TEST_F(NumberConstantsDialog, AnUnfilledPlaceShiftsTheDigitsThatFollow)
{
    appState().GameChoice = core::Game::Pick526;
    generators::ConstantsDialog dialog(*gameByCode(core::Game::Pick526));
    dialog.show();
    dialog.activateWindow();
    auto* box = dialog.findChild<platform::MaskedEdit*>(QStringLiteral("mskPick5Constant"));
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClicks(box, QStringLiteral("5"));
    QTest::keyClick(box, Qt::Key_Right); // the second place of the first number stays unfilled
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClicks(box, QStringLiteral("12"));
    // digits() drops the unfilled place, so the digits that follow shift left. "512" is then read
    // in pairs as 51 and 2, and 51 is past 26, which gives the range message.
    EXPECT_EQ(box->digits(), "512");
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPick5ConstantOK")), Qt::LeftButton);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromStdString(range(26)));
}

}
