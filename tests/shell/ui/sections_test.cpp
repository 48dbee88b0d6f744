/*
 * Drives the main window's Generator, Tracker and Wheeler sections, plus the Odds and Games
 * buttons, through the probe fixture. For each game it checks which window opens, the title, and
 * which of toolbar buttons 4, 5, 6, 7 and 9 are enabled. Switching sections closes what was open
 * before the new window opens, so most checks count the open windows or read the fixture's
 * open/unload log. GameChoice is written into the app state before each switch, because the
 * section calls choose their window from it.
 */
#include "shellfixture.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/ui/sections.h"

#include <QTest>

using core::appState;

namespace {

using shell::Section;
using shell_testing::ShellTest;

class Sections : public ShellTest { };

TEST_F(Sections, EachSectionOpensItsWindowSetsTheTitleAndTheButtons)
{
    // Each case pairs a section with a game code and the one window expected. Pick530, Pick542 and
    // Pick526 all reach their section's frmPick5 window. The button rows show Keno without a
    // Tracker, and Custom with only Generator and Games left on.
    const struct {
        Section section;
        int code;
        const char* window;
        std::array<int, 5> buttons; // Generator, Tracker, Wheeler, Odds, Games
    } cases[] = {
        { Section::Generator, core::Game::Pick3, "frmPick3", { 0, 1, 1, 1, 1 } },
        { Section::Generator, core::Game::Pick4, "frmPick4", { 0, 1, 1, 1, 1 } },
        { Section::Generator, core::Game::PowerBall, "frmPower", { 0, 1, 1, 1, 1 } },
        { Section::Generator, core::Game::Pick530, "frmPick5", { 0, 1, 1, 1, 1 } },
        { Section::Generator, core::Game::Pick649, "frmPick6", { 0, 1, 1, 1, 1 } },
        { Section::Generator, core::Game::Keno, "frmKeno", { 0, 0, 1, 1, 1 } },
        { Section::Tracker, core::Game::Pick3, "frmPick3Analyzer", { 1, 0, 1, 1, 1 } },
        { Section::Tracker, core::Game::Pick4, "frmPick4Stats", { 1, 0, 1, 1, 1 } },
        { Section::Tracker, core::Game::PowerBall, "frmPowerStats", { 1, 0, 1, 1, 1 } },
        { Section::Tracker, core::Game::Pick542, "frmPick5Stats", { 1, 0, 1, 1, 1 } },
        { Section::Tracker, core::Game::Pick625, "frmPick6Stats", { 1, 0, 1, 1, 1 } },
        { Section::Wheeler, core::Game::Pick3, "frmPick3Wheel", { 1, 1, 0, 1, 1 } },
        { Section::Wheeler, core::Game::Pick4, "frmPick4Wheel", { 1, 1, 0, 1, 1 } },
        { Section::Wheeler, core::Game::PowerBall, "frmPowerWheel", { 1, 1, 0, 1, 1 } },
        { Section::Wheeler, core::Game::Pick526, "frmPick5Wheel", { 1, 1, 0, 1, 1 } },
        { Section::Wheeler, core::Game::Pick654, "frmPick6Wheel", { 1, 1, 0, 1, 1 } },
        { Section::Wheeler, core::Game::Keno, "frmKenoWheel", { 1, 0, 0, 1, 1 } },
        { Section::Wheeler, core::Game::Custom, "frmCustomWheel", { 1, 0, 0, 0, 1 } },
    };
    startMain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Turning every button off first means the row read afterwards shows only what the section
        // switched on, not what the previous case left.
        main->setToolbarButtons(shell::kToolbarOff);
        // The section functions read the game from GameChoice, so it is set before each call.
        appState().GameChoice = static_cast<std::int16_t>(c.code);
        switch (c.section) {
        case Section::Generator:
            shell::ShowGeneratorSection();
            EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));
            break;
        case Section::Tracker:
            shell::ShowTrackerSection();
            EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Statistic-Tracker)"));
            break;
        case Section::Wheeler:
            shell::ShowWheelerSection();
            EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Wheeler)"));
            break;
        }
        // Exactly one window must be open, so the switch has to close the previous case's window,
        // and on the first case whatever startMain had open.
        const auto open = platform::ChildWindow::openWindows();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->objectName(), QString::fromLatin1(c.window));
        EXPECT_EQ(toolbar(), c.buttons);
    }
}

// Pressing Generator while the Custom wheeler is shown runs the registered frmCustomEnter dialog.
// Here that dialog calls customSetUp, which records the buttons and whether the wheeler is still
// open.
TEST_F(Sections, CustomGeneratorRunsTheSetUpAndSetsTheButtonsAfterIt)
{
    startMain();
    appState().GameChoice = core::Game::Custom;
    shell::ShowWheelerSection();
    std::array<int, 5> duringSetUp {};
    bool wheelerOpenDuringSetUp = true;
    // The hook runs inside the dialog call, so it sees the state after the wheeler closed but
    // before the Generator's buttons are set.
    customSetUp = [&] {
        duringSetUp = toolbar();
        wheelerOpenDuringSetUp = isOpen("frmCustomWheel");
    };

    // Button 4 is Generator.
    main->toolbarButton(4)->trigger();
    EXPECT_FALSE(wheelerOpenDuringSetUp);
    // Only the pressed button has changed while the set-up is open.
    EXPECT_EQ(duringSetUp, (std::array { 0, 0, 0, 0, 1 }));
    // Compared with the Custom wheeler's row of 1, 0, 0, 0, 1, Generator goes off and Wheeler
    // comes on once the set-up returns.
    EXPECT_EQ(toolbar(), (std::array { 0, 0, 1, 0, 1 }));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));
}

TEST_F(Sections, TrackerOfAGameWithoutOneOpensNothingAndKeepsTheButtons)
{
    startMain();
    // Keno has no Tracker window, so the switch closes the generator and opens nothing. Only the
    // title follows the new section.
    appState().GameChoice = core::Game::Keno;
    shell::ShowGeneratorSection();
    const auto before = toolbar();
    shell::ShowTrackerSection();
    EXPECT_TRUE(platform::ChildWindow::openWindows().empty());
    EXPECT_EQ(toolbar(), before);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Statistic-Tracker)"));
}

TEST_F(Sections, SectionWindowNobodyMadeYetLeavesTheSectionEmpty)
{
    startMain();
    // A name in absent makes its factory return null, so loading frmPick6Wheel fails.
    absent << QStringLiteral("frmPick6Wheel");
    appState().GameChoice = core::Game::Pick649;
    shell::ShowGeneratorSection();
    // Button 6 is Wheeler. The generator window is closed before the failed load, and the buttons
    // and title still switch to the Wheeler section.
    main->toolbarButton(6)->trigger();
    EXPECT_TRUE(platform::ChildWindow::openWindows().empty());
    EXPECT_EQ(toolbar(), (std::array { 1, 1, 0, 1, 1 }));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Wheeler)"));
}

TEST_F(Sections, TrackerButtonSwitchesFromTheGeneratorOfTheSameMatrix)
{
    startMain();
    appState().GameChoice = core::Game::Pick649;
    shell::ShowGeneratorSection();
    // With the odds window on top, the expected log shows the newest window unloaded first.
    shell::showWindow(QStringLiteral("frmPick6Odds"));
    // Clearing the log drops the opens above, so only the switch's own steps are compared.
    log.clear();

    main->toolbarButton(5)->trigger();
    EXPECT_EQ(log,
        (QStringList { QStringLiteral("unload frmPick6Odds"), QStringLiteral("unload frmPick6"),
            QStringLiteral("open frmPick6Stats") }));
    // GameChoice stays at Pick649, although the Tracker case table reached frmPick6Stats with
    // Pick625.
    EXPECT_EQ(appState().GameChoice, core::Game::Pick649);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Statistic-Tracker)"));
    EXPECT_EQ(toolbar(), (std::array { 1, 0, 1, 1, 1 }));
}

TEST_F(Sections, OddsOpensBesideTheSectionAndChangesNothingElse)
{
    startMain();
    appState().GameChoice = core::Game::Pick530;
    shell::ShowWheelerSection();
    const auto buttons = toolbar();

    // Button 7 is Odds. It adds frmPick5Odds next to the wheeler and leaves the buttons and title
    // alone.
    main->toolbarButton(7)->trigger();
    EXPECT_TRUE(isOpen("frmPick5Wheel"));
    EXPECT_TRUE(isOpen("frmPick5Odds"));
    EXPECT_EQ(toolbar(), buttons);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Wheeler)"));

    appState().GameChoice = core::Game::Custom;
    log.clear();
    // With Custom chosen there is no odds window, so ShowOdds neither opens nor unloads anything.
    shell::ShowOdds();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Sections, GamesClosesEverythingAndTurnsEveryButtonOff)
{
    startMain();
    appState().GameChoice = core::Game::Pick3;
    shell::ShowTrackerSection();
    // Button 9 is Games. It closes the tracker window and shows frmOpeningChoices, drops the
    // section from the title and keeps GameChoice.
    main->toolbarButton(9)->trigger();
    EXPECT_FALSE(isOpen("frmPick3Analyzer"));
    EXPECT_TRUE(isOpen("frmOpeningChoices"));
    EXPECT_EQ(toolbar(), (std::array { 0, 0, 0, 0, 0 }));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(appState().GameChoice, core::Game::Pick3);
}

TEST_F(Sections, CloseAllWindowsClosesNewestFirstAndSparesWhatAClosingOpens)
{
    startMain();
    shell::showWindow(QStringLiteral("frmPick4"));
    // The cast holds because the fixture registers frmPick4Wheel with a ProbeWindow factory.
    auto* middle = static_cast<shell_testing::ProbeWindow*>(shell::showWindow(QStringLiteral("frmPick4Wheel")));
    shell::showWindow(QStringLiteral("frmPick4Odds"));
    // A window whose closing closes an older one and opens a new one.
    middle->onUnload = [] {
        // Closing frmPick4 here logs its unload before the new open, which is the order the
        // expected log shows.
        if (platform::ChildWindow* oldest = shell::findWindow(QStringLiteral("frmPick4")))
            oldest->closeWindow();
        shell::showWindow(QStringLiteral("frmPick4Stats"));
    };
    // The welcome window is closed before the log is cleared, so it plays no part in the close
    // order.
    shell::findWindow(QStringLiteral("frmWelcome"))->closeWindow();
    log.clear();

    // Closing runs from newest to oldest: frmPick4Odds, then frmPick4Wheel, whose hook closes
    // frmPick4 and opens frmPick4Stats. frmPick4 is not unloaded a second time, and the new
    // frmPick4Stats is spared.
    shell::CloseAllWindows();
    EXPECT_EQ(log,
        (QStringList { QStringLiteral("unload frmPick4Odds"), QStringLiteral("unload frmPick4Wheel"),
            QStringLiteral("unload frmPick4"), QStringLiteral("open frmPick4Stats") }));
    const auto open = platform::ChildWindow::openWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->objectName(), QStringLiteral("frmPick4Stats"));
}

}
