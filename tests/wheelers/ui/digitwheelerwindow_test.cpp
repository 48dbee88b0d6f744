/*
 * Widget tests for the Pick 3 and Pick 4 digit wheeler windows. The fixture opens a main area,
 * registers every window the wheeler can reach, and counts please-wait openings. The tests then
 * drive the wheeler through its controls, which they look up by object name. They check layout in
 * twips, hint lines, the constants limit, Compute by button and by Enter, failed checks, the pool
 * kept in appState, input dropped during a run, and Statistics with no winners. appState is shared
 * by the windows and the tests, so GameChoice must match the wheeler before it opens.
 */
#include "support/tempfolder.h"
#include "support/ui/widgettest.h"

#include "core/appstate.h"
#include "core/families.h"
#include "core/gametable.h"
#include "generators/ui/multipleselectionwindow.h"
#include "generators/ui/registration.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/ui/pleasewaitwindow.h"
#include "shell/ui/windowregistry.h"
#include "tracker/ui/registration.h"
#include "wheelers/ui/registration.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <set>

using core::appState;

namespace {

// A main window of a known size holding the wheeler, with the windows it reaches registered as the program
// registers them; the please-wait window counts its openings.
class DigitWheeler : public testing_support::InTempFolderOf<testing_support::WidgetTest> {
protected:
    // The temp-folder base is set up before anything else. GameChoice starts at Pick 3, so
    // frmPick3Wheel opens without more setup; Pick 4 tests switch the game before opening
    // frmPick4Wheel.
    void SetUp() override
    {
        InTempFolderOf::SetUp();
        generators::registerWindows();
        tracker::registerWindows();
        wheelers::registerWindows();
        // The Calculate window is built through this factory, so each please-wait opening during a
        // Compute adds one to pleaseWaitShown.
        shell::registerWindow(QString::fromLatin1(core::windows::Calculate), [this] {
            ++pleaseWaitShown;
            return new shell::PleaseWaitWindow;
        });
        openMainArea();
        appState().GameChoice = core::Game::Pick3;
    }
    void TearDown() override { InTempFolderOf::TearDown(); }

    // May return null; OpensAsDesigned asserts on it before using the window.
    platform::ChildWindow* open(const char* name) { return shell::showWindow(QString::fromLatin1(name)); }
    // Yields null when the window is not open or has no child of that type and name, which lets
    // tests assert that a control does not exist.
    template <typename T> T* control(const char* window, const QString& name)
    {
        platform::ChildWindow* w = shell::findWindow(QString::fromLatin1(window));
        return w ? w->findChild<T*>(name) : nullptr;
    }
    platform::MaskedEdit* box(const char* window, int k)
    {
        // Index 7 of "frmPick3Wheel" is '3', so box("frmPick3Wheel", 2) looks up "msk3Wheel(2)";
        // the same holds for Pick 4.
        const QChar digit = QLatin1Char(window[7]); // frmPick3Wheel, frmPick4Wheel
        return control<platform::MaskedEdit>(window, QStringLiteral("msk%1Wheel(%2)").arg(digit).arg(k));
    }
    platform::Check3D* constant(const char* window, int k)
    {
        const QChar digit = QLatin1Char(window[7]);
        return control<platform::Check3D>(window, QStringLiteral("chk%1Wheel(%2)").arg(digit).arg(k));
    }
    // Sets each box's digits directly rather than typing keys, so no key handler such as Enter
    // runs.
    void fill(const char* window, const std::array<const char*, 6>& digits)
    {
        for (int k = 0; k < 6; ++k)
            box(window, k)->setDigits(digits[static_cast<std::size_t>(k)]);
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on and reports
    // further failures.
    void click(const char* window, const char* button)
    {
        auto* b = control<QAbstractButton>(window, QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Null until a Compute has opened the results window of that name.
    generators::MultipleSelectionWindow* results(const char* name = "frmPick3Multiple")
    {
        return shell::findWindowAs<generators::MultipleSelectionWindow>(QString::fromLatin1(name));
    }
    // The text ends with a line feed, so splitting leaves an empty last piece. The first ten lines
    // are the header: caption at 1, constants at 3, pool at 6, count at 8. With 20 selections the
    // split gives 31 pieces, and this returns the 20 in between.
    QStringList selectionLines(const char* name = "frmPick3Multiple")
    {
        QStringList lines = results(name)->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(), QString()); // the last selection ends with its line feed
        lines.removeLast();
        return lines.mid(10);
    }
    // The frame size includes the window border; OpensAsDesigned centres against it and the
    // Compute test aligns to its right edge.
    QSizeF mainTwips() const
    {
        const QSize outer = m_main->frameGeometry().size();
        return QSizeF(platform::toTwips(outer.width()), platform::toTwips(outer.height()));
    }
    // The control that has, or last had, the window's focus.
    QString focused(const char* window)
    {
        // The window must be open, since findWindow's result is used without a null check.
        QWidget* w = shell::findWindow(QString::fromLatin1(window))->focusWidget();
        return w ? w->objectName() : QStringLiteral("<none>");
    }
    QString hintOver(QWidget* widget)
    {
        lastHint = QStringLiteral("<none>");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
        return lastHint;
    }

    // Reset for each test by the fixture; failed checks must leave it at 0.
    int pleaseWaitShown = 0;
};

TEST_F(DigitWheeler, OpensAsDesigned)
{
    // One row per game. Pick 3 has three constant boxes and Pick 4 has four; their lefts and the
    // shape's width differ.
    const struct {
        const char* window;
        int game;
        const char* caption;
        int constants;
        std::vector<double> checkLefts;
        double shapeWidth;
        bool grey; // light grey behind the controls, else the system's window colour
    } cases[] = {
        { "frmPick3Wheel", core::Game::Pick3, "Pick 3 Wheeler", 3, { 195, 915, 1630 }, 1875, false },
        { "frmPick4Wheel", core::Game::Pick4, "Pick 4 Wheeler", 4, { 195, 915, 1635, 2355 }, 2595, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // GameChoice must match the wheeler before opening, or the window would show the other
        // game.
        appState().GameChoice = static_cast<std::int16_t>(c.game);
        platform::ChildWindow* window = open(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        // Both wheelers have the same size in twips. The 8-twip tolerances below absorb rounding
        // to whole pixels.
        EXPECT_EQ(window->widthTwips(), 4155);
        EXPECT_EQ(window->heightTwips(), 2235);
        EXPECT_NEAR(window->topTwips(), 1000, 8);
        // Centred across the main window: left = main outer width / 2 − wheeler outer width / 2.
        EXPECT_NEAR(window->leftTwips(), mainTwips().width() / 2 - window->outerWidthTwips() / 2, 8);
        // Boxes step 720 twips from 180, all at top 120.
        const double boxLefts[] = { 180, 900, 1620, 2340, 3060, 3780 };
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(box(c.window, k)->geometry(), platform::rectFromTwips(boxLefts[k], 120, 225, 375)) << k;
        for (int k = 0; k < c.constants; ++k) {
            EXPECT_EQ(constant(c.window, k)->geometry(),
                platform::rectFromTwips(c.checkLefts[static_cast<std::size_t>(k)], 540, 195, 195));
        }
        // One past the last constant must not exist; for Pick 3 that is chk3Wheel(3).
        EXPECT_EQ(constant(c.window, c.constants), nullptr);
        // E.g. "cmdPick3Wheel", to which Stats, Clear and Compute are appended.
        const QString prefix = QStringLiteral("cmdPick%1Wheel").arg(QLatin1Char(c.window[7]));
        EXPECT_EQ(control<QPushButton>(c.window, prefix + QStringLiteral("Stats"))->geometry(),
            platform::rectFromTwips(90, 1680, 1215, 435));
        EXPECT_EQ(control<QPushButton>(c.window, prefix + QStringLiteral("Clear"))->geometry(),
            platform::rectFromTwips(1470, 1680, 1215, 435));
        EXPECT_EQ(
            control<QPushButton>(c.window, prefix + QStringLiteral("Compute"))->text(), QStringLiteral("Compute"));
        EXPECT_EQ(control<QPushButton>(c.window, prefix + QStringLiteral("Compute"))->geometry(),
            platform::rectFromTwips(2850, 1680, 1215, 435));
        EXPECT_EQ(
            control<QCheckBox>(c.window, QStringLiteral("chkMatch"))->text(), QStringLiteral("No Similar Numbers"));
        EXPECT_EQ(control<QCheckBox>(c.window, QStringLiteral("chkMatch"))->geometry(),
            platform::rectFromTwips(1260, 1260, 1695, 255));
        EXPECT_EQ(control<QWidget>(c.window, QStringLiteral("SSPanel4"))->geometry(),
            platform::rectFromTwips(360, 960, 3435, 75));
        EXPECT_EQ(control<QWidget>(c.window, QStringLiteral("Shape1"))->size(),
            platform::rectFromTwips(0, 0, c.shapeWidth, 735).size());
        EXPECT_EQ(window->palette().color(QPalette::Window),
            c.grey ? QColor(0xc0, 0xc0, 0xc0) : QApplication::palette().color(QPalette::Window));
        // Tab order: the six boxes, then Compute, Statistics, Clear; the check boxes are no tab stops.
        QStringList order;
        // The walk starts at box 0 and skips every widget without TabFocus, collecting nine tab
        // stops. order.mid(5) checks the last of the six boxes and the three buttons that follow
        // it.
        QWidget* w = box(c.window, 0);
        for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            order << w->objectName();
        }
        EXPECT_EQ(order.mid(5),
            (QStringList { QStringLiteral("msk%1Wheel(5)").arg(QLatin1Char(c.window[7])), prefix + "Compute",
                prefix + "Stats", prefix + "Clear" }));
        // Closed so the next case opens a fresh window for its own game.
        window->closeWindow();
    }
}

TEST_F(DigitWheeler, HelpLines)
{
    open("frmPick3Wheel");
    EXPECT_EQ(hintOver(constant("frmPick3Wheel", 1)),
        QStringLiteral(
            "You can have 1 constant. The checked constant will display in this position in all the selections"));
    EXPECT_EQ(hintOver(control<QWidget>("frmPick3Wheel", QStringLiteral("chkMatch"))),
        QStringLiteral("Checking this prevents the selections from having similar numbers (i.e. 123, 213, 321, etc.)"));
    EXPECT_EQ(hintOver(control<QWidget>("frmPick3Wheel", QStringLiteral("cmdPick3WheelClear"))),
        QStringLiteral("This will clear out all the number boxes at once"));
    EXPECT_EQ(hintOver(control<QWidget>("frmPick3Wheel", QStringLiteral("cmdPick3WheelCompute"))),
        QStringLiteral("Displays selections based on the numbers you've entered"));
    EXPECT_EQ(hintOver(control<QWidget>("frmPick3Wheel", QStringLiteral("cmdPick3WheelStats"))),
        QStringLiteral(
            "This brings up the Stat Window to use as a reference and resets the stats if/when removing them"));
    // The window clears the hint line with an empty string, unlike the boxes, which send nothing.
    EXPECT_EQ(hintOver(shell::findWindow(QStringLiteral("frmPick3Wheel"))), QString());
    EXPECT_EQ(hintOver(box("frmPick3Wheel", 0)), QStringLiteral("<none>")); // the boxes write nothing

    appState().GameChoice = core::Game::Pick4;
    open("frmPick4Wheel");
    EXPECT_EQ(hintOver(constant("frmPick4Wheel", 3)),
        QStringLiteral("You can have up to 2 constants. The checked constant(s) will display in this position in all "
                       "the selections"));
    EXPECT_EQ(hintOver(control<QWidget>("frmPick4Wheel", QStringLiteral("chkMatch"))),
        QStringLiteral(
            "Checking this prevents the selections from having similar numbers (i.e. 1234, 2413, 4321, etc.)"));
}

// Pick 3 takes one constant, Pick 4 two: at the limit every unchecked box is disabled, the checked ones stay
// enabled; "Clear" empties the boxes and unchecks and enables every constants box, but keeps "No Similar Numbers".
TEST_F(DigitWheeler, ConstantsLimitAndClear)
{
    open("frmPick3Wheel");
    fill("frmPick3Wheel", { "1", "2", "3", "4", "5", "6" });
    // Pick 3 allows one constant: checking box 1 reaches the limit at once.
    constant("frmPick3Wheel", 1)->click();
    EXPECT_TRUE(constant("frmPick3Wheel", 1)->isEnabled());
    EXPECT_FALSE(constant("frmPick3Wheel", 0)->isEnabled());
    EXPECT_FALSE(constant("frmPick3Wheel", 2)->isEnabled());
    // Checking a constant moves focus to Compute.
    EXPECT_EQ(focused("frmPick3Wheel"), QStringLiteral("cmdPick3WheelCompute"));
    // Unchecking drops below the limit, so the other boxes are enabled again.
    constant("frmPick3Wheel", 1)->click();
    EXPECT_TRUE(constant("frmPick3Wheel", 0)->isEnabled());
    EXPECT_TRUE(constant("frmPick3Wheel", 2)->isEnabled());

    // A checked constant and "No Similar Numbers" are set first so the Clear can be seen to reset
    // one and keep the other.
    constant("frmPick3Wheel", 2)->click();
    control<QCheckBox>("frmPick3Wheel", QStringLiteral("chkMatch"))->click();
    click("frmPick3Wheel", "cmdPick3WheelClear");
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(box("frmPick3Wheel", k)->digits(), "") << k;
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(constant("frmPick3Wheel", k)->value()) << k;
        EXPECT_TRUE(constant("frmPick3Wheel", k)->isEnabled()) << k;
    }
    EXPECT_TRUE(control<QCheckBox>("frmPick3Wheel", QStringLiteral("chkMatch"))->isChecked());
    // After Clear the focus goes back to the first number box.
    EXPECT_EQ(focused("frmPick3Wheel"), QStringLiteral("msk3Wheel(0)"));

    appState().GameChoice = core::Game::Pick4;
    open("frmPick4Wheel");
    constant("frmPick4Wheel", 0)->click();
    // One of two Pick 4 constants is below the limit, so the others stay enabled.
    EXPECT_TRUE(constant("frmPick4Wheel", 2)->isEnabled());
    constant("frmPick4Wheel", 3)->click();
    // The second constant reaches the limit; only boxes 0 and 3, which are checked, stay enabled.
    EXPECT_FALSE(constant("frmPick4Wheel", 1)->isEnabled());
    EXPECT_FALSE(constant("frmPick4Wheel", 2)->isEnabled());
    EXPECT_TRUE(constant("frmPick4Wheel", 3)->isEnabled());
}

// A valid pool with a constant in box 2: twenty different lines of pool digits with that digit in the middle, in
// the results window captioned "Wheeled Selections" at the right edge, the please-wait window shown and closed.
TEST_F(DigitWheeler, ComputeClickedWheelsIntoTheResultsAtTheRight)
{
    open("frmPick3Wheel");
    fill("frmPick3Wheel", { "4", "7", "0", "9", "2", "5" });
    // Box 1 holds 7, so every selection must have 7 in the middle.
    constant("frmPick3Wheel", 1)->click();
    click("frmPick3Wheel", "cmdPick3WheelCompute");
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->windowTitle(), QStringLiteral("Wheeled Selections"));
    // Aligned 300 twips in from the main window's right edge.
    EXPECT_NEAR(results()->leftTwips(), mainTwips().width() - results()->outerWidthTwips() - 300, 8);
    EXPECT_EQ(pleaseWaitShown, 1);
    // The please-wait window is gone once the run ends.
    EXPECT_EQ(shell::findWindow(QString::fromLatin1(core::windows::Calculate)), nullptr);
    EXPECT_TRUE(fakes.messages->shown.empty());

    const QStringList header = results()->text().split(QLatin1Char('\n')).mid(0, 10);
    EXPECT_EQ(header[1], QStringLiteral("Pick 3 Wheeler"));
    EXPECT_EQ(header[3], QStringLiteral("Constants: On"));
    // Each pool digit is followed by two spaces, including the last.
    EXPECT_EQ(header[6], QStringLiteral("4  7  0  9  2  5  "));
    EXPECT_EQ(header[8], QStringLiteral("20 Selections"));
    const QStringList lines = selectionLines();
    ASSERT_EQ(lines.size(), 20);
    // No selection is repeated.
    EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()).size(), 20u);
    for (const QString& line : lines) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[470925] - 7 - [470925]$")).match(line).hasMatch())
            << line.toStdString();
    }
    // The pool was written by the Compute.
    EXPECT_EQ(appState().Pick3WheelNumbers[3], 9);

    // A second Compute, the results window still open, replaces the whole text and sets the caption again.
    results()->setWindowTitle(QStringLiteral("something else"));
    // The later Compute must not move a results window that is already open.
    const double left = results()->leftTwips();
    click("frmPick3Wheel", "cmdPick3WheelCompute");
    EXPECT_EQ(results()->windowTitle(), QStringLiteral("Wheeled Selections"));
    EXPECT_EQ(selectionLines().size(), 20);
    EXPECT_EQ(results()->leftTwips(), left);
}

// Enter in a number box runs the same Compute without pressing the button: the results stay at the left.
TEST_F(DigitWheeler, EnterInABoxWheelsIntoTheResultsAtTheLeft)
{
    appState().GameChoice = core::Game::Pick4;
    open("frmPick4Wheel");
    fill("frmPick4Wheel", { "1", "2", "3", "4", "5", "6" });
    box("frmPick4Wheel", 3)->setFocus();
    // Return in any box runs Compute; box 3 is focused to show it is not only the last box.
    QTest::keyClick(box("frmPick4Wheel", 3), Qt::Key_Return);
    ASSERT_NE(results("frmPick4Multiple"), nullptr);
    EXPECT_EQ(results("frmPick4Multiple")->leftTwips(), 105); // 100 twips, to the nearest pixel
    const QStringList lines = selectionLines("frmPick4Multiple");
    ASSERT_EQ(lines.size(), 20);
    for (const QString& line : lines) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-6] - [1-6] - [1-6] - [1-6]$")).match(line).hasMatch())
            << line.toStdString();
    }
}

TEST_F(DigitWheeler, FailedChecksReportAndFocusTheBox)
{
    const struct {
        const char* what;
        std::array<const char*, 6> digits;
        const char* message;
        const char* title;
        // Index of the box that must get focus after the message.
        int focused;
    } cases[] = {
        { "six equal boxes", { "7", "7", "7", "7", "7", "7" },
            "You can't have duplicate numbers; they must all be different", "Whoops", 1 },
        { "an empty box after a duplicate", { "1", "1", "3", "4", "5", "" },
            "ALL of the number boxes have to be filled before going any further.", "Nice Try", 5 },
    };
    open("frmPick3Wheel");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no recorded messages, so exactly one per case is expected.
        fakes.messages->shown.clear();
        fill("frmPick3Wheel", c.digits);
        click("frmPick3Wheel", "cmdPick3WheelCompute");
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(fakes.messages->shown[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);
        EXPECT_EQ(focused("frmPick3Wheel"), QStringLiteral("msk3Wheel(%1)").arg(c.focused));
        EXPECT_EQ(results(), nullptr);
        EXPECT_EQ(pleaseWaitShown, 0);
        // A failed check leaves the pool unset; Pick3WheelNumbers[0] has no value.
        EXPECT_FALSE(appState().Pick3WheelNumbers[0].has_value()); // no pool written
    }
}

TEST_F(DigitWheeler, NoSimilarNumbersGivesNoRearrangements)
{
    appState().GameChoice = core::Game::Pick4;
    open("frmPick4Wheel");
    fill("frmPick4Wheel", { "1", "2", "3", "4", "5", "6" });
    // Constants 1 and 2 fill two places, so every line starts "1 - 2 - ".
    constant("frmPick4Wheel", 0)->click();
    constant("frmPick4Wheel", 1)->click();
    control<QCheckBox>("frmPick4Wheel", QStringLiteral("chkMatch"))->click();
    click("frmPick4Wheel", "cmdPick4WheelCompute");
    ASSERT_NE(results("frmPick4Multiple"), nullptr);
    EXPECT_EQ(results("frmPick4Multiple")->text().split(QLatin1Char('\n'))[1], QStringLiteral("Pick 4 Wheeler"));
    const QStringList lines = selectionLines("frmPick4Multiple");
    ASSERT_EQ(lines.size(), 20);
    std::set<QString> sorted;
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("1 - 2 - "))) << line.toStdString();
        QString digits = line;
        digits.remove(QStringLiteral(" - "));
        // With the separators removed and the digits sorted, a line and any rearrangement of it
        // give the same key; twenty distinct keys mean no line rearranges another.
        std::sort(digits.begin(), digits.end());
        sorted.insert(digits);
    }
    EXPECT_EQ(sorted.size(), 20u);
    EXPECT_EQ(shell::findWindow(QString::fromLatin1(core::windows::Calculate)), nullptr);
}

// Closing and reopening shows the same digits; a pool of six zeros comes back empty.
TEST_F(DigitWheeler, PoolOutlivesTheWindow)
{
    platform::ChildWindow* window = open("frmPick3Wheel");
    fill("frmPick3Wheel", { "3", "", "0", "9", "1", "" });
    // Closing writes the boxes into appState; an empty box is stored as no value.
    window->closeWindow();
    EXPECT_EQ(appState().Pick3WheelNumbers[0], 3);
    EXPECT_FALSE(appState().Pick3WheelNumbers[1].has_value());
    window = open("frmPick3Wheel");
    const char* expected[] = { "3", "", "0", "9", "1", "" };
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(box("frmPick3Wheel", k)->digits(), expected[k]) << k;

    // An all-zero pool is stored in such a way that reopening shows every box empty.
    fill("frmPick3Wheel", { "0", "0", "0", "0", "0", "0" });
    window->closeWindow();
    open("frmPick3Wheel");
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(box("frmPick3Wheel", k)->digits(), "") << k;
    // Pick 4 keeps its own pool.
    appState().GameChoice = core::Game::Pick4;
    // Pick 4 reads its own pool, still unset, not the Pick 3 digits.
    open("frmPick4Wheel");
    EXPECT_EQ(box("frmPick4Wheel", 0)->digits(), "");
}

// Input that reaches the wheeler while it computes (here a click on "Clear" queued before the yield) waits for
// nothing: it is dropped, and the run writes the pool that was checked.
TEST_F(DigitWheeler, InputDuringComputeDoesNotActOnTheRun)
{
    open("frmPick3Wheel");
    fill("frmPick3Wheel", { "1", "2", "3", "4", "5", "6" });
    auto* clear = control<QPushButton>("frmPick3Wheel", QStringLiteral("cmdPick3WheelClear"));
    const QPoint centre = clear->rect().center();
    // The press and release are only queued; they are delivered when the Compute yields to the
    // event loop, while the run is in progress.
    QCoreApplication::postEvent(clear,
        new QMouseEvent(QEvent::MouseButtonPress, centre, clear->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier));
    QCoreApplication::postEvent(clear,
        new QMouseEvent(QEvent::MouseButtonRelease, centre, clear->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier));
    click("frmPick3Wheel", "cmdPick3WheelCompute");
    // Box 0 still reads "1", so the queued Clear did nothing.
    EXPECT_EQ(box("frmPick3Wheel", 0)->digits(), "1");
    EXPECT_EQ(selectionLines().size(), 20);
    // The pool written is the one checked before the run.
    EXPECT_EQ(appState().Pick3WheelNumbers[5], 6);
    // Once the run is over the window takes input again.
    click("frmPick3Wheel", "cmdPick3WheelClear");
    EXPECT_EQ(box("frmPick3Wheel", 0)->digits(), "");
}

TEST_F(DigitWheeler, StatisticsWithoutWinnersOnlySaysSo)
{
    open("frmPick3Wheel");
    // With no past winners entered, Statistics only shows the message and opens no stats window.
    click("frmPick3Wheel", "cmdPick3WheelStats");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("You must have at least 1 past winning combination entered in order to get the stat info. Go "
                       "to the Statistic-Tracker to do so."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Whoops"));
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3PrintStats")), nullptr);
}

}
