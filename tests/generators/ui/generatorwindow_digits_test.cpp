/*
 * Drives the Pick 3 and Pick 4 generator windows through the WindowTest fixture. It covers where a
 * window opens, its constants panel, single selections shown in the display cells, and
 * multiple-selection mode. That mode shows a count, a scroll bar and a separate results window
 * holding the selections text. It also checks the help hints in each mode and that closing windows
 * returns the generator to single selections. Finally, it checks that the constants dialog opened
 * from the window updates both the stored constants and the panel.
 */
#include "windowfixture.h"

#include "support/ui/captions.h"
#include "support/ui/modal.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "generators/ui/multipleselectionwindow.h"
#include "shell/randommode.h"

#include <cstdint>

using core::appState;

namespace {

class DigitGenerator : public generator_tests::WindowTest {
protected:
    // Pick 3 is chosen before any window opens, and tests that open frmPick4 choose Pick 4 first
    // in the same way.
    void SetUp() override
    {
        WindowTest::SetUp();
        appState().GameChoice = core::Game::Pick3;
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
    // The count caption, the scroll panel and the scroll bar must show or hide together. A
    // mismatch fails the test here, and the panel's state is returned.
    bool multipleControlsShown()
    {
        const bool count
            = control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("panel3dPickMultiple"))->isVisible();
        const bool panel = control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlScroll"))->isVisible();
        EXPECT_EQ(count, panel);
        EXPECT_EQ(scroll()->isVisible(), panel);
        return panel;
    }
    // Gives null when no results window is open, which the tests use to see that it closed.
    generators::MultipleSelectionWindow* results()
    {
        return shell::findWindowAs<generators::MultipleSelectionWindow>(QStringLiteral("frmPick3Multiple"));
    }
};

TEST_F(DigitGenerator, OpensCentredWithItsCaptionAndConstantsPanel)
{
    platform::ChildWindow* window = open(QStringLiteral("frmPick3"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 3 Number Generator"));
    EXPECT_EQ(window->widthTwips(), 5190);
    // The window is centred in the main area: left is half the main width less the window's outer
    // width. The 15-twip tolerance is one pixel at 96 dots per inch.
    EXPECT_NEAR(window->leftTwips(), (mainTwips().width() - window->outerWidthTwips()) / 2, 15);
    EXPECT_NEAR(window->topTwips(), (mainTwips().height() - window->outerHeightTwips()) / 2, 15);
    // With no constants stored, the panel stays hidden and the window starts in single mode.
    EXPECT_FALSE(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3ConstantsOn"))->isVisible());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(multipleControlsShown());
    // The window is closed so that reopening it reads the constant set next.
    window->closeWindow();

    appState().Pick3Constants[1] = "7";
    open(QStringLiteral("frmPick3"));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3ConstantsOn"))->isVisible());
    // A window opened with constants already stored says they are still on. After the dialog sets
    // them, the caption says they are on instead.
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3ConstantsOn")),
        QStringLiteral(" Pick 3 Constants are still on"));

    appState().Pick4Constants[3] = "1";
    appState().GameChoice = core::Game::Pick4;
    open(QStringLiteral("frmPick4"));
    EXPECT_EQ(caption(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn")),
        QStringLiteral("Pick 4 Constants are still on"));
}

TEST_F(DigitGenerator, SingleSelectionFillsTheCellsAndSaysWhatItIsBasedOn)
{
    auto* random = testing_support::installScriptedRandom();
    appState().Pick3Constants[1] = "7";
    open(QStringLiteral("frmPick3"));
    // Position 1 holds the constant 7, so only positions 0 and 2 are drawn, and 0.78 and 0.11
    // become 7 and 1.
    random->script({ 0.78f, 0.11f });
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)")), QStringLiteral("7"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(1)")), QStringLiteral("7"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(2)")), QStringLiteral("1"));
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("pnlPick3Based")),
        QStringLiteral("The above is a random computer pick"));

    appState().LuckyNumber = 7.0f;
    shell::setLuckyNumberMode(true);
    // In lucky-number mode with 7, the draws 0.0 and 0.99 give 0 and 9, and the based-on panel
    // names the number.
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
    // Checking the box opens the results window at once, empty, and switches the main button to
    // multiple selections.
    multiple()->click();
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(results()->text(), QString());
    EXPECT_EQ(mainButton(), QStringLiteral("Multiple Selections"));
    EXPECT_TRUE(multipleControlsShown());
    EXPECT_EQ(results()->leftTwips(), 105); // 100 twips, to the nearest pixel
    // The results window sits near the left edge but is centred vertically, like the generator.
    EXPECT_NEAR(results()->topTwips(), (mainTwips().height() - results()->outerHeightTwips()) / 2, 15);

    // With the scroll bar untouched, a click produces two selections, the low end of the 2 to 20
    // range that the hint names.
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    EXPECT_EQ(results()->windowTitle(), QStringLiteral("Random Selections"));
    QStringList lines = results()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 13); // ten header lines, two selections, and the empty rest after the last line feed
    EXPECT_EQ(lines[3], QStringLiteral("2 selections"));
    EXPECT_EQ(lines[12], QString());

    // Moving the scroll bar updates the count caption at once. The next click produces 20
    // selections: 10 header lines, 20 selection lines and the empty piece after the final line
    // feed make 31.
    scroll()->setValue(20);
    EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("panel3dPickMultiple")), QStringLiteral("20"));
    click(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    lines = results()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(lines[3], QStringLiteral("20 selections"));
    for (int i = 10; i < 30; ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d - \\d - \\d$")).match(lines[i]).hasMatch()) << i;

    // Unchecking closes the results window and hides the multiple controls. Checking again opens a
    // new, empty window rather than reviving the old text.
    multiple()->click();
    EXPECT_EQ(results(), nullptr);
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(multipleControlsShown());

    multiple()->click();
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->text(), QString()); // a new, empty window
}

// The main button's caption and the box's show whole in both modes, the longer "Multiple Selections" included,
// clear of the button's edges and with the box's letters apart.
TEST_F(DigitGenerator, ModeCaptionsShowWhole)
{
    const struct {
        std::int16_t game;
        const char* window;
        const char* box;
        const char* button;
    } cases[] = {
        { core::Game::Pick3, "frmPick3", "chkPick3Multiple", "cmd3dpick3Numbers" },
        { core::Game::Pick4, "frmPick4", "chkPick4Multiple", "cmd3dpick4Numbers" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        appState().GameChoice = c.game;
        const QString window = QString::fromLatin1(c.window);
        open(window);
        auto* box = control<platform::Check3D>(window, QString::fromLatin1(c.box));
        auto* button = control<QPushButton>(window, QString::fromLatin1(c.button));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(button, nullptr);
        // Both captions are checked in each mode because the button's text changes between them.
        for (const bool multiples : { true, false }) {
            box->setValue(multiples);
            testing_support::expectCaptionWhole(button);
            testing_support::expectCaptionWhole(box);
        }
    }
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
    EXPECT_TRUE(platform::ChildWindow::openWindows().empty());

    // Reopened after every window has closed, the generator starts in single mode with no results
    // window.
    open(QStringLiteral("frmPick3"));
    EXPECT_FALSE(multiple()->isChecked());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_EQ(results(), nullptr);

    multiple()->click();
    // Closing only the results window also unchecks the box and hides the multiple controls.
    results()->closeWindow();
    EXPECT_FALSE(multiple()->isChecked());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(multipleControlsShown());
}

TEST_F(DigitGenerator, HelpLinesFollowTheMode)
{
    platform::ChildWindow* window = open(QStringLiteral("frmPick3"));
    auto* button = control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("cmd3dpick3Numbers"));
    EXPECT_EQ(hintOver(button), QStringLiteral("Brings up one combination at a time in the display area"));
    EXPECT_EQ(hintOver(multiple()), QStringLiteral("This will set up the game for multiple selections"));
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("cmdPick3Constants"))),
        QStringLiteral("Click here to mix your own numbers with random ones or to cancel them"));
    EXPECT_EQ(hintOver(window), QString());
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)"))),
        QStringLiteral("<none>"));

    // With multiple selections on, the button and box hints change, and the scroll panel and the
    // results text gain hints of their own.
    multiple()->click();
    EXPECT_EQ(hintOver(button), QStringLiteral("Display multiple selections with each click"));
    EXPECT_EQ(hintOver(multiple()), QStringLiteral("Click to turn off multiple selections"));
    EXPECT_EQ(hintOver(control<QWidget>(QStringLiteral("frmPick3"), QStringLiteral("pnlScroll"))),
        QStringLiteral("Choose from 2 to 20 combinations to be displayed at a time"));
    EXPECT_EQ(hintOver(results()->textBox()->viewport()),
        QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard"));
}

TEST_F(DigitGenerator, ConstantsButtonOpensTheDialogAndShowsThePanel)
{
    appState().GameChoice = core::Game::Pick4;
    open(QStringLiteral("frmPick4"));
    // expectModal runs the first lambda to open the dialog and the second while it is open. The
    // second fills box 2 and clicks OK.
    testing_support::expectModal([&] { click(QStringLiteral("frmPick4"), QStringLiteral("cmdPick4Constants")); },
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("frmPick4Constant"));
            dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskPick4Constant(2)"))->setDigits("5");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPick4ConstantOK")), Qt::LeftButton);
        });
    // OK stores 5 at index 2 only, and the panel appears with the "are on" caption.
    EXPECT_EQ(appState().Pick4Constants, (std::array<std::string, 4> { "", "", "5", "" }));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn"))->isVisible());
    EXPECT_EQ(caption(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn")),
        QStringLiteral("Pick 4 Constants are on"));

    // Reopened, the dialog shows the stored 5. Off/Cancel then empties all four positions and
    // hides the panel.
    testing_support::expectModal([&] { click(QStringLiteral("frmPick4"), QStringLiteral("cmdPick4Constants")); },
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->findChild<platform::MaskedEdit*>(QStringLiteral("mskPick4Constant(2)"))->digits(), "5");
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QStringLiteral("cmdPick4ConstantCancel")), Qt::LeftButton);
        });
    EXPECT_EQ(appState().Pick4Constants, (std::array<std::string, 4> {}));
    EXPECT_FALSE(control<QWidget>(QStringLiteral("frmPick4"), QStringLiteral("pnlPick4ConstantsOn"))->isVisible());
}

}
