/*
 * Gives the Custom section's widget tests a shared fixture. Each test starts from a fresh main
 * window area with the Custom windows registered. It seeds the six stored settings through the
 * fake settings store, then opens the modal set-up and drives it until it closes, after which the
 * generator and results windows are reached by name. The lookup helpers find a child by object
 * name under a window or a widget. When either is missing they record a failure rather than crash,
 * so a test keeps running and reports every absent control.
 */
#pragma once

#include "core/appstate.h"
#include "core/families.h"
#include "custom/ui/registration.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace custom_tests {

// Object names the shell looks windows up by: the modal set-up, the generator it leads to, and the
// results window the generator opens for multiple selections.
inline const QString kSetUp = QStringLiteral("frmCustomEnter");
inline const QString kGenerator = QStringLiteral("frmCustom");
inline const QString kResults = QStringLiteral("frmCustomMultiple");

// A main window of a known size holding the Custom windows, registered as the program registers them.
class CustomWindowTest : public testing_support::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        custom::registerWindows();
        openMainArea();
        // The marker can never equal a real hint, so a test can tell a hint line that was set to
        // empty from one that was never touched.
        lastHint = QStringLiteral("<none>");
    }

    void TearDown() override { WidgetTest::TearDown(); }

    // Stores the six settings as the set-up would find them.
    void store(int upper, int lower, int repeat, int picks, int extra, int inOrder)
    {
        // Writes straight into the fake store as text, the form the set-up reads when it next
        // opens; the dialog itself plays no part here.
        auto& values = fakes.settings->values;
        values[QStringLiteral("UpperNumber")] = QString::number(upper);
        values[QStringLiteral("LowerNumber")] = QString::number(lower);
        values[QStringLiteral("Repeat")] = QString::number(repeat);
        values[QStringLiteral("CustomPicks")] = QString::number(picks);
        values[QStringLiteral("Extra")] = QString::number(extra);
        values[QStringLiteral("InOrder")] = QString::number(inOrder);
    }

    // Opens the set-up as the section switching does and hands it to `work`, which is to close it.
    void setUp(const std::function<void(QWidget* dialog)>& work)
    {
        // Starts true so that a dialog that never appears leaves only the expectModal failure, not
        // a second one about closing.
        bool closed = true;
        EXPECT_TRUE(testing_support::expectModal([] { shell::openDialog(kSetUp); },
            [&](QWidget* dialog) {
                EXPECT_EQ(dialog->objectName(), kSetUp);
                work(dialog);
                // Read inside the handler, while the dialog still exists; `work` must have pressed
                // OK or otherwise closed it for the check below to pass.
                closed = !dialog->isVisible();
            }));
        EXPECT_TRUE(closed) << "the set-up was left open";
    }
    // Opens the set-up and presses OK at once.
    void setUpAsStored()
    {
        setUp([this](QWidget* dialog) { press(dialog, "cmdCustomOK"); });
    }

    template <typename T> static T* in(QWidget* parent, const char* name)
    {
        // A null parent, as when findWindow finds nothing, gives null plus a failure naming the
        // control instead of a crash; findChild searches all descendants, so names must be unique
        // under the window.
        T* found = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    template <typename T> static T* in(const QString& window, const char* name)
    {
        return in<T>(shell::findWindow(window), name);
    }
    static QString caption(QWidget* parent, const char* name)
    {
        auto* panel = in<platform::Panel3D>(parent, name);
        // "<missing>" keeps a failed lookup from matching an expected empty caption.
        return panel ? panel->caption() : QStringLiteral("<missing>");
    }
    static QString caption(const QString& window, const char* name) { return caption(shell::findWindow(window), name); }
    static void press(QWidget* parent, const char* name)
    {
        // A missing button has already failed in in(), and the click is then skipped.
        if (auto* button = in<QAbstractButton>(parent, name))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    static void press(const QString& window, const char* name) { press(shell::findWindow(window), name); }
};

}
