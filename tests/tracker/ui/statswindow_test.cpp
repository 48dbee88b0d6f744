/*
 * Drives the tracker's statistics windows and its Find/Highlight panel through their widgets, as a
 * user would. Each test opens a tracker, or a FakeWheeler, inside the fixture's MDI area, then
 * clicks buttons and option circles. It checks the boxes recorded by the fake message service, the
 * report text and the window state. Reports are compared with stats::statisticsReport built from
 * the same entry list and sort option, so the tests check that the window shows what the builder
 * makes rather than its wording. All tests share appState(), whose GameChoice and per-game entry
 * lists the windows read, so each test sets the game before it opens a window.
 */
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "stats/reports.h"
#include "tracker/entrylist.h"
#include "tracker/ui/statsdriver.h"
#include "tracker/ui/statswindow.h"
#include "trackerfixture.h"

#include <QApplication>
#include <QStyle>
#include <QTextCursor>

using core::appState;
using core::EntryList;
using core::Family;
using core::gameByCode;
using tracker::StatsWindow;
using tracker::TrackerWindow;

namespace {

using platform::MsgStyle;
using platform::PushButton;
using platform::RichTextBox;
using testing_support::child;
using testing_support::click;
using testing_support::entries;
using testing_support::listOf;

// The exact prompt shown when a tracker's compile button finds its game's list empty. The wheeler
// path has its own words below, and WheelerWithNoEntriesHasItsOwnWords checks that the caller
// picks which one appears.
const QString kTrackerWhoops = QStringLiteral(
    "You have to enter at least 1 combination in order to get the stat info. Click on \"Add/Remove\" to do so.");
// Shown instead when the compile comes from a wheeler window (StatsCaller::Wheeler), which reads
// the file again before it counts entries.
const QString kWheelerWhoops = QStringLiteral("You must have at least 1 past winning combination entered in order "
                                              "to get the stat info. Go to the Statistic-Tracker to do so.");

// Clicks an option button on its circle, where a click always selects it.
void choose(platform::Option3D* option)
{
    // x = 6 puts the click inside the indicator at the button's left edge, and height / 2 centres
    // it vertically.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Adds lookups of open windows by object name, and a report builder the tests compare window text
// against.
class Statistics : public testing_support::WithTrackerWindows {
protected:
    // Null when no window of that object name is open, which is how tests check that nothing
    // opened.
    static StatsWindow* statsWindow(const char* name)
    {
        return shell::findWindowAs<StatsWindow>(QString::fromLatin1(name));
    }
    // Counts open child windows that carry that object name. A compile that opened a second window
    // instead of refreshing the first one would give 2.
    static int openCount(const char* name)
    {
        int n = 0;
        for (auto* w : platform::ChildWindow::openWindows())
            n += w->objectName() == QString::fromLatin1(name) ? 1 : 0;
        return n;
    }
    // The report as the builders make it for that list and order, on the test clock's day.
    static QString reportOf(int code, const EntryList& list, int sortOption)
    {
        // Uses platform::now(), the test clock, so the date in the report matches the one the
        // window printed on the same day. gameByCode is dereferenced, so code must name a known
        // game.
        return QString::fromStdString(stats::statisticsReport(*gameByCode(code), list, sortOption, platform::now()));
    }
};

// A stand-in for a game's wheeler window: its "Statistics" button runs the driver as the wheeler does.
class FakeWheeler : public platform::ChildWindow {
public:
    // Builds a window with the given object name and one button. A click on that button compiles
    // the family's stats with the wheeler as caller, then shows the remove controls. The lambda
    // captures family by value because it runs long after the constructor has returned.
    FakeWheeler(const char* window, const char* button, Family family)
        : ChildWindow(QString::fromLatin1(window))
    {
        setSizeTwips(3000, 1000);
        // Parented to this window, so the window deletes the button.
        m_button = new PushButton(QString::fromLatin1(button), QStringLiteral("Statistics"), this);
        m_button->setGeometry(0, 0, 100, 30);
        // showRemoveControls runs after compileStats, so it acts on the stats window that the
        // compile has just opened or refreshed.
        QObject::connect(m_button, &QPushButton::clicked, this, [family] {
            tracker::compileStats(family, tracker::StatsCaller::Wheeler);
            tracker::showRemoveControls(family);
        });
        // Shown so that it is listed in ChildWindow::openWindows and sits in the fixture's MDI
        // area.
        showChild();
    }
    // A real mouse press and release sent through QTest, unlike runStatistics below.
    void pressStatistics() { QTest::mouseClick(m_button, Qt::LeftButton); }
    // A click that no mouse made (a shortcut, an assistive tool): still the wheeler's.
    void runStatistics() { m_button->click(); }

private:
    PushButton* m_button;
};

// No file exists, so the list is empty. The compile shows one exclamation box in the tracker's
// words, opens no window, and the button keeps its Compile caption.
TEST_F(Statistics, EmptyListSaysWhoopsAndOpensNothing)
{
    TrackerWindow* window = open(core::Game::Pick649);
    click(window, "cmdPick6Compile");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, kTrackerWhoops);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Whoops"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(statsWindow("frmPick6PrintStats"), nullptr);
    EXPECT_EQ(child<PushButton>(window, "cmdPick6Compile")->text(), QStringLiteral("Compile Stats"));
}

// The first compile opens the window and turns the button into Refresh, with the matching hint. A
// second click after a change in memory refreshes the same window and makes it active.
TEST_F(Statistics, CompileOpensOneWindowAndTheButtonFollowsIt)
{
    writeFile("Pick3.tvx", "123\r\n456\r\n");
    TrackerWindow* window = open(core::Game::Pick3);
    QString line;
    // Records each hint line that a hovered control sends. The sink is cleared at the end of the
    // test because the lambda holds a reference to this local.
    platform::setHintSink([&](const QString& l) { line = l; });
    auto* compile = child<PushButton>(window, "cmdPick3Hot");

    click(window, "cmdPick3Hot");
    StatsWindow* stats = statsWindow("frmPick3PrintStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->windowTitle(), QStringLiteral("Pick 3 Stats"));
    EXPECT_EQ(compile->text(), QStringLiteral("Refresh Stats"));
    // Sort option 0 (numerical) is selected on opening, and the report covers the file's two
    // lines.
    EXPECT_EQ(listOf(stats, "rtxtPick3PS"), reportOf(core::Game::Pick3, entries({ "123", "456" }), 0));
    EXPECT_TRUE(child<platform::Option3D>(stats, "optNumericalSort")->value());
    // An Enter event is what a pointer entering the button sends. The hint must match the button's
    // current Refresh role.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(compile, &enter);
    EXPECT_EQ(line, QStringLiteral("Refreshes the statistical information to reflect any changes made"));

    // Brings the tracker back to the front, so the active-window check further down shows that the
    // refresh itself activated the stats window.
    window->showChild();
    (*appState().Pick3Entries)[2] = "789";
    // The third entry exists only in memory. The refresh must report it, which shows that compile
    // reads appState's list, and it must reuse the one open window.
    click(window, "cmdPick3Hot");
    EXPECT_EQ(openCount("frmPick3PrintStats"), 1);
    EXPECT_EQ(listOf(stats, "rtxtPick3PS"), reportOf(core::Game::Pick3, entries({ "123", "456", "789" }), 0));
    EXPECT_EQ(platform::ChildWindow::mdiArea()->activeSubWindow(), stats->subWindow());
    EXPECT_TRUE(fakes.messages->shown.empty());

    // Closing the stats window turns the tracker's button back to Compile, and its hint back to
    // the opening text.
    stats->closeWindow();
    EXPECT_EQ(compile->text(), QStringLiteral("Compile Stats"));
    QApplication::sendEvent(compile, &enter);
    EXPECT_EQ(line, QStringLiteral("Brings up the Stat window that displays a breakdown of the picks"));
    platform::setHintSink({});
}

// Each sort option rebuilds the report from the entries held in memory, not from the file.
TEST_F(Statistics, SortOptionRebuildsFromTheListInMemory)
{
    writeFile("Pick3.tvx", "123\r\n455\r\n");
    TrackerWindow* window = open(core::Game::Pick3);
    click(window, "cmdPick3Hot");
    StatsWindow* stats = statsWindow("frmPick3PrintStats");
    // Rewrites the file after the compile. A sort that read the file again would show 999, and the
    // comparisons with 123 and 455 would fail.
    writeFile("Pick3.tvx", "999\r\n");

    const char* options[]
        = { "optNumericalSort", "optFirstSort", "optSecondSort", "optThirdSort", "optTotalSort", "optScoreSort" };
    // Walks from the last option down to 0, so each choice is a change from the one before,
    // including the return to numerical, which was selected when the window opened.
    for (int i = 5; i >= 0; --i) {
        choose(child<platform::Option3D>(stats, options[i]));
        // The option's index in this array is the sortOption passed to the report builder.
        EXPECT_EQ(stats->sortOption(), i);
        EXPECT_EQ(listOf(stats, "rtxtPick3PS"), reportOf(core::Game::Pick3, entries({ "123", "455" }), i))
            << options[i];
    }
}

// A stats window loaded directly, with no compile, holds an empty report and has its remove
// controls hidden or disabled.
TEST_F(Statistics, OpeningSelectsNumberWithoutBuildingAReport)
{
    // The window takes its game from GameChoice, as the matrix test shows through its captions, so
    // the game is set before the load.
    appState().GameChoice = core::Game::PowerBall;
    auto* stats = qobject_cast<StatsWindow*>(shell::loadWindow(QStringLiteral("frmPowerPrintStats")));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->sortOption(), 0);
    EXPECT_EQ(listOf(stats, "rtxtPowerPS"), QString());
    EXPECT_TRUE(child<PushButton>(stats, "cmdPowerUndoFirst")->isHidden());
    EXPECT_TRUE(child<RichTextBox>(stats, "rtxtOldest")->isHidden());
    EXPECT_FALSE(child<PushButton>(stats, "cmdPowerStatEntryUndo")->isEnabled());
}

// Both Pick 6 games and both Pick 5 games share a window name. The caption and the report box
// height follow GameChoice.
TEST_F(Statistics, MatrixWindowsTakeTheirCaptionAndHeight)
{
    const struct {
        int code;
        const char* window;
        const char* box;
        const char* caption;
        int boxHeight;
    } cases[] = {
        { core::Game::Pick649, "frmPick6PrintStats", "rtxtPick6PS", "Pick 6/49 Stats", 6400 },
        { core::Game::Pick630, "frmPick6PrintStats", "rtxtPick6PS", "Pick 6/30 Stats", 4450 },
        { core::Game::Pick654, "frmPick6PrintStats", "rtxtPick6PS", "Pick 6/54 Stats", 6795 },
        { core::Game::Pick530, "frmPick5PrintStats", "rtxtPick5PS", "Pick 5/30 Stats", 4450 },
        { core::Game::Pick542, "frmPick5PrintStats", "rtxtPick5PS", "Pick 5/42 Stats", 5600 },
    };
    for (const auto& c : cases) {
        // Each case picks its game before it loads the shared window.
        appState().GameChoice = static_cast<std::int16_t>(c.code);
        auto* stats = shell::loadWindow(QString::fromLatin1(c.window));
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(child<QWidget>(stats, c.box)->height(), platform::toPixels(c.boxHeight)) << c.caption;
        // The window keeps the designed margin under its box.
        EXPECT_EQ(stats->height(), platform::toPixels(c.boxHeight + 135)) << c.caption;
        // The width is 7515 for all five games; only the height follows the matrix.
        EXPECT_EQ(stats->widthTwips(), 7515);
        // Closed before the next case, so only one window of that name is open at a time.
        stats->closeWindow();
    }
}

// Every sort option's caption shows whole beside its button: the captions were sized for narrower letters than
// today's faces have.
TEST_F(Statistics, SortCaptionsShowWhole)
{
    for (const int code :
        { core::Game::Pick3, core::Game::Pick4, core::Game::PowerBall, core::Game::Pick526, core::Game::Pick649 }) {
        appState().GameChoice = static_cast<std::int16_t>(code);
        // The family's name table gives the object name of the stats window, so each family loads
        // its own layout.
        const auto* names = tracker::trackerFamily(gameByCode(code)->family);
        auto* stats = shell::loadWindow(QString::fromLatin1(names->statsWindow));
        ASSERT_NE(stats, nullptr);
        // Every option button in the window is checked, whatever set of buttons its family has.
        for (auto* option : stats->findChildren<platform::Option3D*>()) {
            // The width taken before the text: the radio indicator plus the style's gap before the
            // label. Both values are asked of the button's own style, so the sum follows the
            // platform theme.
            const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
                + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
            // The caption fits when indicator plus text advance, in the button's own font, is at
            // most the widget width. For example, an indicator of 13, spacing of 6 and a caption
            // of 80 pixels need a width of 99 or more.
            EXPECT_LE(indicator + option->fontMetrics().horizontalAdvance(option->text()), option->width())
                << stats->windowTitle().toStdString() << ": " << option->text().toStdString();
        }
        stats->closeWindow();
    }
}

// The wheeler reads the file again, which discards the change made in memory. It opens the stats
// window without the tracker and offers removal of the oldest and newest entries. Removals change
// memory only, and a second press reads the file again.
TEST_F(Statistics, WheelerReloadsTheFileAndOffersRemoval)
{
    writeFile("Pick649.tvx", "010203040506\r\n111213141516\r\n212223242526\r\n");
    TrackerWindow* window = open(core::Game::Pick649);
    (*appState().Pick649Entries)[3] = "313233343536";
    // The tracker is closed after a fourth entry was added in memory only. Any box the close
    // showed is cleared, so only the wheeler's boxes are counted.
    window->closeWindow();
    fakes.messages->shown.clear();

    FakeWheeler wheeler("frmPick6Wheel", "cmdPick6WheelStats", Family::Pick6);
    wheeler.pressStatistics();
    // The reload from the file drops the fourth entry that was set in memory.
    EXPECT_EQ(*appState().Pick649Entries, entries({ "010203040506", "111213141516", "212223242526" }));
    StatsWindow* stats = statsWindow("frmPick6PrintStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick6Stats")), nullptr) << "the tracker stays closed";
    EXPECT_EQ(listOf(stats, "rtxtPick6PS"), reportOf(core::Game::Pick649, *appState().Pick649Entries, 0));

    auto* oldest = child<PushButton>(stats, "cmdPick6UndoFirst");
    auto* newest = child<PushButton>(stats, "cmdPick6StatEntryUndo");
    EXPECT_TRUE(!oldest->isHidden() && !newest->isHidden());
    EXPECT_TRUE(oldest->isEnabled() && newest->isEnabled());
    // Entries are shown with a hyphen between each pair of digits: 010203040506 becomes
    // 01-02-03-04-05-06.
    EXPECT_EQ(listOf(stats, "rtxtOldest"), QStringLiteral("01-02-03-04-05-06"));
    EXPECT_EQ(listOf(stats, "rtxtNewest"), QStringLiteral("21-22-23-24-25-26"));

    // Remove Newest drops the last entry. The newest box then shows the entry before it, and the
    // oldest box is unchanged.
    click(stats, "cmdPick6StatEntryUndo");
    EXPECT_EQ(listOf(stats, "rtxtNewest"), QStringLiteral("11-12-13-14-15-16"));
    EXPECT_EQ(listOf(stats, "rtxtOldest"), QStringLiteral("01-02-03-04-05-06"));
    EXPECT_TRUE(newest->isEnabled());
    // Remove Oldest then drops the first entry, leaving one, which is both oldest and newest. With
    // one entry left, both buttons are disabled.
    click(stats, "cmdPick6UndoFirst");
    EXPECT_EQ(*appState().Pick649Entries, entries({ "111213141516" }));
    EXPECT_EQ(listOf(stats, "rtxtOldest"), QStringLiteral("11-12-13-14-15-16"));
    EXPECT_FALSE(oldest->isEnabled() || newest->isEnabled());
    EXPECT_EQ(listOf(stats, "rtxtPick6PS"), reportOf(core::Game::Pick649, entries({ "111213141516" }), 0));
    // Removals touch only memory; the file still holds all three lines.
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray("010203040506\r\n111213141516\r\n212223242526\r\n"));

    // A second press reads all three entries from the file again, enables the buttons again and
    // refreshes the same single window.
    wheeler.pressStatistics();
    EXPECT_EQ(tracker::countEntries(*appState().Pick649Entries), 3);
    EXPECT_TRUE(oldest->isEnabled() && newest->isEnabled());
    EXPECT_EQ(openCount("frmPick6PrintStats"), 1);
    EXPECT_TRUE(fakes.messages->shown.empty());
}

// Both remove buttons are enabled only from two entries upward, and each removal is checked
// against the count that remains.
TEST_F(Statistics, RemoveButtonsStopAtOneEntry)
{
    const struct {
        const char* file;
        bool enabled;
        const char* afterNewest; // newest box after one "Remove Newest", or null when it cannot be pressed
    } cases[] = {
        { "123\r\n", false, nullptr },
        { "123\r\n456\r\n", true, "1-2-3" },
        { "123\r\n456\r\n789\r\n", true, "4-5-6" },
        // The box is one line high: an entry's line end shows as a blank.
        { "\"12\r\n3\"\r\n456\r\n", true, "12  3" },
    };
    for (const auto& c : cases) {
        // The file is rewritten for each case because the wheeler reads it on every press.
        writeFile("Pick3.tvx", c.file);
        appState().GameChoice = core::Game::Pick3;
        FakeWheeler wheeler("frmPick3Wheel", "cmdPick3WheelStats", Family::Pick3);
        wheeler.pressStatistics();
        StatsWindow* stats = statsWindow("frmPick3PrintStats");
        ASSERT_NE(stats, nullptr) << c.file;
        auto* newest = child<PushButton>(stats, "cmdPick3StatEntryUndo");
        EXPECT_EQ(newest->isEnabled(), c.enabled) << c.file;
        EXPECT_EQ(child<PushButton>(stats, "cmdPick3UndoFirst")->isEnabled(), c.enabled) << c.file;
        // Only cases whose buttons are enabled press Remove Newest.
        if (c.afterNewest) {
            click(stats, "cmdPick3StatEntryUndo");
            EXPECT_EQ(listOf(stats, "rtxtNewest"), QString::fromLatin1(c.afterNewest)) << c.file;
            // After one removal the button stays enabled only while two or more entries remain.
            // Three entries leave two (enabled); two leave one (disabled).
            EXPECT_EQ(newest->isEnabled(), tracker::countEntries(*appState().Pick3Entries) >= 2) << c.file;
        }
        // Both windows are closed, so the next case finds one stats window and one wheeler.
        stats->closeWindow();
        wheeler.closeWindow();
    }
    EXPECT_TRUE(fakes.messages->shown.empty());
}

// With no file, the wheeler shows its own words, creates the file empty and opens no window. A
// click that no mouse made behaves the same way.
TEST_F(Statistics, WheelerWithNoEntriesHasItsOwnWords)
{
    appState().GameChoice = core::Game::PowerBall;
    FakeWheeler wheeler("frmPowerWheel", "cmdPowerWheelStats", Family::PowerBall);
    wheeler.pressStatistics();
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, kWheelerWhoops);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Whoops"));
    EXPECT_EQ(fileBytes("Power.tvx"), QByteArray()) << "the missing file now exists, empty";
    EXPECT_EQ(statsWindow("frmPowerPrintStats"), nullptr);

    // However the click came, the wheeler is the caller: the file is read anew, and an empty one gets the
    // wheeler's words.
    wheeler.runStatistics();
    EXPECT_EQ(fakes.messages->shown.back().prompt, kWheelerWhoops);
    writeFile("Power.tvx", "010203040501\r\n");
    wheeler.runStatistics();
    // Still two boxes: the press made after the file got a winner shows none and opens the window.
    EXPECT_EQ(fakes.messages->shown.size(), 2u);
    EXPECT_NE(statsWindow("frmPowerPrintStats"), nullptr);
}

// A reload that leaves winners of the file out is told once, in the wheeler's words, and a report of what was read
// still shows; a tracker window of the family that happens to be open tells of it in its own words instead.
TEST_F(Statistics, WheelerTellsOnceOfWinnersTheFileHeldBack)
{
    // 76 three-digit winners, 100 to 175, one per line: one more than the 75 the messages name.
    QByteArray winners76;
    for (int i = 0; i < 76; ++i)
        winners76 += QByteArray::number(100 + i) + "\r\n";
    // The "holds more" message names the folder by the current path.
    const QString folder = QDir::currentPath();
    const QString holdsMore
        = QStringLiteral("\"Pick3.tvx\" in the folder \"%1\" holds more winners than the Tracker keeps (75).")
              .arg(folder);
    const QString unreadable = QStringLiteral(
        "The past winners in \"Pick3.tvx\" could not be read (a line holds text after a closing quote).");
    const struct {
        const char* name;
        QByteArray bytes;
        bool trackerOpen;
        QString prompt;
        bool report;
    } cases[] = {
        { "more winners", winners76, false,
            holdsMore
                + QStringLiteral(" The statistics count the oldest 75 and not the newest. To have the newest counted, "
                                 "delete its oldest winners, at the top of the file, until at most 75 are left, then "
                                 "click \"Statistics\" again."),
            true },
        { "more winners, the tracker open", winners76, true,
            holdsMore
                + QStringLiteral(" The oldest 75 are shown and the newest are not, so Save will leave that file as it "
                                 "is, and winners added now cannot be saved to it. To save to it again, delete its "
                                 "oldest winners, at the top of the file, until at most 75 are left, then click "
                                 "\"Restore All\"."),
            true },
        { "text after a quote", "123\r\n\"456\"7\r\n", false, unreadable, false },
        { "text after a quote, the tracker open", "123\r\n\"456\"7\r\n", true,
            unreadable
                + QStringLiteral(" The Tracker starts with an empty list, and Save will leave that file as it is."),
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid file is written first, so opening the tracker and creating the wheeler raise no
        // warning. The case's bytes are written afterwards, so only the press reads them.
        writeFile("Pick3.tvx", "123\r\n");
        // When a tracker of the family is open, the press's warning uses the tracker's words
        // instead of the wheeler's.
        TrackerWindow* tracker = c.trackerOpen ? open(core::Game::Pick3) : nullptr;
        appState().GameChoice = core::Game::Pick3;
        FakeWheeler wheeler("frmPick3Wheel", "cmdPick3WheelStats", Family::Pick3);
        writeFile("Pick3.tvx", c.bytes);
        // Cleared so that only the boxes shown by the press are counted.
        fakes.messages->shown.clear();

        wheeler.pressStatistics();
        // Exactly one box, whether or not a tracker is open.
        EXPECT_EQ(fakes.messages->shown.size(), 1u);
        if (!fakes.messages->shown.empty()) {
            EXPECT_EQ(fakes.messages->shown[0].prompt, c.prompt);
            EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
        }
        StatsWindow* stats = statsWindow("frmPick3PrintStats");
        EXPECT_EQ(stats != nullptr, c.report);
        if (stats) {
            // The report counts the oldest 75 winners, 100 to 174; 175 is left out.
            EntryList oldest;
            for (std::size_t k = 0; k < 75; ++k)
                oldest[k] = std::to_string(100 + k);
            EXPECT_EQ(listOf(stats, "rtxtPick3PS"), reportOf(core::Game::Pick3, oldest, 0));
            stats->closeWindow();
        }
        if (tracker) {
            tracker->closeWindow();
            // Gone, as the event loop leaves it before the next click: a closed window waits for it to be deleted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The wheeler is closed as well, so each case builds its own.
        wheeler.closeWindow();
    }
}

// A right click on the report copies its whole text and says so in an information box.
TEST_F(Statistics, RightClickCopiesTheReport)
{
    writeFile("Pick4.tvx", "1234\r\n");
    click(open(core::Game::Pick4), "cmdPick4Compile");
    StatsWindow* stats = statsWindow("frmPick4PrintStats");
    auto* report = child<RichTextBox>(stats, "rtxtPick4PS");
    // A left click copies nothing and shows no box; only the right button copies.
    QTest::mouseClick(report->viewport(), Qt::LeftButton);
    EXPECT_TRUE(fakes.messages->shown.empty());
    QTest::mouseClick(report->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), report->text());
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(
        fakes.messages->shown[0].prompt, QStringLiteral(" A copy of the statistics was placed on the clipboard."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Copy Made"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Information);
}

// --- Find/Highlight ---

struct Look {
    QColor colour;
    bool underline;
};

// Returns the colour and underline of the character at position. A cursor reports the format of
// the character just before it, hence position + 1.
Look lookAt(RichTextBox* box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    return { format.foreground().color(), format.fontUnderline() };
}

// Every start index of what in text, overlapping matches included, because the search resumes at i
// + 1. For example, "1-1" in "1-1-1" gives 0 and 2. The result is empty when nothing matches.
std::vector<int> positionsOf(const QString& text, const QString& what)
{
    std::vector<int> at;
    for (qsizetype i = text.indexOf(what); i >= 0; i = text.indexOf(what, i + 1))
        at.push_back(static_cast<int>(i));
    return at;
}

// Adds opening of the Find/Highlight panel and typed searches.
class FindHighlight : public Statistics {
protected:
    // Takes the last open child window, so the panel must be the one opened most recently.
    QWidget* openPanel(QWidget* tracker, const char* button)
    {
        click(tracker, button);
        return platform::ChildWindow::openWindows().back();
    }
    // Return in the box runs the search.
    static void search(QWidget* panel, const char* box, const char* text)
    {
        auto* entry = child<QLineEdit>(panel, box);
        entry->setText(QString::fromLatin1(text));
        QTest::keyClick(entry, Qt::Key_Return);
    }
};

// Auto search colours every match red and underlines it, then brings the tracker back to the
// front. Choosing black and searching again removes both the colour and the underline.
TEST_F(FindHighlight, AutoColoursEveryOccurrenceAndBlackUndoesIt)
{
    writeFile("Pick3.tvx", "123\r\n456\r\n123\r\n789\r\n123\r\n");
    TrackerWindow* window = open(core::Game::Pick3);
    QWidget* panel = openPanel(window, "cmdPick3High");
    EXPECT_EQ(panel->objectName(), QStringLiteral("frmPick3High"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Pick 3 Find/Highlight"));
    EXPECT_TRUE(child<platform::Option3D>(panel, "optHighlightRed")->value());
    EXPECT_TRUE(child<platform::Option3D>(panel, "optHighlightTracker")->value());
    EXPECT_EQ(child<QLineEdit>(panel, "rtxtPick3Find")->maxLength(), 8);

    auto* list = child<RichTextBox>(window, "rtxtPick3Stats");
    // The file's three 123 entries give three 1-2-3 lines in the list.
    const std::vector<int> at = positionsOf(list->text(), QStringLiteral("1-2-3"));
    ASSERT_EQ(at.size(), 3u);
    search(panel, "rtxtPick3Find", "1-2-3");
    for (int p : at) {
        EXPECT_EQ(lookAt(list, p).colour, QColor(255, 0, 0)) << p;
        EXPECT_TRUE(lookAt(list, p).underline) << p;
    }
    // A line that does not match stays black, so only the matches are coloured.
    const int plain = positionsOf(list->text(), QStringLiteral("4-5-6")).front();
    EXPECT_EQ(lookAt(list, plain).colour, QColor(0, 0, 0));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, QStringLiteral("Search Completed!"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Pick 3 Find (Tracker)"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Information);
    // After the search, the tracker is active rather than the panel.
    EXPECT_EQ(platform::ChildWindow::mdiArea()->activeSubWindow(), window->subWindow());

    // Choosing black clears red, because the colour options are exclusive.
    choose(child<platform::Option3D>(panel, "optHighlightBlack"));
    EXPECT_FALSE(child<platform::Option3D>(panel, "optHighlightRed")->value());
    click(panel, "cmdPick3HighlightSearch");
    for (int p : at) {
        EXPECT_EQ(lookAt(list, p).colour, QColor(0, 0, 0)) << p;
        EXPECT_FALSE(lookAt(list, p).underline) << p;
    }
    EXPECT_EQ(fakes.messages->shown.size(), 2u);
}

// Redrawing the list removes any highlighting.
TEST_F(FindHighlight, ARedrawnListIsPlainAgain)
{
    writeFile("Pick4.tvx", "1234\r\n1234\r\n");
    TrackerWindow* window = open(core::Game::Pick4);
    QWidget* panel = openPanel(window, "cmdPick4High");
    search(panel, "rtxtPick4Find", "1-2-3-4");
    auto* list = child<RichTextBox>(window, "rtxtPick4Stats");
    const int first = positionsOf(list->text(), QStringLiteral("1-2-3-4")).front();
    EXPECT_TRUE(lookAt(list, first).underline);
    // ListWinners with no argument redraws the list from memory.
    window->ListWinners();
    EXPECT_FALSE(lookAt(list, first).underline);
    EXPECT_EQ(lookAt(list, first).colour, QColor(0, 0, 0));
}

// Empty or missing search text and a Stats target without a stats window each get their own box.
TEST_F(FindHighlight, NothingFoundEmptyBoxAndClosedStats)
{
    writeFile("Pick649.tvx", "010203040506\r\n");
    TrackerWindow* window = open(core::Game::Pick649);
    QWidget* panel = openPanel(window, "cmdPick6High");
    EXPECT_EQ(child<QLineEdit>(panel, "rtxtPick6Find")->maxLength(), 20);

    // 44 is not in the list, yet the box still says Search Completed.
    search(panel, "rtxtPick6Find", "44");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, QStringLiteral("Search Completed!"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Pick 6 Find (Tracker)"));

    search(panel, "rtxtPick6Find", "");
    EXPECT_EQ(fakes.messages->shown.back().prompt, QStringLiteral("Can't find it if you don't enter it"));
    EXPECT_EQ(fakes.messages->shown.back().title, QStringLiteral("Don't be Cute"));

    // Choosing the Stats target while no stats window is open is refused, and the choice goes back
    // to Tracker.
    choose(child<platform::Option3D>(panel, "optHighlightStats"));
    EXPECT_EQ(fakes.messages->shown.back().prompt,
        QStringLiteral("You have to open the Stats window first. Click on \"Compile Stats\" then try it again."));
    EXPECT_EQ(fakes.messages->shown.back().title, QStringLiteral("Watch Out"));
    EXPECT_TRUE(child<platform::Option3D>(panel, "optHighlightTracker")->value());
    EXPECT_FALSE(child<platform::Option3D>(panel, "optHighlightStats")->value());
}

// With a stats window open, the Stats target searches the report. A rebuild makes the report plain
// again, and a search after the window closes is refused.
TEST_F(FindHighlight, SearchesTheReportWhileItIsOpen)
{
    writeFile("Pick3.tvx", "123\r\n");
    TrackerWindow* window = open(core::Game::Pick3);
    click(window, "cmdPick3Hot");
    StatsWindow* stats = statsWindow("frmPick3PrintStats");
    auto* report = child<RichTextBox>(stats, "rtxtPick3PS");
    QWidget* panel = openPanel(window, "cmdPick3High");
    choose(child<platform::Option3D>(panel, "optHighlightStats"));
    EXPECT_TRUE(child<platform::Option3D>(panel, "optHighlightStats")->value());
    EXPECT_TRUE(fakes.messages->shown.empty());

    // Whatever the report says, a word of its own is found in it.
    const QString word = report->text().section(QLatin1Char(' '), -1).trimmed();
    // Asserting that the word is not empty keeps the search away from the empty-box message.
    ASSERT_FALSE(word.isEmpty());
    // Cut to 8 characters, the length limit of the Pick 3 search box.
    search(panel, "rtxtPick3Find", word.left(8).toLatin1().constData());
    EXPECT_EQ(fakes.messages->shown.back().title, QStringLiteral("Pick 3 Find (Stats)"));
    // A Stats search activates the stats window.
    EXPECT_EQ(platform::ChildWindow::mdiArea()->activeSubWindow(), stats->subWindow());

    // A rebuilt report is plain again.
    click(window, "cmdPick3Hot");
    // The searched word was the report's last, so a leftover underline would show at the end.
    QTextCursor cursor(report->document());
    cursor.movePosition(QTextCursor::End);
    EXPECT_FALSE(cursor.charFormat().fontUnderline());

    // Once the window is closed, a Stats search is refused with its own words.
    stats->closeWindow();
    search(panel, "rtxtPick3Find", "1-2-3");
    EXPECT_EQ(fakes.messages->shown.back().prompt,
        QStringLiteral(
            "You can't search the Stats window if it isn't open. Click \"Compile Stats\" then try it again."));
    EXPECT_EQ(fakes.messages->shown.back().title, QStringLiteral("Hold On There"));
}

// Manual highlighting colours only the text selected in the list.
TEST_F(FindHighlight, ManualColoursTheSelection)
{
    writeFile("Power.tvx", "010203040501\r\n");
    TrackerWindow* window = open(core::Game::PowerBall);
    QWidget* panel = openPanel(window, "cmdPick6High");
    EXPECT_EQ(panel->objectName(), QStringLiteral("frmPowerHigh"));
    choose(child<platform::Option3D>(panel, "optHighlightBlue"));

    auto* list = child<RichTextBox>(window, "rtxtPowerStats");
    // With no selection, Highlight changes nothing and shows no box.
    click(panel, "cmdPowerHighlight");
    EXPECT_EQ(lookAt(list, 5).colour, QColor(0, 0, 0)) << "nothing selected, nothing changes";

    // Selects the four characters of (01), brackets included.
    const int at = positionsOf(list->text(), QStringLiteral("(01)")).front();
    QTextCursor cursor(list->document());
    cursor.setPosition(at);
    cursor.setPosition(at + 4, QTextCursor::KeepAnchor);
    list->setTextCursor(cursor);
    click(panel, "cmdPowerHighlight");
    // at + 1 is a character inside the selection, which is now blue and underlined.
    EXPECT_EQ(lookAt(list, at + 1).colour, QColor(0, 0, 255));
    EXPECT_TRUE(lookAt(list, at + 1).underline);
    EXPECT_TRUE(fakes.messages->shown.empty());

    // The exit button closes the panel.
    click(panel, "cmdPowerHighExit");
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPowerHigh")), nullptr);
}

}
