#include "platform/ui/childwindow.h"

#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace platform {

namespace {

    QPointer<QMdiArea>& area()
    {
        static QPointer<QMdiArea> a;
        return a;
    }

    std::vector<ChildWindow*>& registry()
    {
        static std::vector<ChildWindow*> windows;
        return windows;
    }

}

ChildWindow::ChildWindow(const QString& name, Border border)
    : m_border(border)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

ChildWindow::~ChildWindow()
{
    auto& windows = registry();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void ChildWindow::setMdiArea(QMdiArea* mdi) { area() = mdi; }

QMdiArea* ChildWindow::mdiArea() { return area(); }

std::vector<ChildWindow*> ChildWindow::openWindows() { return registry(); }

ChildWindow* ChildWindow::findOpen(const QString& name)
{
    for (ChildWindow* w : registry()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

void ChildWindow::setSizeTwips(double width, double height)
{
    setFixedSize(sizeFromTwips(width, height));
    if (m_subWindow)
        m_subWindow->adjustSize();
}

double ChildWindow::widthTwips() const { return toTwips(width()); }

double ChildWindow::heightTwips() const { return toTwips(height()); }

void ChildWindow::moveTwips(double left, double top)
{
    m_position = QPoint(toPixels(left), toPixels(top));
    m_positioned = true;
    applyGeometry();
}

double ChildWindow::outerWidthTwips() const { return toTwips(m_subWindow ? m_subWindow->width() : width()); }

double ChildWindow::outerHeightTwips() const { return toTwips(m_subWindow ? m_subWindow->height() : height()); }

QSizeF ChildWindow::mainWindowSizeTwips()
{
    if (area()) {
        const QSize outer = area()->window()->frameGeometry().size();
        return QSizeF(toTwips(outer.width()), toTwips(outer.height()));
    }
    return screenSizeTwips();
}

void ChildWindow::centreInMainWindow()
{
    const QSizeF main = mainWindowSizeTwips();
    moveTwips((main.width() - outerWidthTwips()) / 2, (main.height() - outerHeightTwips()) / 2);
}

double ChildWindow::leftTwips() const { return toTwips(m_subWindow ? m_subWindow->x() : m_position.x()); }

double ChildWindow::topTwips() const { return toTwips(m_subWindow ? m_subWindow->y() : m_position.y()); }

void ChildWindow::applyGeometry()
{
    if (!m_subWindow)
        return;
    m_subWindow->adjustSize();
    if (m_positioned)
        m_subWindow->move(m_position);
}

void ChildWindow::load()
{
    if (m_subWindow || !area())
        return;
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint;
    switch (m_border) {
    case Border::FixedDialog:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case Border::FixedNoControlBox:
        flags |= Qt::WindowTitleHint;
        break;
    case Border::ToolWindow:
        flags |= Qt::WindowTitleHint | Qt::Tool;
        break;
    case Border::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    m_subWindow = area()->addSubWindow(this, flags);
    m_subWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_subWindow->installEventFilter(this);
    if (m_border == Border::None) {
        m_subWindow->setWindowFlags(flags);
    }
    registry().push_back(this);
    applyGeometry();
    loaded();
}

void ChildWindow::showChild()
{
    load();
    if (!m_subWindow) {
        show();
        return;
    }
    m_subWindow->show();
    m_subWindow->raise();
    if (area())
        area()->setActiveSubWindow(m_subWindow);
    setFocus();
}

bool ChildWindow::closeWindow() { return m_subWindow ? m_subWindow->close() : close(); }

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_subWindow && event->type() == QEvent::Close && !m_unloaded) {
        if (!queryUnload()) {
            event->ignore();
            return true;
        }
        m_unloaded = true;
        auto& windows = registry();
        windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
        unload();
        emit closed();
    }
    return QWidget::eventFilter(watched, event);
}

DialogWindow::DialogWindow(const QString& name, bool controlBox, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setModal(true);
}

void DialogWindow::setSizeTwips(double width, double height) { setFixedSize(sizeFromTwips(width, height)); }

void DialogWindow::centreOnMainWindow()
{
    const QWidget* main = area() ? area()->window() : nullptr;
    if (!main) {
        centreOnScreen();
        return;
    }
    const QRect reference = main->frameGeometry();
    const QSize own = frameGeometry().size();
    move(
        reference.x() + (reference.width() - own.width()) / 2, reference.y() + (reference.height() - own.height()) / 2);
}

void DialogWindow::centreOnScreen()
{
    const QRect area = screenGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

}
