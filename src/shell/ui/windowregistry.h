#pragma once

#include "platform/ui/childwindow.h"

#include <QString>

#include <functional>

// Windows are single instances reached by name. Each section registers how to make its windows; the rest of
// the program opens, finds and shows them by name without knowing their classes.
namespace shell {

using WindowFactory = std::function<platform::ChildWindow*()>;

void registerWindow(const QString& name, WindowFactory factory);

// The open window of that name, or null. Never makes a window.
platform::ChildWindow* findWindow(const QString& name);
template <typename T> T* findWindowAs(const QString& name) { return qobject_cast<T*>(findWindow(name)); }

// The window of that name, made with its opening steps but not shown when it is not open; null when no
// section has registered it.
platform::ChildWindow* loadWindow(const QString& name);
template <typename T> T* loadWindowAs(const QString& name) { return qobject_cast<T*>(loadWindow(name)); }

// Loads the window when needed, shows it, brings it to the front and gives it the focus.
platform::ChildWindow* showWindow(const QString& name);

// Modal windows are opened the same way: a section registers how to run one, and callers ask for it by name.
using DialogOpener = std::function<void()>;
void registerDialog(const QString& name, DialogOpener opener);
// Runs the dialog and returns once it has closed; false (and nothing shown) when no section registered it.
bool openDialog(const QString& name);

// Forgets every window and dialog registered so far; open windows stay open. A run registers once, but tests
// register per fixture, and a factory may hold on to what that fixture owned.
void clearRegistrations();

}
