/*
 * Drives the Pick 5, Pick 6 and PowerBall wheeler windows in a main area opened by the fixture,
 * inside a folder of the test's own, where the tracker files are written and read. A wheeler is
 * opened by writing the game code into the app state and showing the wheeler window of the game's
 * family. Controls are found by object name, with lotto box names counted from 0. Hints are read
 * through a string that hintOver resets before sending Enter, messages from the fake message
 * service, and selections from the results window's text.
 */
#include "support/tempfolder.h"

#include "core/appstate.h"
#include "core/families.h"
#include "generators/ui/multipleselectionwindow.h"
#include "generators/ui/registration.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/ui/registration.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"
#include "tracker/entrylist.h"
#include "tracker/ui/registration.h"
#include "wheelers/ui/registration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <sys/stat.h>

using core::appState;
using platform::Check3D;
using platform::MaskedEdit;
using platform::PushButton;

namespace {

// The wheeler's message when the matrix chosen has no past winners, checked by two tests.
const QString kWheelerWhoops = QStringLiteral("You must have at least 1 past winning combination entered in order "
                                              "to get the stat info. Go to the Statistic-Tracker to do so.");

// The wheelers in a main window of a known size, with the results, statistics and please-wait windows they open,
// in a folder of their own for the tracker files.
class LottoWheelers : public testing_support::InTempFolderOf<testing_support::WidgetTest> {
protected:
    void SetUp() override
    {
        // The temp-folder base sets up first, so tracker files the windows touch land in the
        // test's own folder.
        InTempFolderOf::SetUp();
        shell::registerWindows();
        generators::registerWindows();
        tracker::registerWindows();
        wheelers::registerWindows();
        openMainArea();
    }
    void TearDown() override { InTempFolderOf::TearDown(); }

    // Chooses the game and opens its wheeler, as the toolbar's "Wheeler" does.
    static platform::ChildWindow* open(int code)
    {
        // The window name comes from the game's family, so every Pick 5 matrix opens the same
        // wheeler window.
        appState().GameChoice = static_cast<std::int16_t>(code);
        return shell::showWindow(QString::fromLatin1(core::familyWindows(core::gameByCode(code)->family).wheeler));
    }
    template <typename T> static T* child(QWidget* window, const QString& name)
    {
        T* found = window ? window->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static MaskedEdit* box(QWidget* window, const char* pattern, int k)
    {
        return child<MaskedEdit>(window, QString::fromLatin1(pattern).arg(k));
    }
    static Check3D* checkBox(QWidget* window, const char* pattern, int k)
    {
        return child<Check3D>(window, QString::fromLatin1(pattern).arg(k));
    }
    static void fill(QWidget* window, const char* pattern, const std::vector<std::string>& texts)
    {
        // texts[k] goes into box k, counting from 0; an empty text leaves its box empty.
        for (std::size_t k = 0; k < texts.size(); ++k)
            box(window, pattern, static_cast<int>(k))->setDigits(texts[k]);
    }
    static std::vector<std::string> run(int count, int first, int step = 1)
    {
        // Numbers zero-padded to two digits: run(18, 5, 2) gives "05", "07", ... "39", and run(15,
        // 20) gives "20" to "34".
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k)
            texts.push_back(QStringLiteral("%1").arg(first + step * k, 2, 10, QLatin1Char('0')).toStdString());
        return texts;
    }
    static void click(QWidget* window, const char* name)
    {
        QTest::mouseClick(child<PushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QString hintOver(QWidget* widget, QString& line)
    {
        line = QStringLiteral("<none>");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
        return line;
    }
    static generators::MultipleSelectionWindow* results(const char* name)
    {
        // Null when no window of that name is open, or it is not a multiple-selection window.
        return shell::findWindowAs<generators::MultipleSelectionWindow>(QString::fromLatin1(name));
    }
    // Whether a control sits where the layout puts it, in twips (a pixel is 15).
    static void expectAt(QWidget* control, double left, double top, double width, double height)
    {
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), platform::rectFromTwips(left, top, width, height))
            << control->objectName().toStdString();
    }
};

// Per case, checks each window's size and position, first and last boxes, their constants, the
// three buttons with their texts and hints, the label and the bar panel, and the tab order; then
// the PowerBall group's layout and hints.
TEST_F(LottoWheelers, LaidOutAsDesigned)
{
    // clang-format off
    const struct {
        int code;
        const char* caption;
        double width, height;
        const char* box;
        const char* constant;
        int boxes;
        double lastBoxLeft, lastBoxTop;
        double statsLeft, clearLeft, computeLeft, buttonTop;
        const char* prefix;
        double labelLeft, labelWidth, barTop, barWidth;
        const char* constantHint;
    } cases[] = {
        { .code = core::Game::Pick539, .caption = "Pick 5/39 Wheeler", .width = 6435, .height = 1935,
            .box = "msk5Wheel(%1)", .constant = "chk5Wheel(%1)", .boxes = 15, .lastBoxLeft = 6000, .lastBoxTop = 360,
            .statsLeft = 600, .clearLeft = 2610, .computeLeft = 4650, .buttonTop = 1380, .prefix = "Pick5",
            .labelLeft = 1920, .labelWidth = 2595, .barTop = 1140, .barWidth = 5715,
            .constantHint = "You can have up to 2 constants. If two are checked, one must unchecked before choosing "
                            "another" },
        { .code = core::Game::Pick649, .caption = "Pick 6/49 Wheeler", .width = 4395, .height = 2715,
            .box = "msk6Wheel(%1)", .constant = "chk6Wheel(%1)", .boxes = 18, .lastBoxLeft = 3960, .lastBoxTop = 1140,
            .statsLeft = 120, .clearLeft = 1590, .computeLeft = 3060, .buttonTop = 2160, .prefix = "Pick6",
            .labelLeft = 960, .labelWidth = 2535, .barTop = 1920, .barWidth = 3675,
            .constantHint = "You can have up to 3 constants. If three are checked, one must unchecked before choosing "
                            "another" },
        { .code = core::Game::PowerBall, .caption = "PowerBall Wheeler", .width = 6435, .height = 3075,
            .box = "mskPowerWheel(%1)", .constant = "chkPowerWheel(%1)", .boxes = 15, .lastBoxLeft = 6000,
            .lastBoxTop = 360, .statsLeft = 630, .clearLeft = 2610, .computeLeft = 4590, .buttonTop = 2520,
            .prefix = "Power", .labelLeft = 1980, .labelWidth = 2535, .barTop = 2280, .barWidth = 5715,
            .constantHint = "You can have up to 2 constants in the first part. If two are checked, one must unchecked "
                            "before choosing another" },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        platform::ChildWindow* window = open(c.code);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(window->widthTwips(), c.width);
        EXPECT_EQ(window->heightTwips(), c.height);
        EXPECT_NEAR(window->topTwips(), 1000, 15);
        EXPECT_NEAR(window->leftTwips(), (window->mainWindowSizeTwips().width() - window->outerWidthTwips()) / 2, 15);

        expectAt(box(window, c.box, 0), 120, 360, 315, 375);
        expectAt(box(window, c.box, c.boxes - 1), c.lastBoxLeft, c.lastBoxTop, 315, 375);
        expectAt(checkBox(window, c.constant, 0), 180, 780, 195, 195);
        // Each constant box sits 60 twips right of and 420 below its number box.
        expectAt(checkBox(window, c.constant, c.boxes - 1), c.lastBoxLeft + 60, c.lastBoxTop + 420, 195, 195);
        const QString prefix = QString::fromLatin1(c.prefix);
        auto* compute = child<PushButton>(window, QStringLiteral("cmd%1WheelCompute").arg(prefix));
        auto* stats = child<PushButton>(window, QStringLiteral("cmd%1WheelStats").arg(prefix));
        auto* clear = child<PushButton>(window, QStringLiteral("cmd%1WheelClear").arg(prefix));
        expectAt(stats, c.statsLeft, c.buttonTop, 1215, 435);
        expectAt(clear, c.clearLeft, c.buttonTop, 1215, 435);
        expectAt(compute, c.computeLeft, c.buttonTop, 1215, 435);
        EXPECT_EQ(compute->text(), QStringLiteral("Compute"));
        EXPECT_EQ(stats->text(), QStringLiteral("Statistics"));
        EXPECT_EQ(clear->text(), QStringLiteral("Clear"));
        EXPECT_TRUE(stats->isEnabled());
        EXPECT_EQ(hintOver(stats, lastHint),
            QStringLiteral("This brings up the Stat Window to use as a reference and resets the stats if/when "
                           "removing them"));
        EXPECT_EQ(hintOver(clear, lastHint), QStringLiteral("This will clear out all the number boxes at once"));
        EXPECT_EQ(
            hintOver(compute, lastHint), QStringLiteral("Displays selections based on the numbers you've entered"));
        EXPECT_EQ(hintOver(checkBox(window, c.constant, 1), lastHint), QString::fromLatin1(c.constantHint));
        auto* place = child<QLabel>(window, QStringLiteral("Label1"));
        EXPECT_EQ(place->text(), QStringLiteral("Place a \"0\" in front of single digits"));
        expectAt(place, c.labelLeft, 60, c.labelWidth, 195);
        expectAt(child<QWidget>(window, QStringLiteral("SSPanel4")), 360, c.barTop, c.barWidth, 75);

        // Tab goes through the number boxes in index order, then "Compute", "Statistics", "Clear"; the constants
        // boxes are no stops.
        std::vector<QWidget*> stops;
        stops.reserve(static_cast<std::size_t>(c.boxes) + 6);
        for (int k = 0; k < c.boxes; ++k)
            stops.push_back(box(window, c.box, k));
        // PowerBall's three ball boxes follow its fifteen in the tab order.
        if (c.code == core::Game::PowerBall) {
            for (int k = 0; k < 3; ++k)
                stops.push_back(box(window, "mskBallWheel(%1)", k));
        }
        stops.insert(stops.end(), { compute, stats, clear });
        QWidget* at = stops.front();
        for (std::size_t k = 1; k < stops.size(); ++k) {
            // Walks the focus chain, skipping widgets without tab focus or hidden from the window,
            // so the order is checked without moving the focus.
            do
                at = at->nextInFocusChain();
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(window));
            EXPECT_EQ(at, stops[k]) << at->objectName().toStdString();
        }
        // Closed so the next case opens a fresh window.
        window->closeWindow();
    }

    // The PowerBall group, framed beside the fifteen.
    platform::ChildWindow* power = open(core::Game::PowerBall);
    for (int k = 0; k < 3; ++k) {
        // The balls are 420 twips apart, at 2640, 3060 and 3480.
        expectAt(box(power, "mskBallWheel(%1)", k), 2640 + 420 * k, 1200, 315, 375);
        expectAt(checkBox(power, "chkBallWheel(%1)", k), 2700 + 420 * k, 1620, 195, 195);
    }
    expectAt(child<QWidget>(power, QStringLiteral("Shape1")), 2550, 1140, 1335, 975);
    auto* ballLabel = child<QLabel>(power, QStringLiteral("Label2"));
    EXPECT_EQ(ballLabel->text(), QStringLiteral("PowerBall"));
    // The label's position is checked to within one pixel.
    EXPECT_NEAR(ballLabel->x() * 15, 2790, 15);
    EXPECT_NEAR(ballLabel->y() * 15, 1860, 15);
    EXPECT_EQ(hintOver(checkBox(power, "chkBallWheel(%1)", 0), lastHint),
        QStringLiteral("You can have only 1 constant as the PowerBall. If one is checked, it must be unchecked before "
                       "choosing another"));
    EXPECT_EQ(hintOver(checkBox(power, "chkPowerWheel(%1)", 0), lastHint),
        QStringLiteral("You can have up to 2 constants in the first part. If two are checked, one must unchecked "
                       "before choosing another"));
}

// The constants limit counts each group of its own: three of Pick 6's eighteen, two of PowerBall's fifteen and one
// of its balls; "Clear" empties every box and frees every constant.
TEST_F(LottoWheelers, ConstantsLimitPerGroupAndClear)
{
    platform::ChildWindow* power = open(core::Game::PowerBall);
    auto constant = [&](const char* pattern, int k) { return checkBox(power, pattern, k); };
    auto check = [&](const char* pattern, int k) {
        QTest::mouseClick(checkBox(power, pattern, k), Qt::LeftButton, {}, QPoint(5, 5));
    };
    check("chkPowerWheel(%1)", 3);
    EXPECT_TRUE(constant("chkPowerWheel(%1)", 0)->isEnabled());
    // The second constant among the fifteen reaches their limit of two and disables the rest.
    check("chkPowerWheel(%1)", 14);
    EXPECT_FALSE(constant("chkPowerWheel(%1)", 0)->isEnabled());
    EXPECT_TRUE(constant("chkPowerWheel(%1)", 14)->isEnabled()) << "a checked box can be unchecked";
    EXPECT_TRUE(constant("chkBallWheel(%1)", 0)->isEnabled()) << "the balls count on their own";
    // One ball constant is the limit, so the other two balls are disabled.
    check("chkBallWheel(%1)", 1);
    EXPECT_FALSE(constant("chkBallWheel(%1)", 0)->isEnabled());
    EXPECT_FALSE(constant("chkBallWheel(%1)", 2)->isEnabled());
    EXPECT_EQ(power->focusWidget(), child<QWidget>(power, QStringLiteral("cmdPowerWheelCompute")));
    // Unchecking box 3 drops below the limit and frees the fifteen again.
    check("chkPowerWheel(%1)", 3);
    EXPECT_TRUE(constant("chkPowerWheel(%1)", 0)->isEnabled());

    fill(power, "mskPowerWheel(%1)", run(15, 1));
    fill(power, "mskBallWheel(%1)", { "01", "02", "03" });
    // Clear is pressed with every box filled and the ball constant still checked.
    click(power, "cmdPowerWheelClear");
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(box(power, "mskPowerWheel(%1)", k)->digits(), "");
        EXPECT_FALSE(constant("chkPowerWheel(%1)", k)->value());
        EXPECT_TRUE(constant("chkPowerWheel(%1)", k)->isEnabled());
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(box(power, "mskBallWheel(%1)", k)->digits(), "");
        EXPECT_FALSE(constant("chkBallWheel(%1)", k)->value());
        EXPECT_TRUE(constant("chkBallWheel(%1)", k)->isEnabled());
    }
    EXPECT_EQ(power->focusWidget(), box(power, "mskPowerWheel(%1)", 0));
    power->closeWindow();

    platform::ChildWindow* pick6 = open(core::Game::Pick649);
    // Three constants reach Pick 6's limit, so every other box of the eighteen is disabled.
    for (const int k : { 0, 9, 17 })
        QTest::mouseClick(checkBox(pick6, "chk6Wheel(%1)", k), Qt::LeftButton, {}, QPoint(5, 5));
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(checkBox(pick6, "chk6Wheel(%1)", k)->isEnabled(), k == 0 || k == 9 || k == 17) << k;
}

// A click into an empty number box, wherever it lands, lets the typing start in the first place: "05" typed after
// a click near the box's right edge reads "05". A box holding a digit keeps the caret where the click put it, here
// after the last place, so the typing goes nowhere.
TEST_F(LottoWheelers, ClickIntoAnEmptyBoxTypesFromItsFirstPlace)
{
    const struct {
        const char* name;
        const char* held;
        bool focusedBefore;
        const char* reads;
    } cases[] = {
        { "empty", "", false, "05" },
        { "empty, already in the focus", "", true, "05" },
        { "holding a digit", "3", false, "3" },
    };
    platform::ChildWindow* window = open(core::Game::Pick539);
    // The main window must be active so focus and clicks act as for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaskedEdit* target = box(window, "msk5Wheel(%1)", 2);
        // The focus goes to box 0 first, so in each case the click has to move it onto the target.
        box(window, "msk5Wheel(%1)", 0)->setFocus();
        target->setDigits(c.held);
        // A user's clicks and keys come one at a time: what each left to the event loop runs before the next.
        const auto clickAt = [&](int x) {
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(x, target->height() / 2));
            QCoreApplication::processEvents();
        };
        // In the focused case, a first click gives the target the focus, and the click that counts
        // lands on a box already focused.
        if (c.focusedBefore)
            clickAt(3);
        // Three pixels from the right edge, past where any digit sits.
        clickAt(target->width() - 3);
        ASSERT_TRUE(target->hasFocus());
        QTest::keyClicks(target, QStringLiteral("05"));
        // With "3" held, the caret stays after the last place, so "05" adds nothing.
        EXPECT_EQ(target->digits(), c.reads);
    }
}

// A 6/49 wheel of 18 numbers with 3 constants: forty different ascending lines from the pool with the constants in
// each, in the results window captioned "Wheeled Selections", at the right after a click and at the left after
// Enter.
TEST_F(LottoWheelers, ComputeWritesFortyLinesWhereverItWasAsked)
{
    platform::ChildWindow* window = open(core::Game::Pick649);
    const std::vector<std::string> pool = run(18, 5, 2); // 05, 07, ... 39
    fill(window, "msk6Wheel(%1)", pool);
    for (const int k : { 1, 8, 16 }) // 07, 21, 37
        QTest::mouseClick(checkBox(window, "chk6Wheel(%1)", k), Qt::LeftButton, {}, QPoint(5, 5));
    click(window, "cmdPick6WheelCompute");
    EXPECT_TRUE(fakes.messages->shown.empty());
    // The please-wait window must be gone once the results are shown.
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmCalculate")), nullptr) << "the please-wait window is gone";
    generators::MultipleSelectionWindow* shown = results("frmPick6Multiple");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Wheeled Selections"));
    // The results window's left edge after a click, compared with where Enter puts it.
    const double right = shown->leftTwips();

    QStringList lines = shown->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(0, 2), QStringList({ QStringLiteral("Tarvix Plenar!"), QStringLiteral("6/49 Wheeler") }));
    EXPECT_EQ(lines[3], QStringLiteral("Constants: On"));
    EXPECT_EQ(lines[6], QStringLiteral("05 07 09 11 13 15 17 19 21 "));
    EXPECT_EQ(lines[9], QStringLiteral("40 Selections"));
    EXPECT_EQ(lines.takeLast(), QString());
    lines = lines.mid(11);
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()).size(), 40u);
    // Six two-digit numbers joined by " - ".
    const QRegularExpression shape(QStringLiteral(R"(^\d\d( - \d\d){5}$)"));
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        ASSERT_TRUE(shape.match(line).hasMatch());
        const QStringList numbers = line.split(QStringLiteral(" - "));
        for (qsizetype k = 1; k < numbers.size(); ++k)
            EXPECT_LT(numbers[k - 1].toInt(), numbers[k].toInt());
        for (const QString& number : numbers)
            EXPECT_TRUE(std::count(pool.begin(), pool.end(), number.toStdString()));
        for (const char* constant : { "07", "21", "37" })
            EXPECT_TRUE(numbers.contains(QLatin1String(constant))) << constant;
    }
    // Index 17, the last box counting from 0, holds 39.
    EXPECT_EQ(appState().Pick6WheelNumbers[17], 39) << "Compute stores the pool";

    shown->closeWindow();
    // The wheeler is shown again and Enter in box 4 computes; the results window must now open
    // further left than after the click.
    window->showChild();
    QTest::keyClick(box(window, "msk6Wheel(%1)", 4), Qt::Key_Return);
    shown = results("frmPick6Multiple");
    ASSERT_NE(shown, nullptr);
    EXPECT_LT(shown->leftTwips(), right);
    // 11 header lines and 40 selections, each ending with a line feed.
    EXPECT_EQ(shown->text().count(QLatin1Char('\n')), 11 + 40);
}

// Every Pick 5 matrix shares one pool: 42 kept from 5/42 comes back under 5/35 and is turned down by Compute's
// range pass, with the focus in its box and nothing computed.
TEST_F(LottoWheelers, PoolKeptFromALargerMatrixIsCaughtAtCompute)
{
    platform::ChildWindow* window = open(core::Game::Pick542);
    std::vector<std::string> pool = run(15, 20);
    // Box 6 gets 42, which 5/42 accepts; closing keeps the pool.
    pool[6] = "42";
    fill(window, "msk5Wheel(%1)", pool);
    window->closeWindow();

    window = open(core::Game::Pick535);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 5/35 Wheeler"));
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(box(window, "msk5Wheel(%1)", k)->digits(), pool[static_cast<std::size_t>(k)]) << k;
    click(window, "cmdPick5WheelCompute");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("You've entered a number that is outside the range of this game."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Try Again"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);
    // The focus goes to box 6, the one holding 42, and no results window opens.
    EXPECT_EQ(window->focusWidget(), box(window, "msk5Wheel(%1)", 6));
    EXPECT_EQ(results("frmPick5Multiple"), nullptr);

    // PowerBall keeps both its pools across a close, a ball equal to one of the fifteen included.
    platform::ChildWindow* power = open(core::Game::PowerBall);
    fill(power, "mskPowerWheel(%1)", run(15, 1));
    // The ball pool has its middle box empty, and 05 also appears among the fifteen, 01 to 15.
    fill(power, "mskBallWheel(%1)", { "05", "", "45" });
    power->closeWindow();
    power = open(core::Game::PowerBall);
    EXPECT_EQ(box(power, "mskBallWheel(%1)", 0)->digits(), "05");
    EXPECT_EQ(box(power, "mskBallWheel(%1)", 1)->digits(), "");
    EXPECT_EQ(box(power, "mskPowerWheel(%1)", 14)->digits(), "15");
}

// "Statistics" pressed from the keyboard is the wheeler's: the tracker file is read anew, the statistics window
// shows "Remove Oldest" and "Remove Newest" with the entries formatted from their text; a click run from code is
// the wheeler's too.
TEST_F(LottoWheelers, StatisticsReloadsTheFileAndOffersRemoval)
{
    // Two entries of twelve digits each: five numbers and a ball, shown as "01-02-03-04-05 (06)".
    writeFile("Power.tvx", "010203040506\r\n111213141516\r\n");
    platform::ChildWindow* window = open(core::Game::PowerBall);
    auto* stats = child<PushButton>(window, QStringLiteral("cmdPowerWheelStats"));
    stats->setFocus();
    // Space on the focused button presses it from the keyboard.
    QTest::keyClick(stats, Qt::Key_Space);

    auto* statsWindow = shell::findWindow(QStringLiteral("frmPowerPrintStats"));
    ASSERT_NE(statsWindow, nullptr);
    auto* oldest = child<PushButton>(statsWindow, QStringLiteral("cmdPowerUndoFirst"));
    auto* newest = child<PushButton>(statsWindow, QStringLiteral("cmdPowerStatEntryUndo"));
    EXPECT_TRUE(!oldest->isHidden() && !newest->isHidden());
    EXPECT_TRUE(oldest->isEnabled() && newest->isEnabled());
    auto text = [&](const char* name) {
        return child<platform::RichTextBox>(statsWindow, QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("rtxtOldest"), QStringLiteral("01-02-03-04-05 (06)"));
    EXPECT_EQ(text("rtxtNewest"), QStringLiteral("11-12-13-14-15 (16)"));

    // The file changes on disk, the list in memory too; the next press reads the file.
    writeFile("Power.tvx", "010203040506\r\n111213141516\r\n212223242526\r\n");
    (*appState().PowerEntries)[0] = "454443424140";
    // click() runs from code, with no mouse or keyboard.
    stats->click();
    EXPECT_EQ(tracker::countEntries(*appState().PowerEntries), 3);
    EXPECT_EQ(text("rtxtOldest"), QStringLiteral("01-02-03-04-05 (06)"));
    EXPECT_EQ(text("rtxtNewest"), QStringLiteral("21-22-23-24-25 (26)"));
    EXPECT_TRUE(fakes.messages->shown.empty());
}

// No entry for the matrix chosen: the wheeler's own words, the missing file created, and no statistics window;
// the entries of another matrix do not count.
TEST_F(LottoWheelers, StatisticsWithoutEntriesHasTheWheelersWords)
{
    // Entries for 5/42 only, while 5/39 is chosen.
    writeFile("Pick542.tvx", "0102030405\r\n");
    platform::ChildWindow* window = open(core::Game::Pick539);
    click(window, "cmdPick5WheelStats");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, kWheelerWhoops);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Whoops"));
    // The 5/39 file did not exist before the press and must now exist, empty.
    EXPECT_EQ(fileBytes("Pick539.tvx"), QByteArray()) << "the missing file now exists, empty";
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick5PrintStats")), nullptr);
}

// A reload that gives no report stops there: an empty file has the wheeler's words, one that is there but cannot
// be read is named with the reason instead of asking for winners the user has; a report already standing keeps
// its boxes and buttons, and none opens.
TEST_F(LottoWheelers, StatisticsStopsWhenTheFileGivesNoReport)
{
    // The start of the message for a file that exists but cannot be read; its reason follows.
    const QString unreadable = QStringLiteral("The past winners in \"Pick649.tvx\" could not be read (");
    struct Case {
        const char* name;
        std::function<void()> make;
        QString prompt; // whole, or the start of it for the unreadable files
    } const cases[] = {
        { "empty", [] { writeFile("Pick649.tvx", ""); }, kWheelerWhoops },
        { "folder", [] { QDir().mkdir(QStringLiteral("Pick649.tvx")); }, unreadable },
        { "pipe", [] { ::mkfifo("Pick649.tvx", 0600); }, unreadable },
    };
    platform::ChildWindow* window = open(core::Game::Pick649);
    // Each case runs once without and once with a report already open.
    for (const bool reportStanding : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reportStanding ? ", report standing" : ""));
            // A report from the previous case is closed first.
            if (auto* standing = shell::findWindow(QStringLiteral("frmPick6PrintStats")))
                standing->closeWindow();
            if (reportStanding) {
                // Two entries, so a report opens before the file is broken.
                writeFile("Pick649.tvx", "010203040506\r\n111213141516\r\n");
                click(window, "cmdPick6WheelStats");
                ASSERT_NE(shell::findWindow(QStringLiteral("frmPick6PrintStats")), nullptr);
            }
            // The file is removed so each case's maker starts with no file of that name.
            QFile::remove(QStringLiteral("Pick649.tvx"));
            c.make();
            // Messages of earlier steps are dropped, so exactly the one from this press is
            // counted.
            fakes.messages->shown.clear();
            click(window, "cmdPick6WheelStats");

            ASSERT_EQ(fakes.messages->shown.size(), 1u);
            EXPECT_TRUE(fakes.messages->shown[0].prompt.startsWith(c.prompt))
                << fakes.messages->shown[0].prompt.toStdString();
            EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);
            auto* statsWindow = shell::findWindow(QStringLiteral("frmPick6PrintStats"));
            // A report stands afterwards only if one stood before; none opens.
            ASSERT_EQ(statsWindow != nullptr, reportStanding);
            if (reportStanding) {
                EXPECT_EQ(child<platform::RichTextBox>(statsWindow, QStringLiteral("rtxtOldest"))->text(),
                    QStringLiteral("01-02-03-04-05-06"));
                EXPECT_EQ(child<platform::RichTextBox>(statsWindow, QStringLiteral("rtxtNewest"))->text(),
                    QStringLiteral("11-12-13-14-15-16"));
                EXPECT_TRUE(child<PushButton>(statsWindow, QStringLiteral("cmdPick6UndoFirst"))->isEnabled());
                EXPECT_TRUE(child<PushButton>(statsWindow, QStringLiteral("cmdPick6StatEntryUndo"))->isEnabled());
            }
            // Removed before the next case writes a file of that name: writing into a pipe waits for a reader.
            QFile::remove(QStringLiteral("Pick649.tvx"));
            // rmdir removes the folder case, which QFile::remove leaves in place.
            QDir().rmdir(QStringLiteral("Pick649.tvx"));
        }
    }
}

}
