/*
 * Tests the Pick 3 and Pick 4 generators, first through selectionsText with a scripted random
 * source and then through the frmPick3 and frmPick4 windows driven by the window fixture. Each
 * test sets shared app state before drawing or opening a window: the chosen game, the per-position
 * constants, the lucky number and lucky mode. The scripted source both supplies each draw and
 * records how it was reseeded. The window tests follow the generator through opening, a single
 * selection, switching to multiple selections with a separate results window, closing that window,
 * hint texts and the constants dialog.
 */
#include "windowfixture.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "generators/selections.h"
#include "generators/ui/multiplewindow.h"
#include "platform/format.h"
#include "shell/randommode.h"

#include <QTimer>

namespace {

using generators::selectionsText;

// Both helpers dereference gameByCode's result, so the game table must hold these codes.
const GameRow& pick3() { return *gameByCode(Game::Pick3); }
const GameRow& pick4() { return *gameByCode(Game::Pick4); }

// The fixed clock's date and time as line 2 shows them; the time follows the system's format.
std::string dateLine() { return "06/14/96     " + platform::timeText(QDateTime(QDate(1996, 6, 14), QTime(13, 5, 9))); }

// Plain app fixture: the selectionsText tests need state and a scripted random source but no
// window.
class DigitSelections : public testing_support::AppTest { };

TEST_F(DigitSelections, MultipleTextOfPick3)
{
    auto* random = testing_support::installScriptedRandom();
    // 9r rounds to 3, 0, 9, then 7, 7, 1.
    random->script({ 0.34f, 0.0f, 0.99f, 0.78f, 0.78f, 0.11f });
    // Ten header lines come first (title, date, constants state, count, blank, game, blank, two
    // based-on lines, blank), then one line per selection with its digits joined by " - ", each
    // line ended by a line feed.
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
    // One clock reseed per drawn digit: two selections of three digits each give 6.
    EXPECT_EQ(random->clockReseeds, 6);
}

TEST_F(DigitSelections, Pick4ConstantsKeepTheirPositionsInLuckyMode)
{
    auto* random = testing_support::installScriptedRandom();
    appState().LuckyNumber = 123456.0f;
    shell::setLuckyNumberMode(true);
    // Positions 1 and 3 are fixed at 7 and 0 and the empty entries are drawn, so each selection
    // needs only two draws and the script holds four.
    appState().Pick4Constants = { "", "7", "", "0" };
    // With 9r rounded and halves going to even, 0.5 gives 4 and 0.7 gives 6 for the first
    // selection, and 0.12 gives 1 and 0.89 gives 8 for the second.
    random->script({ 0.5f, 0.7f, 0.12f, 0.89f });
    // In lucky mode the based-on line names the lucky number in place of random computer picks,
    // and Constants reads On.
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
    // All three positions are constants, so no digit is drawn and every selection repeats them.
    appState().Pick3Constants = { "1", "2", "3" };
    const std::string text = selectionsText(pick3(), 3);
    // After the blank line that ends the header, all three selections are identical.
    EXPECT_NE(text.find("\n\n1 - 2 - 3\n1 - 2 - 3\n1 - 2 - 3\n"), std::string::npos);
    // The last 11 characters are "\n1 - 2 - 3\n", so the text ends with the third selection and
    // nothing follows it.
    EXPECT_EQ(text.substr(text.size() - 11), "\n1 - 2 - 3\n");
}

// Window fixture for the Pick 3 generator; its helpers find controls by the window and object
// names that the generator uses.
class DigitGenerator : public generator_tests::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each test starts with Pick 3 as the chosen game; the tests that open frmPick4 set Pick4
        // first.
        appState().GameChoice = Game::Pick3;
    }
    QScrollBar* scroll() { return control<QScrollBar>(QStringLiteral("frmPick3"), QStringLiteral("hsbPick3Multiple")); }
    platform::Check3D* multiple()
    {
        return control<platform::Check3D>(QStringLiteral("frmPick3"), QStringLiteral("chkPick3Multiple"));
    }
    QString mainButton()
    {
        return control<QPushButton>(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"))->text();
    }
    // Returns whether the multiple-selection controls are shown, and fails the test if the count
    // panel, the scroll panel and the scroll bar disagree.
    bool multipleControlsShown()
    {
        const bool count
            = control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("panel3dPickMultiple"))->isVisible();
        const bool panel = control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlScroll"))->isVisible();
        EXPECT_EQ(count, panel);
        EXPECT_EQ(scroll()->isVisible(), panel);
        return panel;
    }
    // Null when no results window is open, which the tests use to see that it has closed.
    generators::MultipleSelectionWindow* results()
    {
        return shell::findWindowAs<generators::MultipleSelectionWindow>(QStringLiteral("frmPick3Multiple"));
    }
};

TEST_F(DigitGenerator, OpensCentredWithItsCaptionAndConstantsPanel)
{
    platform::ChildWindow* window = open(QStringLiteral("frmPick3"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 3 Number Generator"));
    // Sizes and positions are in twips; the tolerance of 15 allows about one pixel of rounding
    // when centring.
    EXPECT_EQ(window->widthTwips(), 5190);
    // Centred in the main window: left is half of the main width less the window's outer width.
    EXPECT_NEAR(window->leftTwips(), (mainTwips().width() - window->outerWidthTwips()) / 2, 15);
    EXPECT_NEAR(window->topTwips(), (mainTwips().height() - window->outerHeightTwips()) / 2, 15);
    // With no constants set, the constants panel stays hidden.
    EXPECT_FALSE(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3ConstantsOn"))->isVisible());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(multipleControlsShown());
    window->closeWindow();

    // One constant set before opening shows the panel with the "still on" caption; the Pick 3
    // caption starts with a space and the Pick 4 one does not, and both are pinned exactly.
    appState().Pick3Constants[1] = "7";
    open(QStringLiteral("frmPick3"));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3ConstantsOn"))->isVisible());
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3ConstantsOn")),
        QStringLiteral(" Pick 3 Constants are still on"));

    appState().Pick4Constants[3] = "1";
    appState().GameChoice = Game::Pick4;
    open(QStringLiteral("frmPick4"));
    EXPECT_EQ(caption(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn")),
        QStringLiteral("Pick 4 Constants are still on"));
}

TEST_F(DigitGenerator, SingleSelectionFillsTheCellsAndSaysWhatItIsBasedOn)
{
    auto* random = testing_support::installScriptedRandom();
    appState().Pick3Constants[1] = "7";
    open(QStringLiteral("frmPick3"));
    // Position 1 is the constant 7, so only cells 0 and 2 are drawn: 9 × 0.78 rounds to 7 and 9 ×
    // 0.11 rounds to 1.
    random->script({ 0.78f, 0.11f });
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)")), QStringLiteral("7"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(1)")), QStringLiteral("7"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(2)")), QStringLiteral("1"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3Based")),
        QStringLiteral("The above is a random computer pick"));

    // Lucky mode changes the based-on caption and the seeding; 9 × 0.0 gives 0 and 9 × 0.99 = 8.91
    // gives 9, while cell 1 keeps the constant.
    appState().LuckyNumber = 7.0f;
    shell::setLuckyNumberMode(true);
    random->script({ 0.0f, 0.99f });
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)")), QStringLiteral("0"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(2)")), QStringLiteral("9"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3Based")),
        QStringLiteral("The above is a random computer pick based on the number 7"));
}

TEST_F(DigitGenerator, MultipleSelectionsGoToTheirOwnWindow)
{
    open(QStringLiteral("frmPick3"));
    // Checking Multiple opens the results window at once, and it stays empty until the main button
    // is clicked.
    multiple()->click();
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(results()->text(), QString());
    EXPECT_EQ(mainButton(), QStringLiteral("Multiple Selections"));
    EXPECT_TRUE(multipleControlsShown());
    EXPECT_EQ(results()->leftTwips(), 105); // 100 twips, to the nearest pixel
    // Vertically centred for a results window 5115 twips high.
    EXPECT_NEAR(results()->topTwips(), (mainTwips().height() - 5115) / 2, 15);

    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    EXPECT_EQ(results()->windowTitle(), QStringLiteral("Random Selections"));
    QStringList lines = results()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 13); // ten header lines, two selections, and the empty rest after the last line feed
    // The default count is two selections.
    EXPECT_EQ(lines[3], QStringLiteral("2 selections"));
    EXPECT_EQ(lines[12], QString());

    // Moving the scroll bar sets the count shown on the count panel, and the next click writes
    // that many lines: 10 header lines, 20 selections and one empty part make 31.
    scroll()->setValue(20);
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("panel3dPickMultiple")), QStringLiteral("20"));
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    lines = results()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(lines[3], QStringLiteral("20 selections"));
    for (int i = 10; i < 30; ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d - \\d - \\d$")).match(lines[i]).hasMatch()) << i;

    // Unchecking Multiple closes the results window and hides the multiple controls again.
    multiple()->click();
    EXPECT_EQ(results(), nullptr);
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(multipleControlsShown());

    // Checking again creates a new window rather than showing the earlier text.
    multiple()->click();
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->text(), QString()); // a new, empty window
}

TEST_F(DigitGenerator, ClosingTheResultsReturnsTheGeneratorToSingleSelections)
{
    open(QStringLiteral("frmPick3"));
    multiple()->click();
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));

    // The section switch closes every child window, the most recent first.
    const auto windows = platform::ChildWindow::openWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->closeWindow();
    // After the close-all no child window remains, the generator included.
    EXPECT_TRUE(platform::ChildWindow::openWindows().empty());

    // Reopening the generator after its results window was closed finds Multiple unchecked.
    open(QStringLiteral("frmPick3"));
    EXPECT_FALSE(multiple()->isChecked());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_EQ(results(), nullptr);

    multiple()->click();
    // Closing the results window on its own also unchecks Multiple and returns the generator to
    // single selections.
    results()->closeWindow();
    EXPECT_FALSE(multiple()->isChecked());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(multipleControlsShown());
}

TEST_F(DigitGenerator, HelpLinesFollowTheMode)
{
    platform::ChildWindow* window = open(QStringLiteral("frmPick3"));
    auto* button = control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    // The hints follow the mode; these are the single-selection texts.
    EXPECT_EQ(hintOver(button), QStringLiteral("Brings up one combination at a time in the display area"));
    EXPECT_EQ(hintOver(multiple()), QStringLiteral("This will set up the game for multiple selections"));
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("cmdPick3Constants"))),
        QStringLiteral("Click here to mix your own numbers with random ones or to cancel them"));
    EXPECT_EQ(hintOver(window), QString());
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)"))),
        QStringLiteral("<none>"));

    multiple()->click();
    // Once Multiple is checked, the button, the check box and the scroll panel take their
    // multiple-selection hints, and the results text area gets the copy hint.
    EXPECT_EQ(hintOver(button), QStringLiteral("Display multiple selections with each click"));
    EXPECT_EQ(hintOver(multiple()), QStringLiteral("Click to turn off multiple selections"));
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlScroll"))),
        QStringLiteral("Choose from 2 to 20 combinations to be displayed at a time"));
    EXPECT_EQ(hintOver(results()->textBox()->viewport()),
        QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard"));
}

TEST_F(DigitGenerator, ConstantsButtonOpensTheDialogAndShowsThePanel)
{
    appState().GameChoice = Game::Pick4;
    open(QStringLiteral("frmPick4"));
    // click blocks while the modal dialog runs, so the dialog is reached through a zero-delay
    // timer that fires inside the dialog's event loop.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmPick4Constant"));
        // Only box 2 is filled, so OK stores "5" at index 2 and leaves the other three positions
        // empty.
        dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskPick4Constant(2)"))->setDigits("5");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPick4ConstantOK")), Qt::LeftButton);
    });
    click(QStringLiteral("frmPick4"), QStringLiteral("cmdPick4Constants"));
    EXPECT_EQ(appState().Pick4Constants, (std::array<std::string, 4> { "", "", "5", "" }));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn"))->isVisible());
    // Set through the dialog, the caption reads "are on", not the "still on" shown when the window
    // opens with constants already set.
    EXPECT_EQ(caption(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn")),
        QStringLiteral("Pick 4 Constants are on"));

    // Reopening the dialog shows the stored digit; Cancel then clears every Pick 4 constant and
    // hides the panel.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskPick4Constant(2)"))->digits(), "5");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPick4ConstantCancel")), Qt::LeftButton);
    });
    click(QStringLiteral("frmPick4"), QStringLiteral("cmdPick4Constants"));
    EXPECT_EQ(appState().Pick4Constants, (std::array<std::string, 4> {}));
    EXPECT_FALSE(control<QWidget>(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn"))->isVisible());
}

}
