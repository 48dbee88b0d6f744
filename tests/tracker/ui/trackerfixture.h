/*
 * Helpers shared by the tracker UI tests. They find a child by object name and record a test
 * failure when it is missing. They also provide a fixture that runs each test in a temporary
 * folder, gives child windows an MDI area of their own and registers the tracker's windows first.
 */
#pragma once

#include "support/tempfolder.h"

#include "core/appstate.h"
#include "platform/ui/controls.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"
#include "tracker/trackerfamilies.h"
#include "tracker/ui/registration.h"
#include "tracker/ui/trackerwindow.h"

#include <QMdiArea>
#include <QTest>

namespace testing_support {

template <typename T> T* child(QWidget* window, const char* name)
{
    // A null window yields null without a lookup; either way the missing name is reported.
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}
inline void click(QWidget* window, const char* name)
{
    QTest::mouseClick(child<platform::PushButton>(window, name), Qt::LeftButton);
}
inline QString listOf(QWidget* window, const char* name) { return child<platform::RichTextBox>(window, name)->text(); }

// The tracker's windows, registered and opening in a main window's area of their own.
class WithTrackerWindows : public InTempFolderOf<testing_support::WidgetTest> {
protected:
    void SetUp() override
    {
        InTempFolderOf::SetUp();
        // The area is set before registration, so every window shown afterwards opens inside it.
        platform::ChildWindow::setMdiArea(&m_area);
        tracker::registerWindows();
    }
    // Chooses the game and opens its tracker window.
    static tracker::TrackerWindow* open(int code)
    {
        // GameChoice is set before the window is shown, because the window reads it.
        core::appState().GameChoice = static_cast<std::int16_t>(code);
        const auto* names = tracker::trackerFamily(core::gameByCode(code)->family);
        // Null when the window shown is not a TrackerWindow.
        return qobject_cast<tracker::TrackerWindow*>(shell::showWindow(QString::fromLatin1(names->tracker)));
    }

private:
    QMdiArea m_area;
};

}
