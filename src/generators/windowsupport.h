#pragma once

#include <QString>
#include <QWidget>

// What every generator window does alike.
namespace generators {

// The control of that name inside a window, or null.
template <typename T> T* controlOf(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

}
