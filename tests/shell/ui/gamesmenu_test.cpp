/*
 * Tests the opening games menu. The fixture opens the menu by starting the main window and firing
 * the welcome window's timer, then clears the log, so each test sees only what its own steps
 * record. Helpers look up the menu's controls by name, check an option on a given tab page and
 * click a section button. The tests then check the game stored in appState, the windows logged as
 * opened, the five toolbar states, the main title and the status line.
 */
#include "shellfixture.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/ui/gamesmenu.h"
#include "shell/ui/sections.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"

#include <QImage>
#include <QTabBar>
#include <QTest>

#include <cmath>

using core::appState;
using core::Family;
using core::GameRow;
using core::gameTable;

namespace {

using platform::Option3D;
using shell_testing::ShellTest;

class GamesMenu : public ShellTest {
protected:
    // Starting the main window shows the welcome window, and firing its timer replaces it with the
    // menu. The log is cleared last so that the welcome-to-menu step leaves nothing in it.
    platform::ChildWindow* openMenu()
    {
        startMain();
        shell::findWindowAs<shell::WelcomeWindow>(QStringLiteral("frmWelcome"))->tmrWelcome_Timer();
        platform::ChildWindow* menu = shell::findWindow(QStringLiteral("frmOpeningChoices"));
        log.clear();
        return menu;
    }

    // Searches all descendants of the menu window, not only its direct children. A missing name
    // records a failure naming the control, and the null pointer is still returned.
    template <typename T> T* control(const char* name) const
    {
        auto* found = shell::findWindow(QStringLiteral("frmOpeningChoices"))->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTabBar* tabs() const { return control<QTabBar>("SSTab1Tabs"); }

    // The page is made current before the click because any change of page unchecks every option;
    // switching afterwards would clear the choice just made.
    void choose(int page, const char* option)
    {
        tabs()->setCurrentIndex(page);
        QTest::mouseClick(control<Option3D>(option), Qt::LeftButton);
    }

    void press(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
};

TEST_F(GamesMenu, OpensCentredInTheMainWindowWithItsColourAndNothingChecked)
{
    platform::ChildWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(tabs()->count(), 4);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Pick 3, Pick 4 and PowerBall"));
    EXPECT_EQ(tabs()->tabText(3), QStringLiteral("Keno and Custom"));
    // Every game row's option starts unchecked, on all four pages.
    for (const GameRow& row : gameTable())
        EXPECT_FALSE(control<Option3D>(row.option)->value()) << row.option;
    EXPECT_EQ(control<QWidget>("SSTab1")->palette().color(QPalette::Window), main->backColor());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar!"));

    // The 6795 by 3555 twip menu is centred in the main window's outer frame. With an outer width
    // of 10000 twips the left edge is (10000 - 6795) / 2 = 1602.5, and 15 twips of rounding is
    // allowed.
    const QSize outer = main->frameGeometry().size();
    EXPECT_NEAR(menu->leftTwips(), (platform::toTwips(outer.width()) - 6795) / 2.0, 15);
    EXPECT_NEAR(menu->topTwips(), (platform::toTwips(outer.height()) - 3555) / 2.0, 15);
}

TEST_F(GamesMenu, FiveThirtyStoresThirtyTwoAndOpensThePickFiveGenerator)
{
    openMenu();
    choose(1, "optChoice530");
    press("cmdOptChoiceRandom1");
    EXPECT_EQ(appState().GameChoice, core::Game::Pick530);
    EXPECT_EQ(log, QStringList { QStringLiteral("open frmPick5") });
    EXPECT_FALSE(isOpen("frmOpeningChoices"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));
    // In every case the entry for the section just opened reads 0, here the generator in the first
    // place.
    EXPECT_EQ(toolbar(), (std::array { 0, 1, 1, 1, 1 }));
    // Opening a section leaves the status line empty.
    EXPECT_EQ(main->statusLine(), QString());
}

TEST_F(GamesMenu, SectionButtonsOpenTheGamesWindows)
{
    const struct {
        int page;
        const char* option;
        const char* button;
        int code;
        const char* window;
        // Five toolbar states expected after the window opens. Keno and Custom also show 0 in the
        // tracker's place.
        std::array<int, 5> buttons;
    } cases[] = {
        { 0, "optChoicePick3", "cmdOptChoiceTracker1", core::Game::Pick3, "frmPick3Analyzer", { 1, 0, 1, 1, 1 } },
        { 0, "optChoicePower", "cmdOptChoiceWheeler1", core::Game::PowerBall, "frmPowerWheel", { 1, 1, 0, 1, 1 } },
        { 2, "optChoice649", "cmdOptChoiceTracker1", core::Game::Pick649, "frmPick6Stats", { 1, 0, 1, 1, 1 } },
        { 3, "optChoiceKeno", "cmdOptChoiceRandom1", core::Game::Keno, "frmKeno", { 0, 0, 1, 1, 1 } },
        { 3, "optChoiceCustom", "cmdOptChoiceWheeler1", core::Game::Custom, "frmCustomWheel", { 1, 0, 0, 0, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        openMenu();
        choose(c.page, c.option);
        press(c.button);
        EXPECT_EQ(appState().GameChoice, c.code);
        EXPECT_EQ(log, QStringList { QStringLiteral("open ") + QString::fromLatin1(c.window) });
        EXPECT_FALSE(isOpen("frmOpeningChoices"));
        EXPECT_EQ(toolbar(), c.buttons);
        // Every window is closed and the main window dropped, so the next openMenu starts from a
        // fresh main window and welcome window.
        shell::CloseAllWindows();
        main.reset();
    }
}

TEST_F(GamesMenu, KenoDisablesTheTrackerUntilThePageChanges)
{
    openMenu();
    choose(3, "optChoiceKeno");
    EXPECT_FALSE(control<QPushButton>("cmdOptChoiceTracker1")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("cmdOptChoiceWheeler1")->isEnabled());
    // Checking Custom after Keno changes nothing more.
    QTest::mouseClick(control<Option3D>("optChoiceCustom"), Qt::LeftButton);
    EXPECT_FALSE(control<QPushButton>("cmdOptChoiceTracker1")->isEnabled());
    QTest::mouseClick(control<Option3D>("optChoiceKeno"), Qt::LeftButton);
    EXPECT_FALSE(control<QPushButton>("cmdOptChoiceTracker1")->isEnabled());

    // Leaving page 3 and coming back clears both options, and with Keno unchecked the tracker is
    // enabled again.
    tabs()->setCurrentIndex(2);
    tabs()->setCurrentIndex(3);
    EXPECT_TRUE(control<QPushButton>("cmdOptChoiceTracker1")->isEnabled());
    EXPECT_FALSE(control<Option3D>("optChoiceKeno")->value());
    EXPECT_FALSE(control<Option3D>("optChoiceCustom")->value());
}

TEST_F(GamesMenu, AChangeOfPageUnchecksEveryOption)
{
    openMenu();
    // Maps a family to the tab page holding its option: 0 for Pick 3, Pick 4 and PowerBall, 1 for
    // Pick 5, 2 for Pick 6, and 3 for Keno and Custom, matching the tab captions checked earlier.
    const auto pageOf = [](Family family) {
        switch (family) {
        case Family::Pick3:
        case Family::Pick4:
        case Family::PowerBall:
            return 0;
        case Family::Pick5:
            return 1;
        case Family::Pick6:
            return 2;
        case Family::Keno:
        case Family::Custom:
            return 3;
        }
        return -1;
    };
    for (const GameRow& row : gameTable()) {
        SCOPED_TRACE(row.option);
        const int page = pageOf(row.family);
        choose(page, row.option);
        ASSERT_TRUE(control<Option3D>(row.option)->value());
        // (page + 1) % 4 moves to the next page and wraps page 3 round to 0.
        tabs()->setCurrentIndex((page + 1) % 4);
        EXPECT_FALSE(control<Option3D>(row.option)->value());
        // Back on its page it stays clear, and a section button only sets the title.
        tabs()->setCurrentIndex(page);
        EXPECT_FALSE(control<Option3D>(row.option)->value());
    }
    // With every option cleared, the Wheeler button opens nothing and GameChoice stays 0.
    press("cmdOptChoiceWheeler1");
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(appState().GameChoice, 0);
}

TEST_F(GamesMenu, SectionButtonWithNothingCheckedOnlySetsTheTitle)
{
    openMenu();
    // A help line is set first, so the empty status line afterwards shows that the button cleared
    // it.
    platform::showHint(QStringLiteral("a help line"));
    press("cmdOptChoiceTracker1");
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Statistic-Tracker)"));
    EXPECT_TRUE(isOpen("frmOpeningChoices"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(appState().GameChoice, 0);
    // No game is chosen, so every toolbar state is 0.
    EXPECT_EQ(toolbar(), (std::array { 0, 0, 0, 0, 0 }));
    EXPECT_EQ(main->statusLine(), QString());
}

TEST_F(GamesMenu, CustomGeneratorClosesTheMenuBeforeTheSetUp)
{
    openMenu();
    bool menuOpen = true;
    int gameDuringSetUp = 0;
    std::array<int, 5> buttonsDuringSetUp {};
    // The hook records the state at the moment the set-up runs. The menu is already closed and the
    // game is already Custom, but every toolbar state is still 0; the buttons change only after
    // the hook returns.
    customSetUp = [&] {
        menuOpen = isOpen("frmOpeningChoices");
        gameDuringSetUp = appState().GameChoice;
        buttonsDuringSetUp = toolbar();
    };
    choose(3, "optChoiceCustom");
    press("cmdOptChoiceRandom1");
    EXPECT_FALSE(menuOpen);
    EXPECT_EQ(gameDuringSetUp, core::Game::Custom);
    EXPECT_EQ(buttonsDuringSetUp, (std::array { 0, 0, 0, 0, 0 }));
    EXPECT_EQ(toolbar(), (std::array { 0, 0, 1, 0, 1 }));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));
    // The custom generator goes through the set-up hook and logs no window opening.
    EXPECT_TRUE(log.isEmpty());
}

// Counts the pixels of a rendered control that stand out from the background as text does.
int textPixels(QWidget* control, const QColor& background)
{
    // Counts pixels whose lightness differs from the background's by more than 0.4 on the 0 to 1
    // scale. Dark teal (0, 128, 128) has lightness about 0.25, so white text at 1.0 differs by
    // 0.75 and is counted.
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(image.pixelColor(x, y).lightnessF() - background.lightnessF()) > 0.4)
                ++count;
        }
    }
    return count;
}

TEST_F(GamesMenu, CaptionsReadOnTheChosenColour)
{
    openMenu();
    const struct {
        QColor background;
        QColor captions;
    } cases[] = {
        { QColor(0, 128, 128), Qt::white }, // dark teal
        { QColor(0, 0, 128), Qt::white },
        { QColor(0, 0, 0), Qt::white },
        { QColor(128, 0, 0), Qt::white },
        { QColor(255, 255, 192), Qt::black },
        { QColor(192, 192, 192), Qt::black },
        { QColor(255, 255, 255), Qt::black },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background.name().toStdString());
        // The chooser is replaced so that the colour menu item picks this case's background
        // without asking.
        main->setColourChooser([&](const QColor&) { return c.background; });
        menu("mnuColor")->trigger();
        // Every caption on the control, the tabs' and the pages', in the one colour picked for the background.
        for (QWidget* caption :
            { static_cast<QWidget*>(tabs()), control<QWidget>("SSFrame2"), control<QWidget>("optChoicePick3") }) {
            SCOPED_TRACE(caption->objectName().toStdString());
            for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText })
                EXPECT_EQ(caption->palette().color(QPalette::Active, role), c.captions);
        }
        // Drawn so: the tab captions show in pixels far from the background.
        EXPECT_GT(textPixels(tabs(), c.background), 40);
    }
}

TEST_F(GamesMenu, HelpLinesOfTheMenu)
{
    openMenu();
    const struct {
        int page;
        const char* control;
        const char* line;
    } cases[] = {
        { 0, "cmdOptChoiceRandom1",
            "Takes you to the random number generator portion of the program for the game you've chosen" },
        { 0, "cmdOptChoiceTracker1",
            "Takes you to the Statistic-Tracker portion of the program for the game you've chosen" },
        { 0, "cmdOptChoiceWheeler1", "Takes you to the Wheeler portion of the program for the game you've chosen" },
        { 0, "optChoicePick3", "Popular daily game with fairly good odds (relatively speaking)" },
        { 0, "optChoicePick4", "Another popular daily game" },
        { 0, "optChoicePower", "Multi-State game with huge payoffs but the odds are extremely high" },
        { 3, "optChoiceKeno", "Has some of the best odds of winning. Also known as Pick 10 in some states" },
        { 3, "optChoiceCustom",
            "The Wheeler works w/ any Pick 5 thru 10 game & those w/ extra numbers. The generator will duplicate "
            "nearly any game" },
        { 1, "SSFrame1", "Choose your local Pick 5 game" },
        { 2, "SSFrame3", "Choose your local Pick 6 game" },
        { 0, "SSFrame2", "" },
        { 3, "SSFrame5", "" },
        { 0, "SSTab1", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        tabs()->setCurrentIndex(c.page);
        // The line is reset to "before" each time, so an expected empty line proves that the Enter
        // event cleared it.
        platform::showHint(QStringLiteral("before"));
        // The Enter event is sent straight to the control, as the pointer entering it would send.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control<QWidget>(c.control), &enter);
        EXPECT_EQ(main->statusLine(), QString::fromLatin1(c.line));
    }
    // A matrix option writes nothing: its page's line stays.
    tabs()->setCurrentIndex(1);
    // The page's own line is shown first, so that the option can be seen to leave it unchanged.
    platform::showHint(QStringLiteral("Choose your local Pick 5 game"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control<QWidget>("optChoice526"), &enter);
    EXPECT_EQ(main->statusLine(), QStringLiteral("Choose your local Pick 5 game"));
}

}
