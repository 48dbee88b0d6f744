/*
 * Drives the main MDI window through ShellTest, whose fakes record settings writes, launch
 * attempts, beeps, message boxes and help calls. startMain builds the window from the fake
 * settings, and menu(name) finds one of its actions. Tests cover what startup reads and writes,
 * the items that stay disabled until the games menu opens, colour changes and how far they reach,
 * accessory launching, lucky-number mode, routing of F1 to help, shutdown order and the
 * workspace's scroll bars. Tests that start the window several times call main.reset() between
 * runs, so each startMain reads the settings afresh.
 */
#include "shellfixture.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/randommode.h"
#include "shell/ui/gamesmenu.h"

#include "platform/settingsstore.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>

using core::appState;
using core::HelpTopic;
using shell::MDIVaravoreziv;

namespace {

using platform::MsgStyle;
using shell_testing::ShellTest;

class MainWindow : public ShellTest { };

TEST_F(MainWindow, FirstRunWritesTheColourAndLeavesTheStatusBarSettingAlone)
{
    // With no stored settings, startup writes only Color, as 8421504, which is 0x808080, the grey
    // 128,128,128; the status bar is shown but its setting is not written.
    MDIVaravoreziv& window = startMain();

    EXPECT_TRUE(window.statusBar()->isVisibleTo(&window));
    EXPECT_TRUE(menu("mnuStatusOn")->isChecked());
    EXPECT_FALSE(menu("mnuStatusOff")->isChecked());
    // appState().StatusBar holds 1 from startup, and later tests show that menu choices store the
    // setting without changing this value.
    EXPECT_EQ(appState().StatusBar, 1);
    EXPECT_EQ(window.backColor(), QColor(128, 128, 128));
    EXPECT_EQ(fakes.settings->values,
        (std::map<QString, QString> { { QStringLiteral("Color"), QStringLiteral("8421504") } }));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarvix Plenar!"));
    EXPECT_TRUE(menu("mnuConfigNormal")->isChecked());
    EXPECT_FALSE(menu("mnuConfigNumber")->isChecked());
    EXPECT_EQ(toolbar(), (std::array { 0, 0, 0, 0, 0 }));
    EXPECT_TRUE(isOpen("frmWelcome"));
    EXPECT_EQ(appState().HelpFile, "Tarvixpl.hlp");
}

// A settings file that cannot be read (here a pipe, whose opening would wait for a writer) does not hold the
// start: the program starts with the defaults and writes nothing in the pipe's place.
TEST_F(MainWindow, StartsAtOnceWhenItsSettingsFileIsAPipe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString conf = dir.filePath(QStringLiteral("Tarvix.conf"));
    // mkfifo puts a named pipe at the settings path, with owner read and write (0600); an ordinary
    // blocking open for reading would wait there until a writer appeared.
    ASSERT_EQ(::mkfifo(conf.toLocal8Bit().constData(), 0600), 0);
    // The file-backed store is installed in place of the fake, so startMain reads from the pipe's
    // path.
    platform::services().settings = std::make_unique<platform::FileSettingsStore>(conf.toStdString());

    MDIVaravoreziv& window = startMain();
    EXPECT_TRUE(window.statusBar()->isVisibleTo(&window));
    EXPECT_EQ(window.backColor(), QColor(128, 128, 128));
    // The store reports the default colour, yet the lstat below shows the path is still the pipe,
    // so nothing was written over it on disk.
    EXPECT_EQ(platform::services().settings->value(QStringLiteral("Color")), QStringLiteral("8421504"));
    struct stat node { };
    ASSERT_EQ(::lstat(conf.toLocal8Bit().constData(), &node), 0);
    // lstat inspects the node itself without following links, and S_ISFIFO confirms it is still a
    // pipe.
    EXPECT_TRUE(S_ISFIFO(node.st_mode));
}

TEST_F(MainWindow, StatusBarShowsOnlyForAStoredOne)
{
    // The bar shows for "1", "1.4" and " 1" and stays hidden for 0, 2, -1, 99999 and text, so only
    // a stored value that reads as 1 shows it.
    const struct {
        const char* stored;
        bool shown;
    } cases[] = { { "0", false }, { "2", false }, { "x", false }, { "99999", false }, { "-1", false }, { "1", true },
        { "1.4", true }, { " 1", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        fakes.settings->values[QStringLiteral("StatusBar")] = QString::fromLatin1(c.stored);
        MDIVaravoreziv& window = startMain();
        EXPECT_EQ(window.statusBar()->isVisibleTo(&window), c.shown);
        EXPECT_EQ(menu("mnuStatusOn")->isChecked(), c.shown);
        EXPECT_EQ(menu("mnuStatusOff")->isChecked(), !c.shown);
        // Destroying the window lets the next startMain read the next case's setting from scratch.
        main.reset();
    }
}

TEST_F(MainWindow, StoredColourIsAppliedAndAnUnusableOneFallsBackToGrey)
{
    // The stored number keeps red in the low byte, so 16711680, which is 0xFF0000, comes out as
    // blue. Text reads as 0, which is black; negative values and values past 0xFFFFFF or too large
    // to read fall back to grey.
    const struct {
        const char* stored;
        QColor colour;
    } cases[] = {
        { "255", QColor(255, 0, 0) }, // red in the low byte
        { "16711680", QColor(0, 0, 255) },
        { "x", QColor(0, 0, 0) }, // no number reads as 0
        { "-5", QColor(128, 128, 128) },
        { "16777216", QColor(128, 128, 128) },
        { "1e300", QColor(128, 128, 128) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        fakes.settings->values[QStringLiteral("Color")] = QString::fromLatin1(c.stored);
        EXPECT_EQ(startMain().backColor(), c.colour);
        // The stored text stays as it was even when it could not be used.
        EXPECT_EQ(fakes.settings->values[QStringLiteral("Color")], QString::fromLatin1(c.stored));
        main.reset();
    }
}

TEST_F(MainWindow, SixMenuItemsWaitForTheGamesMenu)
{
    startMain();
    // These six items start disabled and are enabled only when the games menu opens.
    const char* const waiting[] = { "mnuOptionCalc", "mnuOptionsClock", "mnuOptionsWordPad", "mnuHelpAbout",
        "mnuConfigNormal", "mnuConfigNumber" };
    for (const char* name : waiting)
        EXPECT_FALSE(menu(name)->isEnabled()) << name;

    // A disabled accessory does nothing, shortcut or not.
    menu("mnuOptionCalc")->trigger();
    EXPECT_TRUE(fakes.launcher->tried.isEmpty());

    auto* welcome = shell::findWindowAs<shell::WelcomeWindow>(QStringLiteral("frmWelcome"));
    ASSERT_NE(welcome, nullptr);
    // Calling the handler directly does what the welcome timer does when it fires: it opens
    // frmOpeningChoices and closes the welcome window.
    welcome->tmrWelcome_Timer();
    EXPECT_TRUE(isOpen("frmOpeningChoices"));
    EXPECT_FALSE(isOpen("frmWelcome"));
    for (const char* name : waiting)
        EXPECT_TRUE(menu(name)->isEnabled()) << name;

    // Closing the games menu takes nothing back.
    shell::findWindow(QStringLiteral("frmOpeningChoices"))->closeWindow();
    for (const char* name : waiting)
        EXPECT_TRUE(menu(name)->isEnabled()) << name;
}

TEST_F(MainWindow, ColourFromTheMenuOrARightClickIsKeptAndCancelChangesNothing)
{
    MDIVaravoreziv& window = startMain();
    // answer is what the chooser returns, and std::nullopt acts as Cancel, which must change
    // neither the colour nor the stored value.
    std::optional<QColor> answer = QColor(0, 128, 255);
    int asked = 0;
    // The chooser is given the current background colour and counts how often it is asked.
    window.setColourChooser([&](const QColor& current) {
        ++asked;
        EXPECT_EQ(current, window.backColor());
        return answer;
    });

    menu("mnuColor")->trigger();
    EXPECT_EQ(window.backColor(), QColor(0, 128, 255));
    // With red in the low byte, the colour 0,128,255 is stored as 255*65536 + 128*256 + 0 =
    // 16744448.
    EXPECT_EQ(fakes.settings->value(QStringLiteral("Color")), QStringLiteral("16744448"));

    answer = std::nullopt;
    menu("mnuColor")->trigger();
    EXPECT_EQ(window.backColor(), QColor(0, 128, 255));
    EXPECT_EQ(fakes.settings->value(QStringLiteral("Color")), QStringLiteral("16744448"));

    answer = QColor(1, 2, 3);
    QWidget* background = window.mdiArea()->viewport();
    // A left click on the background does not ask, so asked stays 2; only the right click opens
    // the chooser.
    QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(asked, 2);
    QTest::mouseClick(background, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(window.backColor(), QColor(1, 2, 3));
    // The colour 1,2,3 is stored as 3*65536 + 2*256 + 1 = 197121.
    EXPECT_EQ(fakes.settings->value(QStringLiteral("Color")), QStringLiteral("197121"));

    // The next run starts in the colour chosen last.
    main.reset();
    EXPECT_EQ(startMain().backColor(), QColor(1, 2, 3));
}

TEST_F(MainWindow, ColourReachesAnOpenGamesMenuButOpensNoClosedOne)
{
    MDIVaravoreziv& window = startMain();
    window.setColourChooser([](const QColor&) { return QColor(0, 0, 128); });
    shell::showWindow(QStringLiteral("frmOpeningChoices"));
    menu("mnuColor")->trigger();
    auto* tab = shell::findWindow(QStringLiteral("frmOpeningChoices"))->findChild<QWidget*>(QStringLiteral("SSTab1"));
    // The open games menu's SSTab1 takes the new colour through its palette's Window role.
    EXPECT_EQ(tab->palette().color(QPalette::Window), QColor(0, 0, 128));

    shell::findWindow(QStringLiteral("frmOpeningChoices"))->closeWindow();
    appState().GameChoice = core::Game::Pick649;
    shell::showWindow(QStringLiteral("frmPick6"));
    window.setWindowTitle(QStringLiteral("Tarvix Plenar! (Number Generator)"));
    window.setColourChooser([](const QColor&) { return QColor(0, 128, 0); });
    menu("mnuColor")->trigger();
    // A colour change while the games menu is closed must neither reopen it nor replace the title
    // that the game window set.
    EXPECT_FALSE(isOpen("frmOpeningChoices"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));

    // The menu opened later takes the colour itself.
    shell::showWindow(QStringLiteral("frmOpeningChoices"));
    tab = shell::findWindow(QStringLiteral("frmOpeningChoices"))->findChild<QWidget*>(QStringLiteral("SSTab1"));
    EXPECT_EQ(tab->palette().color(QPalette::Window), QColor(0, 128, 0));
}

TEST_F(MainWindow, StatusBarItemsSaveTheirSettingButKeepTheStartValue)
{
    MDIVaravoreziv& window = startMain();
    menu("mnuStatusOff")->trigger();
    EXPECT_FALSE(window.statusBar()->isVisibleTo(&window));
    EXPECT_TRUE(menu("mnuStatusOff")->isChecked());
    EXPECT_FALSE(menu("mnuStatusOn")->isChecked());
    EXPECT_EQ(fakes.settings->value(QStringLiteral("StatusBar")), QStringLiteral("0"));
    // The saved setting becomes 0, but appState().StatusBar keeps the value read at start.
    EXPECT_EQ(appState().StatusBar, 1);

    // The line is kept up to date while the bar is hidden.
    platform::showHint(QStringLiteral("a help line"));
    // The status line keeps its text while the bar is hidden, so turning the bar back on shows the
    // current hint.
    EXPECT_EQ(window.statusLine(), QStringLiteral("a help line"));

    menu("mnuStatusOn")->trigger();
    EXPECT_TRUE(window.statusBar()->isVisibleTo(&window));
    EXPECT_TRUE(menu("mnuStatusOn")->isChecked());
    EXPECT_FALSE(menu("mnuStatusOff")->isChecked());
    EXPECT_EQ(fakes.settings->value(QStringLiteral("StatusBar")), QStringLiteral("1"));
}

TEST_F(MainWindow, TheBackgroundClearsTheStatusLine)
{
    MDIVaravoreziv& window = startMain();
    platform::showHint(QStringLiteral("a help line"));
    // The move puts the cursor over the workspace viewport, and the Enter event sent there must
    // leave the status line empty.
    QTest::mouseMove(window.mdiArea()->viewport(), QPoint(3, 3));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window.mdiArea()->viewport(), &enter);
    EXPECT_EQ(window.statusLine(), QString());
}

// A child window that reaches past the workspace, as a tall one does on a small screen, can be scrolled into view:
// the workspace shows a scroll bar for each way the window reaches out, and none while every window fits. Its box
// is the era's square, however little of the workspace is hidden.
TEST_F(MainWindow, WorkspaceScrollsToAChildWindowPastItsEdge)
{
    MDIVaravoreziv& window = startMain();
    QMdiArea* area = window.mdiArea();
    platform::ChildWindow* child = shell::showWindow(QStringLiteral("frmPick6Stats"));
    ASSERT_NE(child, nullptr);
    const QSize room = area->viewport()->size();
    const QSize size = child->subWindow()->size();
    // Each case places the window so that half its size lies past the bottom, the right or both
    // edges, which overhangs whatever the viewport's size.
    const struct {
        const char* name;
        QPoint at;
        bool across;
        bool down;
    } cases[] = {
        { "inside", QPoint(0, 0), false, false },
        { "past the bottom", QPoint(0, room.height() - size.height() / 2), false, true },
        { "past the right", QPoint(room.width() - size.width() / 2, 0), true, false },
        { "past both", QPoint(room.width() - size.width() / 2, room.height() - size.height() / 2), true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // moveTwips takes twips, so the pixel positions are converted with toTwips first.
        child->moveTwips(platform::toTwips(c.at.x()), platform::toTwips(c.at.y()));
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        // The bars are not checked at once after the move; qWaitFor polls until both match the
        // case.
        EXPECT_TRUE(QTest::qWaitFor([&] { return across->isVisible() == c.across && down->isVisible() == c.down; }))
            << "across " << across->isVisible() << ", down " << down->isVisible();
        for (QScrollBar* bar : { across, down }) {
            if (!bar->isVisible())
                continue;
            // The option is filled from the bar as the scroll bar itself fills it, so
            // subControlRect returns the slider as drawn; that slider must be square whatever its
            // range.
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.pageStep = bar->pageStep();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            const QRect box
                = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            EXPECT_EQ(box.width(), box.height()) << "bar " << bar->orientation();
        }
    }

    // Closed, the window takes its scroll bars with it at once, not only once it is deleted: a dialog opened right
    // after (the Custom set-up, once the toolbar has closed every window) holds the deletion off until it closes.
    const auto noBars
        = [&] { return !area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible(); };
    bool goneUnderTheDialog = false;
    testing_support::expectModal(
        [&] {
            // From an event handler, as the toolbar's button does it.
            QEventLoop running;
            // The close runs from a zero-delay timer inside a nested loop, so it happens within an
            // event handler; the dialog's exec then blocks there, holding off any deferred
            // deletion of the child until the dialog closes.
            QTimer::singleShot(0, &running, [&] {
                EXPECT_TRUE(child->closeWindow());
                QDialog dialog(&window);
                dialog.exec();
                running.quit();
            });
            running.exec();
        },
        [&](QWidget* dialog) {
            // Events are processed for up to 2000 ms in steps of up to 20 ms until both bars hide;
            // the result is taken while the dialog is still open, and only then is the dialog
            // closed so the loop can finish.
            QDeadlineTimer deadline(2000);
            while (!noBars() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            goneUnderTheDialog = noBars();
            dialog->close();
        });
    EXPECT_TRUE(goneUnderTheDialog);
}

TEST_F(MainWindow, MissingAccessoryBeepsAndExplains)
{
    startMain();
    // enableGameMenuItems turns on the accessory items without opening the games menu.
    main->enableGameMenuItems();
    const struct {
        const char* item;
        const char* firstTried;
        const char* message;
    } cases[] = {
        { "mnuOptionCalc", "gnome-calculator",
            "I can't find the Windows calculator (CALC.EXE). Make sure it's not layin' around where someone's gonna "
            "step on it and put it back in the Windows folder!" },
        { "mnuOptionsClock", "gnome-clocks",
            "I'd like to tell you what time it is but the clock isn't where it's suppose to be. Check the Windows "
            "folder for CLOCK.EXE. If it isn't there, buy a watch." },
        { "mnuOptionsWordPad", "lowriter",
            "Well, it looks like you've been busy doin' a little disk cleaning! The Windows 95 version of WRITE.EXE "
            "isn't in the Windows folder where it should be. Can't bring up WordPad until it's put back (assuming "
            "WORDPAD.EXE hasn't been wiped out as well). You can use a different word processor if you prefer but "
            "it must be able to read and write in the RTF format (all the major ones do)." },
    };
    int beeps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        fakes.launcher->tried.clear();
        fakes.messages->shown.clear();
        menu(c.item)->trigger();
        // beeps accumulates across the cases, so each item must add exactly one beep and one
        // message box.
        EXPECT_EQ(fakes.beeper->beeps, ++beeps);
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Tarvix Plenar!"));
        EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
        ASSERT_FALSE(fakes.launcher->tried.isEmpty());
        EXPECT_EQ(fakes.launcher->tried.first(), QString::fromLatin1(c.firstTried));
    }
}

TEST_F(MainWindow, AccessoryStartsTheFirstProgramThatIsThere)
{
    startMain();
    main->enableGameMenuItems();
    // xcalc is available but is never on the search list; galculator is the fourth name tried, it
    // starts, and nothing after it is tried.
    fakes.launcher->available = { QStringLiteral("xcalc"), QStringLiteral("galculator") };
    menu("mnuOptionCalc")->trigger();
    EXPECT_EQ(fakes.launcher->started, QStringList { QStringLiteral("galculator") });
    EXPECT_EQ(fakes.launcher->tried,
        (QStringList { QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("mate-calc"),
            QStringLiteral("galculator") }));
    EXPECT_EQ(fakes.beeper->beeps, 0);
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(MainWindow, LuckyNumberItemOpensItsWindowAndRandomNumbersClosesIt)
{
    startMain();
    main->enableGameMenuItems();

    menu("mnuConfigNumber")->trigger();
    EXPECT_TRUE(isOpen("frmLucky"));
    // Only the lucky-number window's OK changes the mode.
    EXPECT_FALSE(shell::luckyNumberMode());
    EXPECT_TRUE(menu("mnuConfigNormal")->isChecked());
    EXPECT_FALSE(menu("mnuConfigNumber")->isChecked());

    // Setting the mode directly moves the checkmarks too, so the menu follows the mode wherever it
    // is changed.
    shell::setLuckyNumberMode(true);
    EXPECT_FALSE(menu("mnuConfigNormal")->isChecked());
    EXPECT_TRUE(menu("mnuConfigNumber")->isChecked());

    // Random numbers clears the mode and closes frmLucky as well.
    menu("mnuConfigNormal")->trigger();
    EXPECT_FALSE(isOpen("frmLucky"));
    EXPECT_FALSE(shell::luckyNumberMode());
    EXPECT_TRUE(menu("mnuConfigNormal")->isChecked());
    EXPECT_FALSE(menu("mnuConfigNumber")->isChecked());

    // Choosing it again while it is checked keeps it checked.
    menu("mnuConfigNormal")->trigger();
    EXPECT_TRUE(menu("mnuConfigNormal")->isChecked());
}

TEST_F(MainWindow, HelpMenuAndF1ReachTheHelp)
{
    startMain();
    menu("mnuHelpContents")->trigger();
    menu("mnuHelpIndex")->trigger();
    EXPECT_EQ(fakes.help->calls, (QStringList { QStringLiteral("contents"), QStringLiteral("index") }));

    fakes.help->calls.clear();
    auto* window = new shell_testing::ProbeWindow(QStringLiteral("frmProbe"), &log);
    // The window's context covers its controls that have none of their own, so F1 on button is
    // recorded as context 7, while box, which has its own, is recorded as context 2.
    platform::setHelpContext(window, HelpTopic::Pick3Pick4Generator);
    auto* button = new QPushButton(QStringLiteral("Single Selection"), window);
    auto* box = new QPushButton(QStringLiteral("Constants"), window);
    platform::setHelpContext(box, HelpTopic::Constants);
    window->showChild();
    QTest::keyClick(button, Qt::Key_F1);
    QTest::keyClick(box, Qt::Key_F1);
    // The main window itself has no topic of its own.
    QTest::keyClick(main->mdiArea(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->calls,
        (QStringList { QStringLiteral("context 7"), QStringLiteral("context 2"), QStringLiteral("contents") }));

    // F1 on the highlighted "&Contents" item of the open Help menu.
    fakes.help->calls.clear();
    auto* helpMenu = main->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    // F1 in the open menu goes to the highlighted item's own context, 18, and not to the menu or
    // the main window.
    helpMenu->popup(QPoint(0, 0));
    helpMenu->setActiveAction(menu("mnuHelpContents"));
    QTest::keyClick(helpMenu, Qt::Key_F1);
    helpMenu->hide();
    EXPECT_EQ(fakes.help->calls, QStringList { QStringLiteral("context 18") });
}

TEST_F(MainWindow, ExitClosesTheWindowsThenQuitsHelpThenSaysFarewell)
{
    startMain();
    auto* welcome = shell::findWindowAs<shell::WelcomeWindow>(QStringLiteral("frmWelcome"));
    welcome->tmrWelcome_Timer();
    appState().GameChoice = core::Game::Pick649;
    shell::showWindow(QStringLiteral("frmPick6"));
    shell::showWindow(QStringLiteral("frmPick6Odds"));
    log.clear();
    fakes.help->calls.clear();
    // The callback gets the window that closing brings up and logs the help calls made by then,
    // which puts the help quit after both game windows unload and before farewell.
    closeMain([this](QWidget*) { log << QStringLiteral("help ") + fakes.help->calls.join(QLatin1Char(',')); });
    EXPECT_EQ(log,
        (QStringList { QStringLiteral("unload frmPick6Odds"), QStringLiteral("unload frmPick6"),
            QStringLiteral("help quit"), QStringLiteral("farewell"), QStringLiteral("end") }));
    // ends counts how often the program ended, and it must be exactly once.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindow, ClosingDuringTheWelcomeOpensNoGamesMenu)
{
    startMain();
    QPointer<platform::ChildWindow> welcome = shell::findWindow(QStringLiteral("frmWelcome"));
    auto* timer = welcome->findChild<QTimer*>(QStringLiteral("tmrWelcome"));
    EXPECT_TRUE(timer->isActive());
    // The welcome timer fires after 2500 ms, and closing the main window before that must stop or
    // delete it.
    EXPECT_EQ(timer->interval(), 2500);

    closeMain();
    EXPECT_FALSE(isOpen("frmWelcome"));
    // Either the window is already gone or its timer no longer runs, and in both cases the games
    // menu cannot open.
    EXPECT_TRUE(welcome.isNull() || !timer->isActive());
    // Pending deferred deletions run here, after which the welcome window must have been deleted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(welcome.isNull());
    EXPECT_FALSE(isOpen("frmOpeningChoices"));
}

TEST_F(MainWindow, AboutClosesTheOddsWindowsFirst)
{
    startMain();
    main->enableGameMenuItems();
    appState().GameChoice = core::Game::Pick530;
    shell::showWindow(QStringLiteral("frmPick5Odds"));
    shell::showWindow(QStringLiteral("frmPick5"));
    QString notice;
    bool oddsOpenDuringAbout = true;
    // expectModal runs the first lambda and hands the modal window it opens to the second;
    // frmAbout must find frmPick5Odds already closed while frmPick5 stays open.
    testing_support::expectModal([this] { menu("mnuHelpAbout")->trigger(); },
        [&](QWidget* about) {
            ASSERT_EQ(about->objectName(), QStringLiteral("frmAbout"));
            oddsOpenDuringAbout = isOpen("frmPick5Odds");
            notice = about->findChild<platform::Panel3D*>(QStringLiteral("pnlAboutinstr"))->caption();
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdAboutOK")), Qt::LeftButton);
        });
    EXPECT_FALSE(oddsOpenDuringAbout);
    EXPECT_FALSE(isOpen("frmPick5Odds"));
    EXPECT_TRUE(isOpen("frmPick5"));
    // The notice ends with a blank line followed by the F1 hint, and it must not begin with a
    // newline.
    EXPECT_TRUE(notice.endsWith(QStringLiteral("\n\nPress F1 for more information.")));
    EXPECT_FALSE(notice.startsWith(QLatin1Char('\n')));
}

TEST_F(MainWindow, DisclaimerShowsItsOneParagraphAndClearsTheLineWhenClosed)
{
    startMain();
    QString text;
    QString caption;
    int opened = 0;
    testing_support::expectModal([this] { menu("mnuHelpDisclaimer")->trigger(); },
        [&](QWidget* splash) {
            ASSERT_EQ(splash->objectName(), QStringLiteral("frmSplash"));
            ++opened;
            // Menu items and toolbar buttons chosen past the open window (assistive technology reaches them)
            // open nothing inside it.
            menu("mnuHelpDisclaimer")->trigger();
            // Button 9 is enabled by hand and then triggered; neither it nor the menu item above
            // may open a second splash or the games menu, so opened stays 1.
            main->toolbarButton(9)->setEnabled(true);
            main->toolbarButton(9)->trigger();
            EXPECT_EQ(QApplication::activeModalWidget(), splash);
            EXPECT_FALSE(isOpen("frmOpeningChoices"));
            caption = splash->windowTitle();
            text = splash->findChild<platform::RichTextBox*>(QStringLiteral("txtSplash"))->text();
            platform::showHint(QStringLiteral("a help line"));
            auto* ok = splash->findChild<QPushButton*>(QStringLiteral("cmd3dOK"));
            // F1 on OK must ask for context 21, the only help call the test expects, and the hint
            // set just before must be cleared when the splash closes.
            QTest::keyClick(ok, Qt::Key_F1);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    EXPECT_EQ(caption, QStringLiteral("ATTENTION"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("          This program is not affiliated")));
    // The text starts with exactly ten spaces before its first word, and an eleventh would fail.
    EXPECT_FALSE(text.startsWith(QStringLiteral("           ")));
    // The notice is a single paragraph with no line break.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(QStringLiteral("(press F1 and see question #6)")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Doing so is a violation of the law.")));
    EXPECT_EQ(main->statusLine(), QString());
    EXPECT_EQ(fakes.help->calls, QStringList { QStringLiteral("context 21") });
}

}
