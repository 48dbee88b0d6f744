/*
 * Checks the farewell window. Its timer starts only when the window is shown, and one tick shrinks
 * and hides the window and ends the program. A second tick does not end the program again, and
 * Escape does not close the window.
 */
#include "shellfixture.h"

#include "shell/ui/farewellwindow.h"

#include "platform/ui/controls.h"

#include <QTest>
#include <QTimer>

namespace {

using shell_testing::ShellTest;

class FarewellWindowTest : public ShellTest { };

TEST_F(FarewellWindowTest, WaitsItsTimeThenShrinksAndEndsTheProgramOnce)
{
    shell::FarewellWindow thanks;
    auto* timer = thanks.findChild<QTimer*>(QStringLiteral("tmrThanks"));
    EXPECT_FALSE(timer->isActive());
    thanks.show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2500);
    const int height = thanks.height();

    // The tick handler is called directly instead of waiting the 2500 ms.
    thanks.tmrThanks_Timer();
    EXPECT_EQ(ends, 1);
    EXPECT_LT(thanks.height(), height);
    EXPECT_FALSE(thanks.isVisible());
    // The end count stays at 1, so a repeated tick does not end the program twice.
    thanks.tmrThanks_Timer();
    EXPECT_EQ(ends, 1);
}

TEST_F(FarewellWindowTest, HasNoWayOutButItsTimer)
{
    shell::FarewellWindow thanks;
    thanks.show();
    // The window has no Cancel button, so Escape leaves it showing.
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

}
