#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>

namespace platform {
class ChildWindow;
}

// What every generator window does alike.
namespace generators {

// The outer size of the main window, in twips; the screen's while no main window holds the windows.
QSizeF mainWindowSizeTwips();

// Places the window in the middle of the main window.
void centreInMainWindow(platform::ChildWindow* window);

// The control of that name inside a window, or null.
template <typename T> T* controlOf(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

}
