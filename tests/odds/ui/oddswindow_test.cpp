/*
 * Drives the main window as a user would and checks the odds windows it opens. Each test picks a
 * game through appState().GameChoice, calls shell::ShowOdds, and looks the window up by the name
 * its game family gives. The fixture registers the generator and odds windows before it builds and
 * starts the main window. It then closes the welcome window if start opened one, and waits until
 * the main window is active, since an odds window closes when another window takes the focus. Keno
 * tests feed the spot count through odds::setKenoWheelerSpots or the generator's scroll bar, and
 * settle removes each closed window before the next check.
 */
#include "core/appstate.h"
#include "core/families.h"
#include "generators/ui/registration.h"
#include "odds/oddstable.h"
#include "odds/ui/kenospots.h"
#include "odds/ui/oddswindow.h"
#include "odds/ui/registration.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/programend.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/sections.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>

using core::appState;
using odds::OddsWindow;

namespace {

// Object names looked up through shell::findWindow; kHint is the status line text expected while
// the mouse is over an odds window.
const QString kKenoOdds = QStringLiteral("frmKenoOdds");
const QString kKeno = QStringLiteral("frmKeno");
const QString kHint = QStringLiteral("Just click on any other window to remove the odds display");

// The program's main window with the generators and the odds registered, active as the user's window is.
class OddsWindows : public testing_support::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        shell::setProgramEnd([] {});
        generators::registerWindows();
        odds::registerWindows();
        main = std::make_unique<shell::MDIVaravoreziv>();
        main->start();
        if (platform::ChildWindow* welcome = shell::findWindow(QStringLiteral("frmWelcome")))
            welcome->closeWindow();
        main->activateWindow();
        // Asserted in SetUp so no test runs unless the main window is active; the tests of closing
        // on a change of focus depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    void TearDown() override
    {
        // The main window and every child it owns go before the base fixture's teardown runs.
        main.reset();
        WidgetTest::TearDown();
    }

    // Returns null where the game's family names no odds window or the named window is not found;
    // the code is narrowed to 16 bits, as GameChoice holds it.
    OddsWindow* showOdds(int code)
    {
        appState().GameChoice = static_cast<std::int16_t>(code);
        shell::ShowOdds();
        const char* name = core::familyWindows(core::gameByCode(code)->family).odds;
        return name ? shell::findWindowAs<OddsWindow>(QString::fromLatin1(name)) : nullptr;
    }

    static bool isOpen(const QString& name) { return shell::findWindow(name) != nullptr; }

    // Lets the deferred steps run, as the event loop does after a click.
    static void settle()
    {
        // processEvents runs posted steps such as a close queued after a click, but outside an
        // event loop it does not delete objects scheduled with deleteLater, so those deletes are
        // sent by hand and a closed window is gone before the next check.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void setGeneratorSpots(int spots)
    {
        // Opens the Keno generator if it is not open and leaves it open, which is why later checks
        // find frmKeno open.
        platform::ChildWindow* generator = shell::showWindow(kKeno);
        ASSERT_NE(generator, nullptr);
        auto* bar = generator->findChild<QScrollBar*>(QStringLiteral("hsbKenoQuanity"));
        ASSERT_NE(bar, nullptr);
        bar->setValue(spots);
    }

    // The lines as assistive technology reads them: the window's children, top to bottom.
    static QStringList readAloud(QWidget* window)
    {
        QStringList lines;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        // Without an accessible interface a single marker line comes back, so the comparison with
        // the sheet fails with a readable difference.
        if (!face)
            return { QStringLiteral("<no accessible interface>") };
        int previousTop = -1;
        for (int k = 0; k < face->childCount(); ++k) {
            QAccessibleInterface* child = face->child(k);
            // Only static text children count as lines; every other role is skipped.
            if (child->role() != QAccessible::StaticText)
                continue;
            // Each line must sit lower than the one before, so the order read aloud is the order
            // on screen; the start value of -1 lets the first line pass at any top.
            EXPECT_GT(child->rect().top(), previousTop) << "line " << k + 1 << " is not below the one before";
            previousTop = child->rect().top();
            lines << child->text(QAccessible::Name);
        }
        return lines;
    }

    static QStringList linesOf(const odds::OddsSheet& sheet)
    {
        QStringList lines;
        for (const std::string& line : sheet.lines)
            lines << QString::fromStdString(line);
        return lines;
    }

    std::unique_ptr<shell::MDIVaravoreziv> main;
};

TEST_F(OddsWindows, OpenFiveHundredDownCentredWithEachLineReadable)
{
    const struct {
        int code;
        const char* window;
    } cases[] = { { core::Game::Pick3, "frmPick3odds" }, { core::Game::Pick4, "frmPick4Odds" },
        { core::Game::PowerBall, "frmPowerOdds" }, { core::Game::Pick530, "frmPick5Odds" },
        { core::Game::Pick649, "frmPick6Odds" } };
    const double mainWidth = platform::ChildWindow::mainWindowSizeTwips().width();
    // Each case closes its window and settles before the next, so showOdds finds the new window
    // rather than the one just closed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const odds::OddsSheet* sheet = odds::oddsOfGame(c.code);
        ASSERT_NE(sheet, nullptr);
        OddsWindow* window = showOdds(c.code);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.window));
        EXPECT_EQ(window->windowTitle(), QString::fromStdString(sheet->caption));
        EXPECT_EQ(window->widthTwips(), sheet->width);
        EXPECT_EQ(window->heightTwips(), sheet->height);
        // The top is fixed at 500 twips and the left is centred on the outer width, frame
        // included: a main width of 12000 and an outer width of 4000 give a left of 4000.
        EXPECT_NEAR(window->topTwips(), 500, 8);
        EXPECT_NEAR(window->leftTwips(), (mainWidth - window->outerWidthTwips()) / 2, 15);
        EXPECT_EQ(window->lines(), linesOf(*sheet));
        EXPECT_EQ(readAloud(window), linesOf(*sheet));
        EXPECT_EQ(platform::helpContextOf(window), core::HelpTopic::Odds);
        window->closeWindow();
        settle();
    }

    // What players quote, as the screen shows it.
    OddsWindow* pick6 = showOdds(core::Game::Pick649);
    ASSERT_NE(pick6, nullptr);
    // The 6/49 caption and two of its lines are checked against literal text as well as against
    // the table.
    EXPECT_EQ(pick6->windowTitle(), QStringLiteral("6/49 Odds"));
    EXPECT_EQ(pick6->lines().value(1), QStringLiteral("    Match 6 out of 6       13,983,816 to 1"));
    EXPECT_EQ(pick6->lines().last(), QStringLiteral("  (Odds are rounded off and based on 1 game)"));
}

TEST_F(OddsWindows, KenoTakesTheSizeOfItsSpotsButKeepsTheLeftOfItsOpeningSize)
{
    int spots = 0;
    // The lambda reads spots by reference, so each showOdds in the loop sees the loop's current
    // count.
    odds::setKenoWheelerSpots([&spots]() -> std::optional<int> { return spots; });
    const double mainWidth = platform::ChildWindow::mainWindowSizeTwips().width();
    // Expected widths for 1 to 10 spots, indexed by spots - 1.
    const int widths[] = { 2200, 2300, 2200, 2250, 2400, 2400, 2475, 2550, 2700, 2745 };
    for (spots = 1; spots <= 10; ++spots) {
        SCOPED_TRACE(spots);
        OddsWindow* window = showOdds(core::Game::Keno);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(),
            spots == 1 ? QStringLiteral("Odds for 1 Spot") : QStringLiteral("Odds for %1 Spots").arg(spots));
        // Height grows by 200 twips a spot: 4 spots give 800 + 800 = 1600.
        EXPECT_NEAR(window->heightTwips(), 800 + 200 * spots, 8);
        EXPECT_NEAR(window->widthTwips(), widths[spots - 1], 8);
        EXPECT_NEAR(window->topTwips(), 500, 8);
        const double frame = window->outerWidthTwips() - window->widthTwips();
        // The left is centred on the opening width plus the frame, not on the window's own width,
        // so a wider window grows to the right: at 10 spots the width is 2745, but the left stays
        // where a window of kKenoOpeningWidth would be centred.
        EXPECT_NEAR(window->leftTwips(), (mainWidth - (odds::kKenoOpeningWidth + frame)) / 2, 15);
        EXPECT_EQ(window->lines().size(), spots + 2); // the empty line, then all matched down to none
        EXPECT_EQ(readAloud(window), linesOf(*odds::kenoOdds(spots)));
        window->closeWindow();
        settle();
    }
}

TEST_F(OddsWindows, KenoSpotsComeFromTheWheelerWhileItIsOpenElseFromTheGeneratorBar)
{
    // Each case gives the wheeler's answer (or no wheeler at all), the bar value of an open
    // generator, and the caption, line count and size expected; 6 spots give 800 + 200 * 6 = 2000
    // high.
    const struct {
        const char* name;
        bool wheelerKnown;
        std::optional<int> wheeler; // what the wheeler says: nothing while its window is closed
        std::optional<int> generator; // the bar of an open generator
        const char* caption;
        qsizetype oddsLines;
        int height;
        int width;
    } cases[] = {
        { "neither open: the bar's first value", false, std::nullopt, std::nullopt, "Odds for 4 Spots", 5, 1600, 2250 },
        { "generator at 6", false, std::nullopt, 6, "Odds for 6 Spots", 7, 2000, 2400 },
        { "wheeler closed, generator at 7", true, std::nullopt, 7, "Odds for 7 Spots", 8, 2200, 2475 },
        { "wheeler at 10 over the generator at 6", true, 10, 6, "Odds for 10 Spots", 11, 2800, 2745 },
        { "wheeler at 10, no generator", true, 10, std::nullopt, "Odds for 10 Spots", 11, 2800, 2745 },
        { "a count past the table shows the nearest", true, 12, std::nullopt, "Odds for 10 Spots", 11, 2800, 2745 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // nullptr removes the wheeler; a wheeler answering nullopt leaves the choice to the
        // generator bar, as the third case shows.
        odds::setKenoWheelerSpots(c.wheelerKnown ? odds::WheelerSpots([&c] { return c.wheeler; }) : nullptr);
        // The first case opens no generator, yet its 4 spots come from the bar's first value
        // without the generator window opening.
        if (c.generator)
            setGeneratorSpots(*c.generator);
        OddsWindow* window = showOdds(core::Game::Keno);
        ASSERT_NE(window, nullptr);
        // The last case's 12 shows as 10 spots, the largest the table holds.
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        // One line fewer than the total leaves spots + 1, the matched counts down to none: 10
        // spots give 11.
        EXPECT_EQ(window->lines().size() - 1, c.oddsLines);
        EXPECT_NEAR(window->heightTwips(), c.height, 8);
        EXPECT_NEAR(window->widthTwips(), c.width, 8);
        // Reading the spots opens no window.
        EXPECT_EQ(isOpen(kKeno), c.generator.has_value());
        // Closing every open window, generator included, lets the next case start with none open.
        for (platform::ChildWindow* open : platform::ChildWindow::openWindows())
            open->closeWindow();
        settle();
    }
}

TEST_F(OddsWindows, AnotherWindowTakingTheFocusClosesItAfterTheClickHasActed)
{
    setGeneratorSpots(4);
    OddsWindow* window = showOdds(core::Game::Keno);
    ASSERT_NE(window, nullptr);
    // A mouse move with no button pressed puts the hint on the main window's status line.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), window->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    EXPECT_EQ(main->statusLine().toStdString(), kHint.toStdString());

    platform::ChildWindow* generator = shell::findWindow(kKeno);
    auto* numbers = generator->findChild<QAbstractButton*>(QStringLiteral("cmdKenoNumbers"));
    ASSERT_NE(numbers, nullptr);
    // The click reaches the generator's button and acts while the odds window is open; the close
    // happens only once settle runs the deferred steps.
    QTest::mouseClick(numbers, Qt::LeftButton);
    // The click drew a selection into the generator's cells, with the odds still on the screen while it did.
    EXPECT_FALSE(generator->findChild<platform::Panel3D*>(QStringLiteral("pnlKenoDisplay(1)"))->caption().isEmpty());
    EXPECT_TRUE(isOpen(kKenoOdds));
    settle();
    EXPECT_FALSE(isOpen(kKenoOdds));
    // The close also clears the hint the window set.
    EXPECT_EQ(main->statusLine().toStdString(), "");
    EXPECT_TRUE(isOpen(kKeno));
}

TEST_F(OddsWindows, AClickOnTheMainWindowOrTheGamesWindowClosesIt)
{
    appState().GameChoice = core::Game::Pick649;
    OddsWindow* window = showOdds(core::Game::Pick649);
    ASSERT_NE(window, nullptr);
    QWidget* background = main->mdiArea()->viewport();
    // The click lands near the bottom right corner of the MDI area's empty viewport.
    QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(background->width() - 5, background->height() - 5));
    settle();
    EXPECT_FALSE(isOpen(QStringLiteral("frmPick6Odds")));

    platform::ChildWindow* games = shell::showWindow(QStringLiteral("frmOpeningChoices"));
    ASSERT_NE(games, nullptr);
    ASSERT_NE(showOdds(core::Game::Pick649), nullptr);
    // The odds window opened after the games window is the active one, so the click on the games
    // window below moves the focus.
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), shell::findWindow(QStringLiteral("frmPick6Odds"))->subWindow());
    QTest::mouseClick(games, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(isOpen(QStringLiteral("frmPick6Odds")));
    EXPECT_TRUE(isOpen(QStringLiteral("frmOpeningChoices")));
}

TEST_F(OddsWindows, TheMenuBarWorkedByKeyboardLeavesItOpen)
{
    ASSERT_NE(showOdds(core::Game::Pick649), nullptr);
    // Alt walks the menus with the focus on the bar, which hands it back when it is done.
    main->menuBar()->setFocus(Qt::ShortcutFocusReason);
    settle();
    // The menu bar now holds the focus, yet the odds window stays open.
    ASSERT_EQ(QApplication::focusWidget(), main->menuBar());
    EXPECT_TRUE(isOpen(QStringLiteral("frmPick6Odds")));
}

TEST_F(OddsWindows, OddsAgainWhileOpenOnlyBringsItForward)
{
    shell::ToolbarState buttons;
    buttons.odds = true;
    // Enables the odds button; button 7 then opens the Keno odds window for the generator's 4
    // spots, as the lookup below asserts.
    main->setToolbarButtons(buttons);
    setGeneratorSpots(4);
    appState().GameChoice = core::Game::Keno;
    main->toolbarButton(7)->trigger();
    auto* window = shell::findWindowAs<OddsWindow>(kKenoOdds);
    ASSERT_NE(window, nullptr);
    const QStringList written = window->lines();

    // Behind the generator, whose bar then moves on without taking the focus.
    window->subWindow()->lower();
    shell::findWindow(kKeno)->findChild<QScrollBar*>(QStringLiteral("hsbKenoQuanity"))->setValue(6);
    // A second trigger while the window is open only raises it. The caption keeps 4 spots though
    // the bar now reads 6, the lines are unchanged, and the label count equals the line count, so
    // no second set of labels was added.
    main->toolbarButton(7)->trigger();
    settle();

    EXPECT_EQ(shell::findWindowAs<OddsWindow>(kKenoOdds), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Odds for 4 Spots"));
    EXPECT_EQ(window->lines(), written);
    EXPECT_EQ(window->findChildren<QLabel*>().size(), written.size());
    // Last in stacking order means the window is on top.
    EXPECT_EQ(main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), window->subWindow());
}

TEST_F(OddsWindows, CustomHasNoOddsWindow)
{
    // For Custom, ShowOdds opens nothing: the list of open windows is the same before and after.
    appState().GameChoice = core::Game::Custom;
    const auto before = platform::ChildWindow::openWindows();
    shell::ShowOdds();
    EXPECT_EQ(platform::ChildWindow::openWindows(), before);
}

}
