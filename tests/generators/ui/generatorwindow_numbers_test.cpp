/*
 * Drives the number generator windows through the shared WindowTest fixture. Each test sets the
 * game choice, and any matrix constants, in appState. It then opens a window by name, works its
 * buttons, check boxes and scroll bars, and reads back panel captions, visibility and hints.
 * Random draws are scripted before each click on a numbers button, so the generated cells and the
 * multiple-selection text come out fixed. The game choice is set before each open, and a window is
 * closed before it is reopened under another game.
 */
#include "windowfixture.h"

#include "support/ui/modal.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "generators/ui/multipleselectionwindow.h"

using core::appState;
using core::gameByCode;
using core::matrixConstants;

namespace {

class NumberGenerators : public generator_tests::WindowTest {
protected:
    // isVisible is false when the widget or any of its ancestors is hidden, so this also reads
    // false for a control on a hidden window.
    bool shown(const QString& window, const QString& name) { return control<QWidget>(window, name)->isVisible(); }
};

TEST_F(NumberGenerators, OneWindowServesEveryMatrixByGameChoice)
{
    appState().GameChoice = core::Game::Pick530;
    // Constants are kept per game in the game table, here "07" for 5/30, and are set before the
    // window opens so that its panel reports them.
    matrixConstants(*gameByCode(core::Game::Pick530)) = "07";
    platform::ChildWindow* window = open(QStringLiteral("frmPick5"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("5/30 Number Generator"));
    EXPECT_EQ(caption(QStringLiteral("frmPick5"), QStringLiteral("pnlPick5ConstantsOn")),
        QStringLiteral("5/30 Constants are still on"));
    // Closed so that the next open starts from the 5/26 choice.
    window->closeWindow();

    appState().GameChoice = core::Game::Pick526; // keeps its own constants: none
    window = open(QStringLiteral("frmPick5"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("5/26 Number Generator"));
    EXPECT_FALSE(shown(QStringLiteral("frmPick5"), QStringLiteral("pnlPick5ConstantsOn")));
    // The hint is read by faking a mouse entry over the scroll bar; its text gives the range of
    // the multiple count, 2 to 40.
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick5"), QStringLiteral("pnlPick5Scroll"))),
        QStringLiteral("Choose from 2 to 40 combinations to be displayed at a time"));
}

TEST_F(NumberGenerators, Pick6CellsShowPlainNumbersAndTheTextTwoDigits)
{
    auto* random = testing_support::installScriptedRandom();
    appState().GameChoice = core::Game::Pick649;
    // "0512" holds two constants, 05 and 12, which take two of the six cells and leave four for
    // the scripted draws.
    matrixConstants(*gameByCode(core::Game::Pick649)) = "0512";
    open(QStringLiteral("frmPick6"));
    // 49r: 7, 49, 30, 20.
    random->script({ 0.1429f, 0.9999f, 0.6123f, 0.4082f });
    click(QStringLiteral("frmPick6"), QStringLiteral("cmdPick6Numbers"));
    QStringList cells;
    for (int k = 0; k < 6; ++k)
        cells << caption(QStringLiteral("frmPick6"), QStringLiteral("pnlPick6Display(%1)").arg(k));
    // Cells come out sorted ascending and without leading zeros: the constants 5 and 12 are mixed
    // in with the drawn 7, 20, 30 and 49.
    EXPECT_EQ(cells, (QStringList { "5", "7", "12", "20", "30", "49" }));
    // With no lucky number in play, the pick is described as a random one.
    EXPECT_EQ(caption(QStringLiteral("frmPick6"), QStringLiteral("pnlPick6Based")),
        QStringLiteral("The above is a random computer pick"));

    // Ticking the box turns on multiple selections; the scroll bar then sets how many, and the
    // panel echoes its value.
    control<QCheckBox>(QStringLiteral("frmPick6"), QStringLiteral("chkPick6Multiple"))->click();
    control<QScrollBar>(QStringLiteral("frmPick6"), QStringLiteral("hsbPick6Multiple"))->setValue(40);
    EXPECT_EQ(caption(QStringLiteral("frmPick6"), QStringLiteral("pnlPick6Multiple")), QStringLiteral("40"));
    // One script per combination: each of the 40 combinations draws the same four values, so every
    // combination line is the same.
    for (int i = 0; i < 40; ++i)
        random->script({ 0.1429f, 0.9999f, 0.6123f, 0.4082f });
    click(QStringLiteral("frmPick6"), QStringLiteral("cmdPick6Numbers"));
    // The combinations go to the separate frmPick6Multiple results window and are read back as one
    // text.
    const QStringList lines
        = shell::findWindowAs<generators::MultipleSelectionWindow>(QStringLiteral("frmPick6Multiple"))
              ->text()
              .split('\n');
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[2], QStringLiteral("Constants: On"));
    EXPECT_EQ(lines[5], QStringLiteral("6/49"));
    EXPECT_EQ(lines[10], QStringLiteral("05 - 07 - 12 - 20 - 30 - 49"));
    EXPECT_EQ(lines[49], QStringLiteral("05 - 07 - 12 - 20 - 30 - 49"));
}

TEST_F(NumberGenerators, PowerBallCellSitsApartUnderItsLabel)
{
    auto* random = testing_support::installScriptedRandom();
    appState().GameChoice = core::Game::PowerBall;
    open(QStringLiteral("frmPower"));
    EXPECT_EQ(caption(QStringLiteral("frmPower"), QStringLiteral("Panel3D1")), QStringLiteral("PowerBall"));
    // 45r: 40, 10, 44, 20, 30, then the ball 10.
    random->script({ 0.8889f, 0.2223f, 0.9778f, 0.4445f, 0.6667f, 0.2223f });
    click(QStringLiteral("frmPower"), QStringLiteral("cmdPowerNumbers"));
    QStringList cells;
    for (int k = 0; k < 6; ++k)
        cells << caption(QStringLiteral("frmPower"), QStringLiteral("pnlPowerDisplay(%1)").arg(k));
    // The first five cells are sorted, but the PowerBall, the last draw, stays in the sixth cell
    // outside the sort, even though its 10 repeats a main number.
    EXPECT_EQ(cells, (QStringList { "10", "20", "30", "40", "44", "10" }));
}

TEST_F(NumberGenerators, KenoShowsExactlyTheCellsOfTheSpotsInPlay)
{
    appState().GameChoice = core::Game::Keno;
    open(QStringLiteral("frmKeno"));
    auto* spots = control<QScrollBar>(QStringLiteral("frmKeno"), QStringLiteral("hsbKenoQuanity"));
    const auto shownCells = [this] {
        // Cells and labels 1 to n are shown and the rest hidden; returns n.
        int cells = 0;
        bool hiddenBefore = false;
        for (int k = 1; k <= 10; ++k) {
            const bool cell = shown(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoDisplay(%1)").arg(k));
            // The order label k must be visible exactly when its cell is; the streamed k names the
            // failing index.
            EXPECT_EQ(shown(QStringLiteral("frmKeno"), QStringLiteral("pnlNumberOrder(%1)").arg(k)), cell) << k;
            if (cell) {
                // hiddenBefore turns true at the first hidden cell, so any shown cell after it
                // means the shown cells are not one leading run.
                EXPECT_FALSE(hiddenBefore) << "cell " << k << " shown after a hidden one";
                ++cells;
            } else {
                hiddenBefore = true;
            }
        }
        return cells;
    };
    // A fresh Keno window starts at 4 spots, and the spot count panel reads the same.
    EXPECT_EQ(shownCells(), 4);
    EXPECT_EQ(caption(QStringLiteral("frmKeno"), QStringLiteral("PnlKenoQuanity")), QStringLiteral("4"));

    spots->setValue(5);
    EXPECT_EQ(shownCells(), 5);
    spots->setValue(10);
    EXPECT_EQ(shownCells(), 10);
    click(QStringLiteral("frmKeno"), QStringLiteral("cmdKenoNumbers"));
    // With all 10 spots in play, the last cell gets a number.
    EXPECT_NE(caption(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoDisplay(10)")), QString());

    // A jump from 10 straight to 4, as a drag does, leaves no stale number showing.
    const QString fourth = caption(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoDisplay(4)"));
    spots->setValue(4);
    EXPECT_EQ(shownCells(), 4);
    EXPECT_EQ(caption(QStringLiteral("frmKeno"), QStringLiteral("PnlKenoQuanity")), QStringLiteral("4"));
    // Cells that stay in play keep their numbers.
    EXPECT_EQ(caption(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoDisplay(4)")), fourth);
    // Cells 5 to 10, now out of play, are emptied as well as hidden.
    for (int k = 5; k <= 10; ++k)
        EXPECT_EQ(caption(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoDisplay(%1)").arg(k)), QString()) << k;
    spots->setValue(6);
    // Raising the count to 6 shows cell 6 empty, so a number cleared on the way down does not come
    // back.
    EXPECT_EQ(caption(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoDisplay(6)")), QString());

    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmKeno"), QStringLiteral("Frame3D4"))),
        QStringLiteral("Select the number of spots you want to play"));
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmKeno"), QStringLiteral("Frame3D3"))), QString());
}

TEST_F(NumberGenerators, KenoMultipleTextFollowsTheSpots)
{
    appState().GameChoice = core::Game::Keno;
    open(QStringLiteral("frmKeno"));
    // The spot count is set before multiple selections are turned on and their count chosen.
    control<QScrollBar>(QStringLiteral("frmKeno"), QStringLiteral("hsbKenoQuanity"))->setValue(6);
    control<QCheckBox>(QStringLiteral("frmKeno"), QStringLiteral("chkKenoMultiple"))->click();
    control<QScrollBar>(QStringLiteral("frmKeno"), QStringLiteral("hsbKenoMultiple"))->setValue(12);
    click(QStringLiteral("frmKeno"), QStringLiteral("cmdKenoNumbers"));
    const QString text
        = shell::findWindowAs<generators::MultipleSelectionWindow>(QStringLiteral("frmKenoMultiple"))->text();
    const QStringList lines = text.split('\n');
    // The header line names both the selection count and the spot count.
    EXPECT_EQ(lines[3], QStringLiteral("12 selections (6 spots)"));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_FALSE(text.endsWith('\n'));
    // Each Keno combination is six two-digit numbers, one per spot, and each number is followed by
    // two blanks, the last one included.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(\\d\\d  ){6}$")).match(lines[21]).hasMatch())
        << lines[21].toStdString();
}

TEST_F(NumberGenerators, ConstantsDialogTurnsThePanelOn)
{
    appState().GameChoice = core::Game::Pick649;
    open(QStringLiteral("frmPick6"));
    // expectModal runs the first lambda, which opens the constants dialog, and hands the dialog to
    // the second lambda, which fills it in and confirms it.
    testing_support::expectModal([&] { click(QStringLiteral("frmPick6"), QStringLiteral("cmdPick6Constants")); },
        [](QWidget* dialog) {
            // Two constants for 6/49, 05 and 12, are typed as digits.
            dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskPick6Constant"))->setDigits("0512");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPick6ConstantOK")), Qt::LeftButton);
        });
    EXPECT_EQ(caption(QStringLiteral("frmPick6"), QStringLiteral("pnlPick6ConstantsOn")),
        QStringLiteral("6/49 Constants are on"));
    EXPECT_TRUE(shown(QStringLiteral("frmPick6"), QStringLiteral("pnlPick6ConstantsOn")));

    appState().GameChoice = core::Game::Keno;
    open(QStringLiteral("frmKeno"));
    testing_support::expectModal([&] { click(QStringLiteral("frmKeno"), QStringLiteral("cmdKenoConstants")); },
        [](QWidget* dialog) {
            dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskKenoConstant"))->setDigits("80");
            // The Keno dialog is confirmed with Return in its edit box rather than with an OK
            // button.
            QTest::keyClick(
                dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskKenoConstant")), Qt::Key_Return);
        });
    // Keno constants are stored in appState, not in the game table.
    EXPECT_EQ(appState().KenoConstants, "80");
    EXPECT_EQ(caption(QStringLiteral("frmKeno"), QStringLiteral("pnlKenoConstantsOn")),
        QStringLiteral("Keno Constants are on"));
}

}
