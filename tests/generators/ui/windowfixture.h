/*
 * Fixture for the generator window tests. SetUp registers the program's windows and opens the main
 * area, then tests find windows and controls by name and click, read captions and read hints
 * through the helpers. When nothing is found, the lookups return null or a marker instead of
 * failing the test, except click, which asserts.
 */
#pragma once

#include "generators/ui/registration.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace generator_tests {

// A main window of a known size holding the windows under test; windows are registered as the program does.
class WindowTest : public testing_support::WidgetTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, and the windows are registered before the main area opens and
        // before any test calls open.
        WidgetTest::SetUp();
        generators::registerWindows();
        openMainArea();
    }

    void TearDown() override { WidgetTest::TearDown(); }

    platform::ChildWindow* open(const QString& name) { return shell::showWindow(name); }
    template <typename T> T* control(const QString& window, const QString& name)
    {
        platform::ChildWindow* w = shell::findWindow(window);
        // Null when the window is not open or has no child of that type and name.
        return w ? w->findChild<T*>(name) : nullptr;
    }
    QString caption(const QString& window, const QString& name)
    {
        auto* panel = control<platform::Panel3D>(window, name);
        // The "<missing>" marker lets a test tell a missing panel from an empty caption.
        return panel ? panel->caption() : QStringLiteral("<missing>");
    }
    void click(const QString& window, const QString& name)
    {
        auto* button = control<QAbstractButton>(window, name);
        // An ASSERT in a void helper ends only the helper, not the calling test.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString hintOver(QWidget* widget)
    {
        // Sentinel: it comes back unchanged when the entry event sets no hint.
        lastHint = QStringLiteral("<none>");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
        return lastHint;
    }
    // The main window's outer size in twips, against which windows centre themselves.
    QSizeF mainTwips() const
    {
        // frameGeometry includes the frame and title bar; its pixel size is converted to twips.
        const QSize outer = m_main->frameGeometry().size();
        return QSizeF(platform::toTwips(outer.width()), platform::toTwips(outer.height()));
    }
};

}
