/*
 * Opens the please-wait window over a started main window and checks three things: it sits about
 * 200 twips from the top, it is centred across the screen by its outer width, and it shows its
 * waiting caption. It then checks that closing it removes it.
 */
#include "shellfixture.h"

#include "shell/ui/pleasewaitwindow.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

namespace {

using shell_testing::ShellTest;

class PleaseWaitWindowTest : public ShellTest { };

TEST_F(PleaseWaitWindowTest, StandsTwoHundredBelowTheTopCentredByTheScreen)
{
    startMain();
    shell::showCalculate();
    platform::ChildWindow* wait = shell::findWindow(QStringLiteral("frmCalculate"));
    ASSERT_NE(wait, nullptr);
    EXPECT_NEAR(wait->topTwips(), 200, 15);
    // Centred means the left edge is half of what the screen width leaves beside the window. For
    // example, a 9000-twip screen and a 3000-twip window give 3000.
    EXPECT_NEAR(wait->leftTwips(), (platform::screenSizeTwips().width() - wait->outerWidthTwips()) / 2, 15);
    EXPECT_EQ(wait->findChild<platform::Panel3D*>(QStringLiteral("SSPanel1"))->caption(),
        QStringLiteral("Processing Selections...please wait"));
    shell::closeCalculate();
    EXPECT_FALSE(isOpen("frmCalculate"));
}

}
