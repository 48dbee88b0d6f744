/*
 * Prepares each shell UI test: every section window name gets a ProbeWindow factory, the program
 * end only counts, and the custom set-up dialog runs an optional hook. The factories, the dialog,
 * the program end and each probe all append to the fixture's one log, so the fixture owns the
 * state they share. A test calls startMain to build and start the main window, then drives it and
 * compares the log, the open windows and the toolbar row. TearDown destroys the main window before
 * the base class tears down.
 */
#pragma once

#include "shell/programend.h"
#include "shell/ui/farewellwindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/welcomewindow.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include "platform/ui/childwindow.h"

#include <QAction>
#include <QApplication>
#include <QStringList>

#include <functional>
#include <memory>

namespace shell_testing {

// Stands in for a section's window: it records its opening and closing.
class ProbeWindow final : public platform::ChildWindow {
public:
    // The log pointer is not owned; it names the fixture's log.
    ProbeWindow(const QString& name, QStringList* log)
        : ChildWindow(name)
        , m_log(log)
    {
        setSizeTwips(1500, 900);
    }

    // Optional hook run after the unload is logged, letting one window's closing close or open
    // others.
    std::function<void()> onUnload;

protected:
    // The unload is logged before the hook runs, so anything the hook does appears after it in the
    // log.
    void unload() override
    {
        *m_log << QStringLiteral("unload ") + objectName();
        if (onUnload)
            onUnload();
    }

private:
    QStringList* m_log;
};

// Names that SetUp replaces with probe factories; names missing here, such as frmWelcome, are not
// probes.
inline const QStringList kSectionWindows = {
    QStringLiteral("frmPick3"),
    QStringLiteral("frmPick4"),
    QStringLiteral("frmPower"),
    QStringLiteral("frmPick5"),
    QStringLiteral("frmPick6"),
    QStringLiteral("frmKeno"),
    QStringLiteral("frmPick3Analyzer"),
    QStringLiteral("frmPick4Stats"),
    QStringLiteral("frmPowerStats"),
    QStringLiteral("frmPick5Stats"),
    QStringLiteral("frmPick6Stats"),
    QStringLiteral("frmPick3Wheel"),
    QStringLiteral("frmPick4Wheel"),
    QStringLiteral("frmPowerWheel"),
    QStringLiteral("frmPick5Wheel"),
    QStringLiteral("frmPick6Wheel"),
    QStringLiteral("frmKenoWheel"),
    QStringLiteral("frmCustomWheel"),
    QStringLiteral("frmPick3odds"),
    QStringLiteral("frmPick4Odds"),
    QStringLiteral("frmPowerOdds"),
    QStringLiteral("frmPick5Odds"),
    QStringLiteral("frmPick6Odds"),
    QStringLiteral("frmKenoOdds"),
    QStringLiteral("frmLucky"),
};

// A main window with every section window standing in as a probe, and an end of the program that is only
// counted.
class ShellTest : public testing_support::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The program end becomes a counter plus an "end" log entry, so tests can check how many
        // times it was reached.
        shell::setProgramEnd([this] {
            ++ends;
            log << QStringLiteral("end");
        });
        for (const QString& name : kSectionWindows) {
            // Each call checks absent at that moment, so a test may add names after SetUp.
            // Otherwise the open is logged and a new probe returned.
            shell::registerWindow(name, [this, name]() -> platform::ChildWindow* {
                if (absent.contains(name))
                    return nullptr;
                log << QStringLiteral("open ") + name;
                return new ProbeWindow(name, &log);
            });
        }
        // frmCustomEnter becomes a dialog that only runs customSetUp, if a test has set one.
        shell::registerDialog(QStringLiteral("frmCustomEnter"), [this] {
            if (customSetUp)
                customSetUp();
        });
    }

    void TearDown() override
    {
        main.reset();
        WidgetTest::TearDown();
    }

    // Returns the started main window, which stays in main until TearDown.
    shell::MDIVaravoreziv& startMain()
    {
        main = std::make_unique<shell::MDIVaravoreziv>();
        main->start();
        return *main;
    }

    QAction* menu(const char* name) const { return main->findChild<QAction*>(QString::fromLatin1(name)); }

    // The toolbar buttons 4, 5, 6, 7 and 9 as on (1) and off (0).
    std::array<int, 5> toolbar() const
    {
        // Each isEnabled bool becomes 1 or 0 in the array.
        return { main->toolbarButton(4)->isEnabled(), main->toolbarButton(5)->isEnabled(),
            main->toolbarButton(6)->isEnabled(), main->toolbarButton(7)->isEnabled(),
            main->toolbarButton(9)->isEnabled() };
    }

    // Closes the main window; the farewell window ends the program at once instead of after its wait.
    // `onFarewell` looks at the farewell window first.
    void closeMain(const std::function<void(QWidget*)>& onFarewell = {})
    {
        // The second callback gets the modal window raised by main->close(), which must be
        // frmThanks. "farewell" is logged before the timer handler runs, so it comes before "end"
        // in the log.
        testing_support::expectModal([this] { main->close(); },
            [&](QWidget* w) {
                EXPECT_EQ(w->objectName(), QStringLiteral("frmThanks"));
                if (onFarewell)
                    onFarewell(w);
                log << QStringLiteral("farewell");
                static_cast<shell::FarewellWindow*>(w)->tmrThanks_Timer();
            });
    }

    bool isOpen(const char* name) const { return shell::findWindow(QString::fromLatin1(name)) != nullptr; }

    std::unique_ptr<shell::MDIVaravoreziv> main;
    // Shared record of opens, unloads, farewell and end, in the order they happened.
    QStringList log;
    // Names whose factories return null, read each time the factory is called.
    QSet<QString> absent;
    // Run by the frmCustomEnter dialog; when empty, the dialog does nothing.
    std::function<void()> customSetUp;
    // Number of times the program end was reached.
    int ends = 0;
};

}
