/*
 * Drives the Keno and Custom wheeler windows inside a started main window through the controls a
 * user touches: the pool-size scroll bar, the number boxes, the constants check boxes, Enter,
 * Compute and Clear. The fixture registers every window family the wheelers reach, starts the main
 * window and dismisses the welcome window by calling its timer handler. Each test opens a wheeler
 * by writing the game code into the shared app state and showing the wheeler section. Results are
 * read from the results window's rich text, messages from the fake message service, and hints from
 * the main window's status line. DrawWatch replaces the random source so one test can post input
 * at the moment a wheel run begins drawing.
 */
#include "core/appstate.h"
#include "core/families.h"
#include "custom/ui/custommultiplewindow.h"
#include "custom/ui/registration.h"
#include "generators/ui/multipleselectionwindow.h"
#include "generators/ui/registration.h"
#include "odds/ui/kenospots.h"
#include "odds/ui/registration.h"
#include "platform/services.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/programend.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/sections.h"
#include "shell/ui/welcomewindow.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"
#include "tracker/ui/registration.h"
#include "wheelers/ui/registration.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>
#include <set>

using core::appState;
using platform::Check3D;
using platform::MaskedEdit;
using platform::PushButton;

namespace {

// The program's own draws, and one look-in as the first draw of a run begins: by then the run has written its
// header and is about to scan.
class DrawWatch final : public platform::RandomSource {
public:
    // Draws pass straight through to a seeded source, so installing the watch changes no number a
    // run produces.
    float next() override { return m_source.next(); }
    void reseed(double seed) override { m_source.reseed(seed); }
    void reseedFromClock() override
    {
        // std::exchange empties atFirstDraw before the call, so the callback fires once at most; a
        // later reseed, in the same run or the next, finds it empty and only reseeds.
        if (auto once = std::exchange(atFirstDraw, nullptr))
            once();
        m_source.reseedFromClock();
    }
    // Set by a test after the watch is installed; while empty, reseeding calls nothing.
    std::function<void()> atFirstDraw;

private:
    testing_support::SeededRandom m_source;
};

// The object and window names that differ between the two wheelers, so one test body can run
// against both; each pattern holding %1 gets a box's index, counted from 1, through QString::arg.
struct Names {
    int code;
    const char* window;
    const char* box;
    const char* constant;
    const char* bar;
    const char* panel;
    const char* compute;
    const char* clear;
    const char* results;
};
// code is the game value that open writes into GameChoice; results names the window Compute opens.
constexpr Names kKeno { core::Game::Keno, "frmKenoWheel", "mskKenoWheel(%1)", "chkKenoWheel(%1)", "hsbKenoQuanityWheel",
    "PnlKenoQuanityWheel", "cmdKenoWheelCompute", "cmdKenoWheelClear", "frmKenoMultiple" };
constexpr Names kCustom { core::Game::Custom, "frmCustomWheel", "mskCustomWheel(%1)", "chkCustomWheel(%1)",
    "hsbCustomPickLimitWheel", "pnlCustomPickLimitWheel", "cmdCustomWheelCompute", "cmdCustomWheelClear",
    "frmCustomMultiple" };

// The wheelers in the program's main window, its toolbar included, with every window they reach.
class KenoCustomWheelers : public testing_support::WidgetTest {
protected:
    // The program-end hook is replaced first, so anything that would end the program only counts
    // in `ends`. All families are registered before the main window starts, so every window the
    // wheelers reach by name can be found.
    void SetUp() override
    {
        WidgetTest::SetUp();
        shell::setProgramEnd([this] { ++ends; });
        generators::registerWindows();
        tracker::registerWindows();
        custom::registerWindows();
        wheelers::registerWindows();
        odds::registerWindows();
        main = std::make_unique<shell::MDIVaravoreziv>();
        main->start();
        if (auto* welcome = shell::findWindowAs<shell::WelcomeWindow>(QStringLiteral("frmWelcome")))
            welcome->tmrWelcome_Timer();
    }
    void TearDown() override
    {
        // The main window and its children are destroyed before the base class tears down.
        main.reset();
        WidgetTest::TearDown();
    }

    // Chooses the game and goes to its wheeler, as the toolbar's "Wheeler" does.
    static platform::ChildWindow* open(const Names& names)
    {
        // GameChoice is shared app state, and the wheeler section opens the wheeler of the chosen
        // game; the lookup by name gives null when nothing opened, which callers assert against.
        appState().GameChoice = static_cast<std::int16_t>(names.code);
        shell::ShowWheelerSection();
        return shell::findWindow(QString::fromLatin1(names.window));
    }
    template <typename T> static T* child(QWidget* window, const QString& name)
    {
        // A null window yields null plus a failed expectation that names the control, so a missing
        // control is reported by name.
        T* found = window ? window->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    template <typename T> static T* child(QWidget* window, const char* name)
    {
        return child<T>(window, QString::fromLatin1(name));
    }
    static MaskedEdit* box(QWidget* window, const char* pattern, int k)
    {
        return child<MaskedEdit>(window, QString::fromLatin1(pattern).arg(k));
    }
    static Check3D* checkBox(QWidget* window, const char* pattern, int k)
    {
        return child<Check3D>(window, QString::fromLatin1(pattern).arg(k));
    }
    // A real left click, so the check box's own click handling runs as for a user, not just a
    // value change.
    static void tick(Check3D* check) { QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Boxes 1, 2, ... filled with first, first + step, ... as typed: two digits each.
    static void fill(QWidget* window, const char* pattern, int count, int first, int step = 1)
    {
        // Each number is zero-padded to two digits: first 51 with count 30 fills "51" to "80", and
        // first 7 gives "07" in box 1.
        for (int k = 1; k <= count; ++k)
            box(window, pattern, k)
                ->setDigits(QStringLiteral("%1").arg(first + step * (k - 1), 2, 10, QLatin1Char('0')).toStdString());
    }
    static void click(QWidget* window, const char* name)
    {
        QTest::mouseClick(child<PushButton>(window, name), Qt::LeftButton);
    }
    static QString resultsText(const char* name)
    {
        // Gives an empty string when the results window or its rich text box is missing, so a
        // missing window reads as zero selection lines.
        platform::ChildWindow* window = shell::findWindow(QString::fromLatin1(name));
        auto* text = window ? window->findChild<platform::RichTextBox*>() : nullptr;
        return text ? text->text() : QString();
    }
    // Whether a control sits where the layout puts it, in twips (a pixel is 15).
    static void expectAt(QWidget* control, double left, double top, double width, double height)
    {
        // An ASSERT in this void helper leaves only the helper; the calling test goes on to its
        // next check.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), platform::rectFromTwips(left, top, width, height))
            << control->objectName().toStdString();
    }
    QString hintOver(QWidget* widget) const
    {
        // The Enter event is sent straight to the widget, and the hint is read from the main
        // window's status line; an empty line means the widget sets none.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
        return main->statusLine();
    }
    // The forty selection lines of a wheeled text, after its header of `header` lines.
    static QStringList selectionLines(const QString& text, int header)
    {
        QStringList lines = text.split(QLatin1Char('\n'));
        // The text ends with a line feed, so its last piece must be empty and is dropped. Example:
        // 14 header lines and 40 selections split into 55 pieces, leaving 54, and mid(14) leaves
        // 40.
        EXPECT_EQ(lines.takeLast(), QString()) << "the last line ends with a line feed";
        return lines.mid(header);
    }

    // Held here so TearDown destroys it at a set point.
    std::unique_ptr<shell::MDIVaravoreziv> main;
    // Counts calls of the program-end hook set in SetUp; a test expects 0 where a close must not
    // end the program.
    int ends = 0;
};

// Each case checks the window's size and position, control geometry in twips, which of the 30
// boxes are shown, the spots frame with its panel and bar, three hints and the tab order; after
// the loop, the frames' hints and Custom's extra group are checked.
TEST_F(KenoCustomWheelers, LaidOutAsDesigned)
{
    // clang-format off
    const struct {
        const Names& names;
        const char* caption;
        double height;
        int shown;
        const char* frame;
        const char* frameCaption;
        // holderLeft is the left edge of the bar's parent inside the frame; the bar itself sits at
        // 60, 60 within that holder.
        double frameLeft, frameTop, frameWidth, panelLeft, holderLeft, buttonTop;
        const char* count;
    } cases[] = {
        { .names = kKeno, .caption = "Keno Wheeler", .height = 4575, .shown = 12, .frame = "SSFrame1",
            .frameCaption = "Number of Spots to Play", .frameLeft = 1140, .frameTop = 2940, .frameWidth = 2055,
            .panelLeft = 330, .holderLeft = 1200, .buttonTop = 4020, .count = "4" },
        { .names = kCustom, .caption = "Custom Wheeler", .height = 6075, .shown = 15, .frame = "SSFrame2",
            .frameCaption = "Number of Picks", .frameLeft = 1200, .frameTop = 4440, .frameWidth = 1935,
            .panelLeft = 300, .holderLeft = 1140, .buttonTop = 5520, .count = "5" },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        platform::ChildWindow* window = open(c.names);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(window->widthTwips(), 4335);
        EXPECT_EQ(window->heightTwips(), c.height);
        // Placed about 1000 twips from the top and centred across the main window, each to within
        // one pixel (15 twips).
        EXPECT_NEAR(window->topTwips(), 1000, 15);
        EXPECT_NEAR(window->leftTwips(), (window->mainWindowSizeTwips().width() - window->outerWidthTwips()) / 2, 15);

        expectAt(box(window, c.names.box, 1), 120, 360, 315, 375);
        expectAt(box(window, c.names.box, 20), 3900, 1140, 315, 375);
        expectAt(box(window, c.names.box, 23), 960, 1920, 315, 375);
        expectAt(checkBox(window, c.names.constant, 1), 180, 780, 195, 195);
        expectAt(checkBox(window, c.names.constant, 30), 3960, 2340, 195, 195);
        for (int k = 1; k <= 30; ++k) {
            // Three boxes are shown per spot at the start: Keno's count of 4 shows 12 boxes and
            // Custom's 5 shows 15, matching the bar's steps of 3.
            EXPECT_EQ(box(window, c.names.box, k)->isVisibleTo(window), k <= c.shown) << k;
            EXPECT_EQ(checkBox(window, c.names.constant, k)->isVisibleTo(window), k <= c.shown) << k;
        }
        auto* frame = child<QGroupBox>(window, c.frame);
        expectAt(frame, c.frameLeft, c.frameTop, c.frameWidth, 915);
        EXPECT_EQ(frame->title(), QString::fromLatin1(c.frameCaption));
        auto* panel = child<platform::Panel3D>(frame, c.names.panel);
        expectAt(panel, c.panelLeft, 360, 495, 375);
        EXPECT_EQ(panel->caption(), QString::fromLatin1(c.count));
        auto* bar = child<QScrollBar>(frame, c.names.bar);
        expectAt(bar->parentWidget(), c.holderLeft, 360, 555, 375);
        expectAt(bar, 60, 60, 435, 255);
        expectAt(child<QWidget>(window, c.names.clear), 300, c.buttonTop, 1215, 435);
        expectAt(child<QWidget>(window, c.names.compute), 2820, c.buttonTop, 1215, 435);
        expectAt(child<QWidget>(window, "Label1"), 900, 60, 2535, 195);
        EXPECT_EQ(child<QLabel>(window, "Label1")->text(), QStringLiteral("Place a \"0\" in front of single digits"));
        EXPECT_EQ(hintOver(child<QWidget>(window, c.names.clear)),
            QStringLiteral("This will clear out all the number boxes at once"));
        EXPECT_EQ(hintOver(child<QWidget>(window, c.names.compute)),
            QStringLiteral("Displays selections based on the numbers you've entered"));
        // Entering the window itself, where no hint is set, leaves the status line empty.
        EXPECT_EQ(hintOver(window), QString());

        // Tab goes through the boxes shown, then "Compute", "Clear"; constants boxes and the bar are no stops.
        std::vector<QWidget*> stops;
        for (int k = 1; k <= c.shown; ++k)
            stops.push_back(box(window, c.names.box, k));
        stops.push_back(child<QWidget>(window, c.names.compute));
        stops.push_back(child<QWidget>(window, c.names.clear));
        // The first box is appended again, so the last step checks that Tab wraps from Clear back
        // to box 1.
        stops.push_back(stops.front());
        for (std::size_t k = 1; k < stops.size(); ++k) {
            // Tab is sent to the previous stop, and the window's focus widget must be the next
            // one.
            QTest::keyClick(stops[k - 1], Qt::Key_Tab);
            EXPECT_EQ(window->focusWidget(), stops[k]) << k;
        }
    }

    platform::ChildWindow* keno = open(kKeno);
    EXPECT_EQ(hintOver(child<QWidget>(keno, "SSFrame1")),
        QStringLiteral("This is the actual number of spots to play, not the amount of numbers to be wheeled"));

    platform::ChildWindow* custom = open(kCustom);
    EXPECT_EQ(hintOver(child<QWidget>(custom, "SSFrame2")),
        QStringLiteral("This is the actual number of picks in the game you're duplicating/creating, not the amount of "
                       "numbers to be wheeled"));
    // The Extra Number check box and the extra group exist on Custom only.
    auto* extra = child<Check3D>(custom, "chkExtraNumber");
    expectAt(extra, 1560, 4080, 1215, 195);
    EXPECT_EQ(extra->text(), QStringLiteral("Extra Number"));
    EXPECT_EQ(hintOver(extra),
        QStringLiteral("Check the box if the game you're wheeling includes an extra number (like PowerBall)"));
    expectAt(child<QWidget>(custom, "shpCustomExtraWheel"), 1500, 2700, 1335, 975);
    expectAt(child<QWidget>(custom, "lblCustomExtraWheel"), 1740, 3420, 855, 195);
    EXPECT_EQ(child<QLabel>(custom, "lblCustomExtraWheel")->text(), QStringLiteral("Extra"));
    for (int k = 1; k <= 3; ++k) {
        // Extra boxes are 420 twips apart, at 1590, 2010 and 2430, and stay hidden until Extra
        // Number is checked.
        expectAt(box(custom, "mskCustomExtraWheel(%1)", k), 1590 + 420 * (k - 1), 2760, 315, 375);
        expectAt(checkBox(custom, "chkCustomExtraWheel(%1)", k), 1650 + 420 * (k - 1), 3180, 195, 195);
        EXPECT_FALSE(box(custom, "mskCustomExtraWheel(%1)", k)->isVisibleTo(custom));
    }
    EXPECT_EQ(hintOver(checkBox(custom, "chkCustomExtraWheel(%1)", 2)),
        QStringLiteral("You can have only 1 constant as an extra number. If one is checked, it must be unchecked "
                       "before choosing another"));
    expectAt(child<QWidget>(custom, "SSPanel4"), 360, 3840, 3615, 75);
}

// Moving the pool size hides and empties the boxes beyond it and unchecks every constant; the bar stops at steps
// of 3, and the constants' help line follows the spots.
TEST_F(KenoCustomWheelers, PoolSizeShowsHidesAndEmptiesTheBoxes)
{
    platform::ChildWindow* window = open(kKeno);
    auto* bar = child<QScrollBar>(window, kKeno.bar);
    auto* panel = child<platform::Panel3D>(window, kKeno.panel);
    // The panel shows the bar's value divided by 3: 18 gives 6 spots and 18 shown boxes.
    bar->setValue(18);
    EXPECT_EQ(panel->caption(), QStringLiteral("6"));
    fill(window, kKeno.box, 18, 1);
    tick(checkBox(window, kKeno.constant, 2));
    tick(checkBox(window, kKeno.constant, 17));
    EXPECT_TRUE(checkBox(window, kKeno.constant, 1)->isEnabled()) << "6 spots allow 3 constants";
    // The third check reaches the limit, so the unchecked constants are disabled.
    tick(checkBox(window, kKeno.constant, 5));
    EXPECT_FALSE(checkBox(window, kKeno.constant, 1)->isEnabled());

    // Going down to 15 hides and empties boxes 16 to 30 and unchecks every constant, constants 2
    // and 5 included although their boxes stay in the pool.
    bar->setValue(15);
    EXPECT_EQ(panel->caption(), QStringLiteral("5"));
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(box(window, kKeno.box, k)->isVisibleTo(window), k <= 15);
        EXPECT_EQ(box(window, kKeno.box, k)->digits().empty(), k > 15);
        EXPECT_FALSE(checkBox(window, kKeno.constant, k)->value());
        EXPECT_TRUE(checkBox(window, kKeno.constant, k)->isEnabled());
    }
    EXPECT_EQ(hintOver(checkBox(window, kKeno.constant, 1)),
        QStringLiteral("You can have up to 2 constants. If two are checked, one or more must be unchecked before "
                       "choosing another"));
    // Back at 18, boxes 16 to 18 come back empty: digits hidden at 15 were cleared, not kept.
    bar->setValue(18);
    for (const int k : { 16, 17, 18 }) {
        EXPECT_TRUE(box(window, kKeno.box, k)->isVisibleTo(window)) << k;
        EXPECT_EQ(box(window, kKeno.box, k)->digits(), "") << k;
    }

    // Between two steps the bar goes to the nearer.
    bar->setValue(28);
    EXPECT_EQ(bar->value(), 27);
    EXPECT_EQ(panel->caption(), QStringLiteral("9"));
    bar->setValue(30);
    EXPECT_EQ(hintOver(checkBox(window, kKeno.constant, 30)),
        QStringLiteral("You can have up to 5 constants. If five are checked, one or more must be unchecked before "
                       "choosing another"));
}

// Two constants of 5 spots disable every other box among 1 to 15, and unchecking one frees them; the focus goes to
// "Compute" after each.
TEST_F(KenoCustomWheelers, ConstantsLimitCountsTheBoxesOfTheSpots)
{
    platform::ChildWindow* window = open(kKeno);
    // 15 gives 5 spots, which allow two constants.
    child<QScrollBar>(window, kKeno.bar)->setValue(15);
    tick(checkBox(window, kKeno.constant, 4));
    EXPECT_TRUE(checkBox(window, kKeno.constant, 1)->isEnabled());
    // The second check reaches the limit: every unchecked box from 1 to 15 is disabled, while the
    // two checked stay enabled so they can be unchecked.
    tick(checkBox(window, kKeno.constant, 11));
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(checkBox(window, kKeno.constant, k)->isEnabled(), k == 4 || k == 11) << k;
    EXPECT_EQ(window->focusWidget(), child<QWidget>(window, kKeno.compute));
    // A click on a disabled check box leaves it unchecked.
    tick(checkBox(window, kKeno.constant, 1));
    EXPECT_FALSE(checkBox(window, kKeno.constant, 1)->value()) << "a third cannot be checked";
    // Unchecking 4 drops below the limit, so every constant is enabled again.
    tick(checkBox(window, kKeno.constant, 4));
    for (int k = 1; k <= 15; ++k)
        EXPECT_TRUE(checkBox(window, kKeno.constant, k)->isEnabled()) << k;
}

// 10 spots and five constants: forty different lines of ten ascending numbers, each holding the five constants;
// a sixth constant cannot be checked.
TEST_F(KenoCustomWheelers, TenSpotsAndFiveConstantsInEveryLine)
{
    platform::ChildWindow* window = open(kKeno);
    // 30 gives 10 spots, which allow five constants; the pool is 51 to 80.
    child<QScrollBar>(window, kKeno.bar)->setValue(30);
    fill(window, kKeno.box, 30, 51);
    for (const int k : { 1, 8, 13, 26, 30 }) // 51, 58, 63, 76, 80
        tick(checkBox(window, kKeno.constant, k));
    tick(checkBox(window, kKeno.constant, 2));
    EXPECT_FALSE(checkBox(window, kKeno.constant, 2)->value());
    click(window, kKeno.compute);
    // No message, and no please-wait window left open.
    EXPECT_TRUE(fakes.messages->shown.empty());
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmCalculate")), nullptr);
    auto* shown = shell::findWindowAs<generators::MultipleSelectionWindow>(QString::fromLatin1(kKeno.results));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Wheeled Selections"));
    const QStringList header = shown->text().split(QLatin1Char('\n')).mid(0, 15);
    EXPECT_EQ(header[4], QStringLiteral("Number Of Spots: 10"));
    EXPECT_EQ(header[5], QStringLiteral("Constants: On"));
    EXPECT_EQ(header[8], QStringLiteral("51 52 53 54 55 56 57 58 59 60 "));
    EXPECT_EQ(header[10], QStringLiteral("71 72 73 74 75 76 77 78 79 80 "));
    EXPECT_EQ(header[12], QStringLiteral("40 Selections"));
    const QStringList lines = selectionLines(shown->text(), 14);
    ASSERT_EQ(lines.size(), 40);
    // Forty lines give forty set entries only if no two lines are equal.
    EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()).size(), 40U);
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // Each number takes two digits and two spaces, so ten numbers make 40 characters;
        // splitting at double spaces with empty parts skipped leaves the ten.
        ASSERT_EQ(line.size(), 40);
        const QStringList numbers = line.split(QStringLiteral("  "), Qt::SkipEmptyParts);
        ASSERT_EQ(numbers.size(), 10);
        for (qsizetype k = 1; k < numbers.size(); ++k)
            EXPECT_LT(numbers[k - 1].toInt(), numbers[k].toInt());
        for (const char* constant : { "51", "58", "63", "76", "80" })
            EXPECT_TRUE(numbers.contains(QLatin1String(constant))) << constant;
    }
    // Index 30 holds 80, the value of box 30.
    EXPECT_EQ(appState().KenoWheelNumbers[30], 80) << "Compute stores the pool";
}

// Enter in a Keno box computes, as the Compute button does; in a Custom box it does nothing.
TEST_F(KenoCustomWheelers, EnterComputesInKenoOnly)
{
    for (const Names* names : { &kKeno, &kCustom }) {
        SCOPED_TRACE(names->window);
        platform::ChildWindow* window = open(*names);
        child<QScrollBar>(window, names->bar)->setValue(15);
        // 15 gives 5 spots over a pool of 21 to 35; Enter is pressed in box 3.
        fill(window, names->box, 15, 21);
        QTest::keyClick(box(window, names->box, 3), Qt::Key_Return);
        const bool keno = names == &kKeno;
        EXPECT_EQ(shell::findWindow(QString::fromLatin1(names->results)) != nullptr, keno);
        if (keno) {
            // With a pool of 15 the header takes 13 lines, leaving the forty selections.
            EXPECT_EQ(selectionLines(resultsText(names->results), 13).size(), 40);
        }
    }
    // Neither wheeler shows a message, so Custom's Enter is ignored silently rather than refused.
    EXPECT_TRUE(fakes.messages->shown.empty());
}

// The window comes back as it closed: the pool size first, the panel showing its number with a leading blank
// (and the text's header with it) until the bar is moved; Custom's extra numbers with "Extra Number".
TEST_F(KenoCustomWheelers, ReopenedWithThePoolAndThePanelsLeadingBlank)
{
    platform::ChildWindow* window = open(kKeno);
    child<QScrollBar>(window, kKeno.bar)->setValue(15);
    // The pool is 07 to 21 with box 4 emptied; closing stores the count of 15 in the app state.
    fill(window, kKeno.box, 15, 7);
    box(window, kKeno.box, 4)->clearDigits();
    window->closeWindow();
    EXPECT_EQ(appState().KenoWheelCount, 15);

    window = open(kKeno);
    auto* panel = child<platform::Panel3D>(window, kKeno.panel);
    // Reopened, the panel shows " 5" with a leading blank while the bar keeps 15.
    EXPECT_EQ(panel->caption(), QStringLiteral(" 5"));
    EXPECT_EQ(child<QScrollBar>(window, kKeno.bar)->value(), 15);
    EXPECT_EQ(box(window, kKeno.box, 1)->digits(), "07");
    EXPECT_EQ(box(window, kKeno.box, 4)->digits(), "");
    EXPECT_EQ(box(window, kKeno.box, 15)->digits(), "21");
    EXPECT_TRUE(box(window, kKeno.box, 15)->isVisibleTo(window));
    EXPECT_FALSE(box(window, kKeno.box, 16)->isVisibleTo(window));
    // Box 4 gets 80 so the pool is whole before Compute.
    box(window, kKeno.box, 4)->setDigits("80");
    click(window, kKeno.compute);
    // The leading blank carries into the header, giving two spaces before the 5.
    EXPECT_EQ(resultsText(kKeno.results).split(QLatin1Char('\n'))[4], QStringLiteral("Number Of Spots:  5"));
    EXPECT_EQ(selectionLines(resultsText(kKeno.results), 13).front().size(), 20) << "five numbers a line";
    // Moving the bar away and back replaces the caption, which drops the blank.
    child<QScrollBar>(window, kKeno.bar)->setValue(18);
    child<QScrollBar>(window, kKeno.bar)->setValue(15);
    EXPECT_EQ(panel->caption(), QStringLiteral("5"));

    platform::ChildWindow* custom = open(kCustom);
    // 21 gives 7 picks over a pool of 70 to 90; the extras become 01, 02, 03.
    child<QScrollBar>(custom, kCustom.bar)->setValue(21);
    fill(custom, kCustom.box, 21, 70);
    tick(child<Check3D>(custom, "chkExtraNumber"));
    EXPECT_EQ(appState().CustomWheelExtra, 1) << "at once, not only at closing";
    fill(custom, "mskCustomExtraWheel(%1)", 3, 1);
    custom->closeWindow();
    custom = open(kCustom);
    EXPECT_EQ(child<platform::Panel3D>(custom, kCustom.panel)->caption(), QStringLiteral(" 7"));
    EXPECT_EQ(box(custom, kCustom.box, 21)->digits(), "90");
    EXPECT_TRUE(box(custom, kCustom.box, 21)->isVisibleTo(custom));
    EXPECT_TRUE(child<Check3D>(custom, "chkExtraNumber")->value());
    EXPECT_TRUE(box(custom, "mskCustomExtraWheel(%1)", 3)->isVisibleTo(custom));
    EXPECT_EQ(box(custom, "mskCustomExtraWheel(%1)", 3)->digits(), "03");
}

// The extra group: one constant at most, hidden with its texts kept, checks after every main-box check with the
// wheeler's words, and a wider results window with the extra number at the end of each line.
TEST_F(KenoCustomWheelers, CustomExtraNumbers)
{
    // The first tick shows the extra group with its frame and label.
    platform::ChildWindow* window = open(kCustom);
    auto* extra = child<Check3D>(window, "chkExtraNumber");
    tick(extra);
    EXPECT_TRUE(child<QWidget>(window, "shpCustomExtraWheel")->isVisibleTo(window));
    EXPECT_TRUE(child<QWidget>(window, "lblCustomExtraWheel")->isVisibleTo(window));
    fill(window, "mskCustomExtraWheel(%1)", 3, 7, 5); // 07, 12, 17
    // Extra box 3 gets 07, equal to extra box 1.
    box(window, "mskCustomExtraWheel(%1)", 3)->setDigits("07");
    // One constant at most among the extras: checking the second disables the first and third.
    tick(checkBox(window, "chkCustomExtraWheel(%1)", 2));
    EXPECT_FALSE(checkBox(window, "chkCustomExtraWheel(%1)", 1)->isEnabled());
    EXPECT_FALSE(checkBox(window, "chkCustomExtraWheel(%1)", 3)->isEnabled());
    // Unchecking Extra Number sets the stored flag to 0, hides the group and unchecks its
    // constant; the digits stay, as box 2's "12" shows after the next tick.
    tick(extra);
    EXPECT_EQ(appState().CustomWheelExtra, 0);
    EXPECT_FALSE(box(window, "mskCustomExtraWheel(%1)", 1)->isVisibleTo(window));
    EXPECT_FALSE(checkBox(window, "chkCustomExtraWheel(%1)", 2)->value());
    tick(extra);
    EXPECT_EQ(box(window, "mskCustomExtraWheel(%1)", 2)->digits(), "12");
    EXPECT_TRUE(checkBox(window, "chkCustomExtraWheel(%1)", 1)->isEnabled());

    // 07, 12, 07: the duplicate extra is reported only once every main box has passed.
    fill(window, kCustom.box, 14, 1);
    click(window, kCustom.compute);
    // The pool becomes 85 to 99 with box 9 set to 00, below the range of 1 to 99.
    fill(window, kCustom.box, 15, 85);
    box(window, kCustom.box, 9)->setDigits("00");
    click(window, kCustom.compute);
    // Box 9 now reads 09, so every main box passes and the duplicate extra is reported, with the
    // focus on extra box 3.
    box(window, kCustom.box, 9)->setDigits("09");
    click(window, kCustom.compute);
    ASSERT_EQ(fakes.messages->shown.size(), 3U);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Nice Try"));
    EXPECT_EQ(fakes.messages->shown[1].prompt,
        QStringLiteral(
            "You've entered a number that is outside the range of this wheeler. It must be between 1 and 99"));
    EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Try Again"));
    EXPECT_EQ(fakes.messages->shown[2].prompt,
        QStringLiteral("You can't have duplicate numbers; they must all be different"));
    EXPECT_EQ(window->focusWidget(), box(window, "mskCustomExtraWheel(%1)", 3));
    EXPECT_EQ(shell::findWindow(QString::fromLatin1(kCustom.results)), nullptr);

    // With extras 07, 12, 99 the run goes through, although 99 is also in box 15.
    box(window, "mskCustomExtraWheel(%1)", 3)->setDigits("99");
    click(window, kCustom.compute);
    auto* shown = shell::findWindowAs<custom::CustomMultipleWindow>(QString::fromLatin1(kCustom.results));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Wheeled Selections"));
    // With extras the window is 3800 twips wide and its text box 3600, against 3200 and 3000
    // without.
    EXPECT_NEAR(shown->widthTwips(), 3800, 15);
    EXPECT_NEAR(shown->textBox()->width() * 15, 3600, 15);
    const QStringList header = shown->text().split(QLatin1Char('\n')).mid(0, 14);
    EXPECT_EQ(header[1], QStringLiteral("Custom Wheeler"));
    EXPECT_EQ(header[4], QStringLiteral("Number Of Picks: 5"));
    EXPECT_EQ(header[10], QStringLiteral("(07)    (12)    (99)    "));
    const QStringList lines = selectionLines(shown->text(), 14);
    ASSERT_EQ(lines.size(), 40);
    // Five two-digit numbers, each followed by two spaces, then five more spaces and one of the
    // three extras in parentheses.
    const QRegularExpression shape(QStringLiteral(R"(^(\d\d  ){5}     \((07|12|99)\)$)"));
    for (const QString& line : lines)
        EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();

    // Clear empties the extras while they are shown; without them the results window is narrower.
    click(window, kCustom.clear);
    EXPECT_EQ(box(window, "mskCustomExtraWheel(%1)", 1)->digits(), "");
    EXPECT_EQ(box(window, kCustom.box, 15)->digits(), "");
    // After Clear the focus is on the first main box.
    EXPECT_EQ(window->focusWidget(), box(window, kCustom.box, 1));
    tick(extra);
    fill(window, kCustom.box, 15, 20);
    click(window, kCustom.compute);
    EXPECT_NEAR(shown->widthTwips(), 3200, 15);
    EXPECT_NEAR(shown->textBox()->width() * 15, 3000, 15);
    // Without extras the header takes 13 lines, and each line ends with the two spaces after its
    // last number.
    EXPECT_TRUE(selectionLines(shown->text(), 13).front().endsWith(QStringLiteral("  ")));
}

// 5 typed once as "5" and once as "05" passes the duplicates check; a pool left with too few different numbers
// gets its message and the focus, not a scan that never ends.
TEST_F(KenoCustomWheelers, APoolWithTooFewDifferentNumbersIsAnswered)
{
    platform::ChildWindow* window = open(kKeno);
    // Twelve texts, but only six different numbers.
    const char* texts[] = { "1", "01", "2", "02", "3", "03", "4", "04", "5", "05", "6", "06" };
    for (int k = 1; k <= 12; ++k)
        box(window, kKeno.box, k)->setDigits(texts[k - 1]);
    // Constants on boxes 1 and 3, holding "1" and "2".
    tick(checkBox(window, kKeno.constant, 1));
    tick(checkBox(window, kKeno.constant, 3));
    click(window, kKeno.compute);
    ASSERT_EQ(fakes.messages->shown.size(), 1U);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Whoops"));
    // Focus goes to box 2, whose "01" repeats box 1's number.
    EXPECT_EQ(window->focusWidget(), box(window, kKeno.box, 2));
    EXPECT_EQ(shell::findWindow(QString::fromLatin1(kKeno.results)), nullptr);
    EXPECT_EQ(appState().KenoPickerCount, 12) << "the picker count is set before the checks";
}

// The Keno odds read the wheeler's spots while it is open, and the generator's bar once it has closed.
TEST_F(KenoCustomWheelers, KenoOddsReadTheWheelersSpots)
{
    platform::ChildWindow* window = open(kKeno);
    child<QScrollBar>(window, kKeno.bar)->setValue(21);
    // 21 on the bar gives 7 spots, and the odds read them while the wheeler is open.
    EXPECT_EQ(odds::kenoSpots(), 7);
    window->closeWindow();
    EXPECT_EQ(odds::kenoSpots(), 4);

    // A wheeler closed and opened again before the old one is deleted: the new one is read.
    window = open(kKeno);
    window->closeWindow();
    window = open(kKeno);
    child<QScrollBar>(window, kKeno.bar)->setValue(30);
    // Deleting the first wheeler only now, with the second open, must not change the reading: the
    // second's 10 spots are still read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(odds::kenoSpots(), 10);
}

// While the scan runs, yielding before every comparison, the user's input is dropped everywhere: a click on
// "Clear" or on the pool size bar, the toolbar's "Generator", the close box of the main window and of the wheeler.
// The lines are written in full, the windows stay, and afterwards input acts again.
TEST_F(KenoCustomWheelers, InputDuringTheScanIsDropped)
{
    for (const Names* names : { &kKeno, &kCustom }) {
        SCOPED_TRACE(names->window);
        platform::ChildWindow* window = open(*names);
        ASSERT_NE(window, nullptr);
        child<QScrollBar>(window, names->bar)->setValue(15);
        // The pool is 11 to 25, so box 15 holds "25", which shows later whether Clear acted.
        fill(window, names->box, 15, 11);
        auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("tlbTarvix"));
        ASSERT_NE(toolbar, nullptr);
        // toolbarButton(4) is the Generator button; it must be enabled, so a dropped click is not
        // just a disabled one.
        QWidget* generator = toolbar->widgetForAction(main->toolbarButton(4));
        ASSERT_TRUE(generator && generator->isEnabled());
        auto* bar = child<QScrollBar>(window, names->bar);

        // Press and release are posted rather than sent, so they wait in the queue and reach the
        // widget only when the event loop next runs.
        auto postClick = [](QWidget* target, QPoint at) {
            for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
                QCoreApplication::postEvent(target,
                    new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
            }
        };
        auto postClose = [](QWidget* target) {
            auto* close = new QCloseEvent;
            // Marked spontaneous, so each close looks like one from the window system rather than
            // a call of close().
            QSpontaneKeyEvent::setSpontaneous(close);
            QCoreApplication::postEvent(target, close);
        };
        // Queues all five inputs: Clear, the bar's far end, Generator, and the closes of both
        // windows.
        auto postInput = [&] {
            postClick(child<QWidget>(window, names->clear), QPoint(5, 5));
            postClick(bar, QPoint(bar->width() - 3, bar->height() / 2));
            postClick(generator, generator->rect().center());
            postClose(main.get());
            postClose(window->subWindow());
        };
        auto* draws = new DrawWatch;
        // The services' random slot takes the watch, so this run's reseed reaches atFirstDraw.
        platform::services().random.reset(draws);
        int postedInScan = 0;
        // At the first reseed, the inputs are posted again, landing inside the run.
        draws->atFirstDraw = [&] {
            ++postedInScan;
            postInput();
        };
        postInput(); // already waiting when Compute starts
        click(window, names->compute);

        // Exactly one run began, so the inputs were posted once inside it.
        EXPECT_EQ(postedInScan, 1);
        EXPECT_EQ(shell::findWindow(QString::fromLatin1(names->window)), window);
        EXPECT_EQ(shell::findWindow(QStringLiteral("frmKeno")), nullptr);
        EXPECT_EQ(shell::findWindow(QStringLiteral("frmCalculate")), nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Wheeler)"));
        EXPECT_EQ(ends, 0);
        // The bar stays at 15 and box 15 keeps "25": neither the bar click nor Clear acted.
        EXPECT_EQ(bar->value(), 15);
        EXPECT_EQ(box(window, names->box, 15)->digits(), "25");
        EXPECT_EQ(selectionLines(resultsText(names->results), 13).size(), 40);
        EXPECT_TRUE(fakes.messages->shown.empty());

        // The run is over: what comes now acts.
        QCoreApplication::processEvents();
        EXPECT_EQ(box(window, names->box, 15)->digits(), "25") << "input of the run stays dropped";
        click(window, names->clear);
        EXPECT_EQ(box(window, names->box, 15)->digits(), "");
    }
}

}
