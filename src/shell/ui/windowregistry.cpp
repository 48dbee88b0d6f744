/*
 * Keeps two tables keyed by name, one of window factories and one of dialog openers. Each is a
 * function-local static, so it exists on first use whatever the order of static initialisation.
 * loadWindow reuses an open window before it makes a new one, and showWindow builds on loadWindow.
 */
#include "shell/ui/windowregistry.h"

#include <QHash>

namespace shell {

namespace {

    QHash<QString, WindowFactory>& factories()
    {
        static QHash<QString, WindowFactory> f;
        return f;
    }

    QHash<QString, DialogOpener>& dialogs()
    {
        static QHash<QString, DialogOpener> d;
        return d;
    }

}

// QHash::emplace replaces an existing value, so registering a name twice keeps the last factory.
void registerWindow(const QString& name, WindowFactory factory) { factories().emplace(name, std::move(factory)); }

platform::ChildWindow* findWindow(const QString& name) { return platform::ChildWindow::findOpen(name); }

platform::ChildWindow* loadWindow(const QString& name)
{
    if (platform::ChildWindow* open = findWindow(name))
        return open;
    const auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    // A factory may return null. Nothing is then loaded, and the caller gets null.
    platform::ChildWindow* window = (*it)();
    // load runs only for a window made here, never for one that findWindow already returned as
    // open.
    if (window)
        window->load();
    return window;
}

platform::ChildWindow* showWindow(const QString& name)
{
    platform::ChildWindow* window = loadWindow(name);
    if (window)
        window->showChild();
    return window;
}

void registerDialog(const QString& name, DialogOpener opener) { dialogs().emplace(name, std::move(opener)); }

bool openDialog(const QString& name)
{
    // A copy, so the opener may register dialogs of its own while it runs.
    const DialogOpener opener = dialogs().value(name);
    if (!opener)
        return false;
    opener();
    return true;
}

void clearRegistrations()
{
    factories().clear();
    dialogs().clear();
}

}
