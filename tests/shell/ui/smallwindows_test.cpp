/*
 * Checks the farewell window's shrinking sizes, its 2500 ms timer, its single program end, that
 * Escape cannot close it, and its panel captions. It also checks where the please-wait window is
 * placed and what it says.
 */
#include "shellfixture.h"

#include "shell/programend.h"
#include "shell/ui/farewellwindow.h"
#include "shell/ui/pleasewaitwindow.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QTest>
#include <QTimer>

namespace {

using shell_testing::ShellTest;

class SmallWindows : public ShellTest { };

TEST(Farewell, ShrinksInStepsDownToTheLastSizeNotBelowZero)
{
    // Heights fall by 25 from 2070. 2070 - 82 x 25 = 20 is the 83rd and last, since one more step
    // would go below zero.
    const auto heights = shell::shrinkingSizes(2070, 25);
    ASSERT_EQ(heights.size(), 83u);
    EXPECT_EQ(heights.front(), 2070);
    EXPECT_EQ(heights[1], 2045);
    EXPECT_EQ(heights.back(), 20);

    // 3585 - 71 x 50 = 35, so there are 72 widths.
    const auto widths = shell::shrinkingSizes(3585, 50);
    ASSERT_EQ(widths.size(), 72u);
    EXPECT_EQ(widths.back(), 35);

    // A step that lands exactly on zero keeps it, and a start of zero gives just that one size.
    EXPECT_EQ(shell::shrinkingSizes(50, 25), (std::vector { 50, 25, 0 }));
    EXPECT_EQ(shell::shrinkingSizes(0, 25), std::vector { 0 });
}

TEST_F(SmallWindows, FarewellWaitsItsTimeThenShrinksAndEndsTheProgramOnce)
{
    shell::FarewellWindow thanks;
    auto* timer = thanks.findChild<QTimer*>(QStringLiteral("tmrThanks"));
    // The timer only runs once the window is shown.
    EXPECT_FALSE(timer->isActive());
    thanks.show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2500);
    const int height = thanks.height();

    // Calling the handler directly ends the program, leaves the window smaller and hides it. A
    // second call leaves the end count at one.
    thanks.tmrThanks_Timer();
    EXPECT_EQ(ends, 1);
    EXPECT_LT(thanks.height(), height);
    EXPECT_FALSE(thanks.isVisible());
    thanks.tmrThanks_Timer();
    EXPECT_EQ(ends, 1);
}

TEST_F(SmallWindows, FarewellHasNoWayOutButItsTimer)
{
    shell::FarewellWindow thanks;
    thanks.show();
    // Escape leaves the window visible, so only the timer can close it.
    QTest::keyClick(&thanks, Qt::Key_Escape);
    EXPECT_TRUE(thanks.isVisible());
    const struct {
        const char* panel;
        const char* caption;
    } panels[] = { { "SSPanel5", "Good Luck on Your Picks" }, { "SSPanel4", "Tarvix Plenar!" },
        { "SSPanel2", "Programmed in the USA" } };
    for (const auto& p : panels)
        EXPECT_EQ(thanks.findChild<platform::Panel3D*>(QString::fromLatin1(p.panel))->caption(),
            QString::fromLatin1(p.caption));
}

TEST_F(SmallWindows, PleaseWaitStandsTwoHundredBelowTheTopCentredByTheScreen)
{
    startMain();
    shell::showCalculate();
    platform::ChildWindow* wait = shell::findWindow(QStringLiteral("frmCalculate"));
    ASSERT_NE(wait, nullptr);
    EXPECT_NEAR(wait->topTwips(), 200, 15);
    // Here centring uses the window's width in twips.
    EXPECT_NEAR(wait->leftTwips(), (platform::screenSizeTwips().width() - wait->widthTwips()) / 2, 15);
    EXPECT_EQ(wait->findChild<platform::Panel3D*>(QStringLiteral("SSPanel1"))->caption(),
        QStringLiteral("Processing Selections...please wait"));
    shell::closeCalculate();
    EXPECT_FALSE(isOpen("frmCalculate"));
}

}
