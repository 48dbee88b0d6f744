#include "support/ui/widgettest.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/hints.h"
#include "shell/ui/windowregistry.h"

#include <QApplication>
#include <QWidget>

namespace testing_support {

Fakes resetProcessState()
{
    // Windows first: their unload steps may still read the state and the services reset below.
    for (platform::ChildWindow* window : platform::ChildWindow::openWindows())
        window->closeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::clearRegistrations();
    platform::setHintSink({});
    platform::ChildWindow::setMdiArea(nullptr);
    return resetComputingState();
}

void WidgetTest::SetUp() { fakes = resetProcessState(); }

void WidgetTest::TearDown()
{
    resetProcessState();
    fakes = {};
}

}
