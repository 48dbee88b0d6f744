#include "support/ui/widgettest.h"

#include "odds/ui/kenospots.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/hints.h"
#include "shell/ui/sections.h"
#include "shell/ui/windowregistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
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
    // A hook a test set, or a main window it left, would otherwise answer the next test.
    odds::setKenoWheelerSpots({});
    shell::setSectionHost(nullptr);
    platform::setHintSink({});
    platform::ChildWindow::setMdiArea(nullptr);
    return resetComputingState();
}

WidgetTest::WidgetTest() = default;

WidgetTest::~WidgetTest() = default;

void WidgetTest::SetUp() { fakes = resetProcessState(); }

void WidgetTest::TearDown()
{
    resetProcessState();
    fakes = {};
    m_area = nullptr;
    m_main.reset();
}

void WidgetTest::openMainArea()
{
    m_main = std::make_unique<QMainWindow>();
    m_area = new QMdiArea(m_main.get());
    m_main->setCentralWidget(m_area);
    m_main->setGeometry(0, 0, 1024, 768);
    m_main->show();
    platform::ChildWindow::setMdiArea(m_area);
    platform::setHintSink([this](const QString& line) { lastHint = line; });
}

}
