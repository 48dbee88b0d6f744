/*
 * Gives the tracker tests their shared setup: each test runs with a fresh temporary folder as the
 * current folder, and the previous folder is restored afterwards. WithTrackerWindows adds an MDI
 * area and the registered tracker windows on top of that. The helpers read and write files by bare
 * name, find named child widgets and click them, and build entry lists, so tests drive the windows
 * through widget object names.
 */
#pragma once

#include "core/appstate.h"
#include "core/families.h"
#include "platform/ui/controls.h"
#include "shell/ui/windowregistry.h"
#include "support/fakes.h"
#include "tracker/ui/trackerwindow.h"
#include "tracker/ui/trackerwindows.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <string>

namespace tracker_testing {

// Every test works in a folder of its own, which is the current folder while it runs: the tracker files are
// named without one.
class InTempFolder : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // If the temporary folder could not be made, this assertion ends SetUp here, before the
        // current folder is changed.
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void TearDown() override
    {
        AppTest::TearDown();
        QDir::setCurrent(m_previous);
    }

    static QByteArray fileBytes(const char* name)
    {
        QFile file(QString::fromLatin1(name));
        // A file that cannot be opened reads as "<missing>", so a test that expects an empty
        // QByteArray can tell an empty file from an absent one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const char* name, const QByteArray& bytes)
    {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

template <typename T> T* child(QWidget* window, const char* name)
{
    // A null window yields null. A lookup that finds nothing fails the test and names the widget,
    // but still returns null to the caller.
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
class WithTrackerWindows : public InTempFolder {
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        platform::ChildWindow::setMdiArea(&m_area);
        registerTrackerWindows();
    }
    void TearDown() override
    {
        InTempFolder::TearDown();
        platform::ChildWindow::setMdiArea(nullptr);
    }

    // Chooses the game and opens its tracker window.
    static TrackerWindow* open(int code)
    {
        // The game choice is stored before the window is shown. The window name comes from the
        // game's family, and a shown window of any other type gives null through qobject_cast.
        appState().GameChoice = static_cast<std::int16_t>(code);
        const auto* names = tracker::trackerFamily(gameByCode(code)->family);
        return qobject_cast<TrackerWindow*>(shell::showWindow(QString::fromLatin1(names->trackerWindow)));
    }

private:
    QMdiArea m_area;
};

inline EntryList entries(std::initializer_list<const char*> texts)
{
    EntryList list;
    // Texts fill positions from 0 in the order given, and the remaining positions keep their
    // default value; for example, entries({ "111", "222" }) sets only [0] and [1].
    std::size_t k = 0;
    for (const char* t : texts)
        list[k++] = t;
    return list;
}

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}
