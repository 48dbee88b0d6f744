/*
 * Tests the name-to-factory registry. Windows are made only when first loaded and are found only
 * while open. Dialogs open only when registered. Clearing the registrations forgets the factories
 * without touching open windows. Each window test points ChildWindow at a local MDI area and
 * unsets it before the area goes out of scope.
 */
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"

#include <QMdiArea>

namespace {

class WindowRegistry : public testing_support::WidgetTest { };

TEST_F(WindowRegistry, MakesAWindowOnceAndFindsItOnlyWhileOpen)
{
    QMdiArea area;
    platform::ChildWindow::setMdiArea(&area);
    // made counts factory calls, showing that one load followed by a show calls the factory once.
    int made = 0;
    shell::registerWindow(QStringLiteral("frmProbe"), [&] {
        ++made;
        return new platform::ChildWindow(QStringLiteral("frmProbe"));
    });

    EXPECT_EQ(shell::findWindow(QStringLiteral("frmProbe")), nullptr);
    EXPECT_EQ(made, 0);
    // loadWindow makes the window but leaves it hidden. showWindow then returns that same instance
    // instead of calling the factory again.
    platform::ChildWindow* loaded = shell::loadWindow(QStringLiteral("frmProbe"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->isVisible());
    EXPECT_EQ(shell::showWindow(QStringLiteral("frmProbe")), loaded);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmProbe")), loaded);

    // A closed window is no longer found by its name.
    loaded->closeWindow();
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmProbe")), nullptr);
    // An unregistered name loads as null.
    EXPECT_EQ(shell::loadWindow(QStringLiteral("frmNobody")), nullptr);
    platform::ChildWindow::setMdiArea(nullptr);
}

TEST_F(WindowRegistry, OpensARegisteredDialogAndNothingElse)
{
    int opened = 0;
    shell::registerDialog(QStringLiteral("frmProbeDialog"), [&] { ++opened; });

    // openDialog reports whether a dialog was registered for the name; an unknown name runs
    // nothing.
    EXPECT_TRUE(shell::openDialog(QStringLiteral("frmProbeDialog")));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(shell::openDialog(QStringLiteral("frmNobodysDialog")));
    EXPECT_EQ(opened, 1);
}

TEST_F(WindowRegistry, ForgetsEveryRegistrationButLeavesOpenWindowsOpen)
{
    QMdiArea area;
    platform::ChildWindow::setMdiArea(&area);
    int opened = 0;
    shell::registerWindow(
        QStringLiteral("frmProbe"), [] { return new platform::ChildWindow(QStringLiteral("frmProbe")); });
    shell::registerDialog(QStringLiteral("frmProbeDialog"), [&] { ++opened; });
    platform::ChildWindow* open = shell::showWindow(QStringLiteral("frmProbe"));
    ASSERT_NE(open, nullptr);

    shell::clearRegistrations();
    // Lookup goes by open windows, not registrations, so the open probe is still found and shown.
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmProbe")), open);
    EXPECT_EQ(shell::showWindow(QStringLiteral("frmProbe")), open) << "an open window is still found by its name";
    open->closeWindow();
    // Once the window is closed and its factory forgotten, the name can no longer be loaded.
    EXPECT_EQ(shell::loadWindow(QStringLiteral("frmProbe")), nullptr);
    EXPECT_FALSE(shell::openDialog(QStringLiteral("frmProbeDialog")));
    EXPECT_EQ(opened, 0);
}

}
