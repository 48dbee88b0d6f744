/*
 * Tests the Custom generator window and its results window. Each test stores settings and passes
 * the set-up with OK, then presses buttons, ticks the multiple box and moves its scroll bar while
 * reading panel captions and the results text. Single selections land in the numbered display
 * panels. Ticking the box opens the results window, and each press fills it with a report.
 * Clearing the box or closing that window ends the mode on both windows. Further tests cover
 * constants, hint lines, caption fit, and the results window's place and right-click copy.
 */
#include "customfixture.h"

#include "custom/ui/custommultiplewindow.h"
#include "shell/randommode.h"
#include "support/ui/captions.h"

#include <QPointer>

#include <set>

using core::appState;
using custom::CustomMultipleWindow;
using custom_tests::kGenerator;
using custom_tests::kResults;

namespace {

class CustomGenerator : public custom_tests::CustomWindowTest {
protected:
    // The numbers the single selection shows, panels 1 to `picks`.
    std::vector<int> shown(int picks)
    {
        std::vector<int> numbers;
        for (int i = 1; i <= picks; ++i) {
            const QByteArray name = QStringLiteral("pnlCustDisplay(%1)").arg(i).toLatin1();
            bool ok = false;
            // Panels are numbered from 1; a caption that does not parse (empty or "<missing>")
            // records a failure and pushes 0, so the returned vector always has `picks` entries.
            numbers.push_back(caption(kGenerator, name.constData()).toInt(&ok));
            EXPECT_TRUE(ok) << name.constData();
        }
        return numbers;
    }
    platform::Check3D* multiple() { return in<platform::Check3D>(kGenerator, "chkCustMultiple"); }
    QString mainButton() { return in<QAbstractButton>(kGenerator, "cmdCustNumbers")->text(); }
    // Null whenever the results window is not open, which the tests use to tell open from closed.
    CustomMultipleWindow* results() { return shell::findWindowAs<CustomMultipleWindow>(kResults); }
};

TEST_F(CustomGenerator, SingleSelectionsFillThePanelsOfTheSetUp)
{
    // A range of 1 to 3 with three picks and no repeats can only give an ordering of 1, 2, 3, so
    // sorting makes each of the 20 draws exactly checkable.
    store(3, 1, 0, 3, 0, 0);
    setUpAsStored();
    for (int i = 0; i < 20; ++i) {
        press(kGenerator, "cmdCustNumbers");
        std::vector<int> numbers = shown(3);
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<int> { 1, 2, 3 }));
    }
    // The plain wording; the second half below adds the lucky number once that mode is on.
    EXPECT_EQ(caption(kGenerator, "pnlCustomBased"), QStringLiteral("The above is a random computer pick"));

    // One number and the extra from a range of one.
    store(7, 7, 0, 1, 1, 1);
    // With lower and upper both 7, the one pick and the extra can only be 7, and the caption shows
    // the lucky number 77.0 as "77".
    appState().LuckyNumber = 77.0f;
    shell::setLuckyNumberMode(true);
    setUpAsStored();
    press(kGenerator, "cmdCustNumbers");
    EXPECT_EQ(caption(kGenerator, "pnlCustDisplay(1)"), QStringLiteral("7"));
    EXPECT_EQ(caption(kGenerator, "pnlCustExtra"), QStringLiteral("7"));
    EXPECT_EQ(caption(kGenerator, "pnlCustomBased"),
        QStringLiteral("The above is a random computer pick based on the number 77"));
}

TEST_F(CustomGenerator, TwoDigitConstantsStandInTheirPositionsOfEverySelection)
{
    store(49, 1, 0, 5, 0, 0);
    // With random order (inOrder 0), the constants fix position 1 at 7 and position 2 at 12, and
    // the set check shows the other three picks differ from them and from each other.
    appState().Custom2Constant = "0712";
    setUpAsStored();
    EXPECT_TRUE(in<QWidget>(kGenerator, "pnlCustomConstantsOn")->isVisible());
    for (int i = 0; i < 10; ++i) {
        press(kGenerator, "cmdCustNumbers");
        const std::vector<int> numbers = shown(5);
        EXPECT_EQ(numbers[0], 7);
        EXPECT_EQ(numbers[1], 12);
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 5u);
    }

    multiple()->setValue(true);
    // 40 is the top of the range the scroll bar's hint names.
    in<QScrollBar>(kGenerator, "hsbCustMultiple")->setValue(40);
    press(kGenerator, "cmdCustNumbers");
    ASSERT_NE(results(), nullptr);
    const QStringList lines = results()->text().split(QLatin1Char('\n'));
    // 14 header lines, then 40 selection lines, then the empty string the split leaves after the
    // last line feed.
    ASSERT_EQ(lines.size(), 14 + 40 + 1); // the last selection ends with a line feed
    EXPECT_EQ(lines[2], QStringLiteral("Constants: On"));
    // Selection lines are indices 14 to 53; each begins with the constants written with two digits
    // and two spaces after each.
    for (int i = 14; i < 54; ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("07  12  "))) << lines[i].toStdString();
}

// Every caption of the window shows whole, clear of its control's edges, at the widest texts the set-up can give
// its panels (any three-digit lower limit), and the main button and the box in both modes.
TEST_F(CustomGenerator, CaptionsShowWholeAtTheirWidestValues)
{
    // Each case gives a panel its longest text: three-digit limits and ten picks, and across the
    // three cases each repeat, extra and order wording appears at least once.
    const struct {
        int upper, lower, repeat, picks, extra, inOrder;
        const char* range;
    } cases[] = {
        { 999, 100, 0, 10, 1, 1, "Number Range: 100 - 999" },
        { 999, 999, 1, 1, 0, 0, "Number Range: 999 - 999" },
        { 999, 0, 1, 10, 1, 0, "Number Range: 0 - 999" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        store(c.upper, c.lower, c.repeat, c.picks, c.extra, c.inOrder);
        setUpAsStored();
        // Stops the case if the set-up did not take the stored limits, since the fit checks would
        // then measure the wrong text.
        ASSERT_EQ(caption(kGenerator, "pnlCustNumRange"), QString::fromLatin1(c.range));
        for (const char* panel :
            { "pnlCustNumRange", "pnlCustPicks", "pnlCustNumRepeat", "pnlCustExtraStatus", "pnlCustOrderStatus" })
            testing_support::expectCaptionWhole(in<QWidget>(kGenerator, panel));
        // Both states are checked because the button's and the box's captions change with the box.
        for (const bool multiples : { true, false }) {
            multiple()->setValue(multiples);
            testing_support::expectCaptionWhole(in<QWidget>(kGenerator, "cmdCustNumbers"));
            testing_support::expectCaptionWhole(multiple());
        }
    }
}

TEST_F(CustomGenerator, MultipleSelectionsGoToTheResultsWindowUntilTheBoxIsCleared)
{
    // 1 to 5 with five picks, in order and without repeats, can only give 1 2 3 4 5, which makes
    // each report line exact.
    store(5, 1, 0, 5, 0, 1);
    setUpAsStored();
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_EQ(results(), nullptr);

    // Ticking the box alone, before any press, opens the results window.
    multiple()->setValue(true);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(mainButton(), QStringLiteral("Multiple Selections"));
    EXPECT_TRUE(in<QWidget>(kGenerator, "pnlScroll")->isVisible());
    EXPECT_TRUE(in<QWidget>(kGenerator, "hsbCustMultiple")->isVisible());
    EXPECT_TRUE(in<QWidget>(kGenerator, "pnlCustMultiple")->isVisible());
    // It opens at 1800 twips and empty; only the first report widens it to 2500.
    EXPECT_EQ(results()->widthTwips(), 1800);
    EXPECT_EQ(results()->text(), QString());
    in<QScrollBar>(kGenerator, "hsbCustMultiple")->setValue(3);
    EXPECT_EQ(caption(kGenerator, "pnlCustMultiple"), QStringLiteral("3"));

    press(kGenerator, "cmdCustNumbers");
    EXPECT_EQ(results()->windowTitle(), QStringLiteral("Random Selections"));
    EXPECT_EQ(results()->width(), platform::toPixels(2500));
    EXPECT_EQ(results()->textBox()->width(), platform::toPixels(2300));
    const QStringList lines = results()->text().split(QLatin1Char('\n'));
    // 14 header lines + 3 selections + the empty tail after the last line feed = 18.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[3], QStringLiteral("Number of selections: 3"));
    for (int i = 14; i < 17; ++i)
        EXPECT_EQ(lines[i], QStringLiteral("1  2  3  4  5  "));
    EXPECT_EQ(lines[17], QString());

    // Clearing the box closes the results; ticking it again opens them narrow and empty.
    multiple()->setValue(false);
    EXPECT_EQ(results(), nullptr);
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(in<QWidget>(kGenerator, "pnlScroll")->isVisible());
    // Hidden itself, not only through its panel, so that nothing showing the panel brings it back.
    EXPECT_TRUE(in<QWidget>(kGenerator, "hsbCustMultiple")->isHidden());
    multiple()->setValue(true);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->widthTwips(), 1800);
    EXPECT_EQ(results()->text(), QString());

    // Closing the results window clears the box, and the window is closed only once.
    int closings = 0;
    // Counts closed emissions: closing the results clears the box, and clearing the box closes the
    // results, yet exactly one close must result.
    QObject::connect(results(), &platform::ChildWindow::closed, [&closings] { ++closings; });
    // Reset so the final check shows that the close itself cleared the hint line.
    lastHint = QStringLiteral("<none>");
    EXPECT_TRUE(results()->closeWindow());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(results(), nullptr);
    EXPECT_FALSE(multiple()->value());
    EXPECT_EQ(mainButton(), QStringLiteral("Single Selection"));
    EXPECT_FALSE(in<QWidget>(kGenerator, "pnlScroll")->isVisible());
    EXPECT_EQ(lastHint, QString());
}

TEST_F(CustomGenerator, ResultsClosingAfterTheGeneratorDoNotBringItBack)
{
    store(5, 1, 0, 5, 0, 1);
    setUpAsStored();
    multiple()->setValue(true);
    // Held as a QPointer so that, after the generator closes, the comparison can see whether the
    // same results object is still there.
    const QPointer<platform::ChildWindow> open = results();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(shell::findWindow(kGenerator)->closeWindow());
    EXPECT_EQ(results(), open.data()); // the generator leaves it to the section switching
    EXPECT_TRUE(open->closeWindow());
    EXPECT_EQ(shell::findWindow(kGenerator), nullptr);
}

TEST_F(CustomGenerator, ResetWhileMultipleKeepsTheResultsAndTheNextReportFollowsTheNewSettings)
{
    store(5, 1, 0, 5, 0, 1);
    setUpAsStored();
    multiple()->setValue(true);
    // The set-up reopened in multiple mode; upper 120, two picks and an extra must show in the
    // next report without reticking the box.
    setUp([](QWidget* dialog) {
        in<QScrollBar>(dialog, "hsbCustomUpperLimit")->setValue(120);
        in<QScrollBar>(dialog, "hsbCustomNumofPicks")->setValue(2);
        press(dialog, "optCustomExtraYes");
        press(dialog, "cmdCustomOK");
    });
    ASSERT_NE(results(), nullptr);
    EXPECT_TRUE(multiple()->value());
    EXPECT_EQ(mainButton(), QStringLiteral("Multiple Selections"));
    press(kGenerator, "cmdCustNumbers");
    // A three-digit range with an extra widens the report window to 4800 twips, against 2500 for 1
    // to 5 with five picks.
    EXPECT_EQ(results()->width(), platform::toPixels(4800));
    EXPECT_TRUE(results()->text().contains(QStringLiteral("Number range: 1 - 120\nNumber of picks: 2\n")));
}

TEST_F(CustomGenerator, ConstantsOpensTheDialogOfTheRangeAndFollowsItsAnswer)
{
    store(5, 1, 0, 3, 0, 0);
    setUpAsStored();
    QWidget* notice = in<QWidget>(kGenerator, "pnlCustomConstantsOn");
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(testing_support::expectModal([] { press(kGenerator, "cmdCustomConstants"); },
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCustom1Constant"));
            // One constant, 4, in box 0; even with random order (inOrder 0) it shows in display
            // panel 1.
            in<platform::MaskedEdit>(dialog, "mskCustom1Constant(0)")->setDigits("4");
            press(dialog, "cmdCustom1ConstantOK");
        }));
    EXPECT_TRUE(notice->isVisible());
    press(kGenerator, "cmdCustNumbers");
    EXPECT_EQ(caption(kGenerator, "pnlCustDisplay(1)"), QStringLiteral("4")); // in random order it keeps its box
    // Cancel turns the constants off, so the notice hides again.
    EXPECT_TRUE(testing_support::expectModal([] { press(kGenerator, "cmdCustomConstants"); },
        [](QWidget* dialog) { press(dialog, "cmdCustom1ConstantCancel"); }));
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(CustomGenerator, HelpLinesFollowTheMode)
{
    store(5, 1, 0, 5, 0, 1);
    setUpAsStored();
    // Sends a bare Enter event, as the pointer entering the control would, and returns the hint it
    // set, or the marker if none was set.
    const auto hintOver = [this](const char* name) {
        lastHint = QStringLiteral("<none>");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(in<QWidget>(kGenerator, name), &enter);
        return lastHint;
    };
    EXPECT_EQ(hintOver("cmdCustNumbers"), QStringLiteral("Brings up one combination at a time in the display area"));
    EXPECT_EQ(hintOver("chkCustMultiple"), QStringLiteral("This will set up the game for multiple selections"));
    multiple()->setValue(true);
    EXPECT_EQ(hintOver("cmdCustNumbers"), QStringLiteral("Display multiple selections with each click"));
    EXPECT_EQ(hintOver("chkCustMultiple"), QStringLiteral("Click to turn off multiple selections"));
    EXPECT_EQ(hintOver("pnlScroll"), QStringLiteral("Choose from 2 to 40 combinations to be displayed at a time"));
    EXPECT_EQ(hintOver("Frame3D4"),
        QStringLiteral("This info reflects the current setup. Click the Reset button to make any changes."));
    EXPECT_EQ(hintOver("cmdCustomReconfigure"),
        QStringLiteral("This will display the Custom Setup Window and you can change the configuration"));
    // Frame3D2 sets an empty hint rather than leaving the marker or an earlier text.
    EXPECT_EQ(hintOver("Frame3D2"), QString());
}

TEST_F(CustomGenerator, ResultsWindowSitsAtTheLeftAndCopiesItsText)
{
    // Shown directly by name, without the generator, to check its designed size and place.
    auto* window = qobject_cast<CustomMultipleWindow*>(shell::showWindow(kResults));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->widthTwips(), 1800);
    EXPECT_EQ(window->heightTwips(), 5115);
    EXPECT_EQ(window->textBox()->objectName(), QStringLiteral("rtxtCustomMultiple"));
    EXPECT_EQ(window->textBox()->geometry(), platform::rectFromTwips(60, 60, 1575, 4995));
    // Place is checked to within 8 twips to allow for rounding between twips and pixels.
    EXPECT_NEAR(window->leftTwips(), 100, 8);
    const double mainHeight = platform::toTwips(m_main->frameGeometry().height());
    // Vertically centred on the main window's frame height.
    EXPECT_NEAR(window->topTwips(), (mainHeight - window->outerHeightTwips()) / 2, 8);
    const Qt::WindowFlags flags = window->subWindow()->windowFlags();
    // There is no close button, so the window closes only through code such as closeWindow or
    // clearing the box.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);

    window->setText(QStringLiteral("Tarvix Plenar!\n\n1  2  3  "));
    // A left click copies nothing and shows no message; only the right click copies and confirms.
    QTest::mouseClick(window->textBox()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(fakes.messages->shown.empty());
    QTest::mouseClick(window->textBox()->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), QStringLiteral("Tarvix Plenar!\n\n1  2  3  "));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(
        fakes.messages->shown[0].prompt, QStringLiteral(" A copy of the selections was placed on the clipboard."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Copy Made"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Information);
}

}
