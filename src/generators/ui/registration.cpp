/*
 * Registers each window's name with a factory that builds the window when asked; the lucky-number
 * window has one fixed name, and generator and multiple-selection names come from their classes'
 * lists.
 */
#include "generators/ui/registration.h"

#include "core/families.h"

#include "generators/ui/generatorwindow.h"
#include "generators/ui/luckynumberwindow.h"
#include "generators/ui/multipleselectionwindow.h"

#include "shell/ui/windowregistry.h"

namespace generators {

void registerWindows()
{
    shell::registerWindow(QString::fromLatin1(core::windows::Lucky), [] { return new LuckyNumberWindow; });
    // Each lambda holds its own copy of the name, so every factory builds the window it was
    // registered for after this loop ends.
    for (const QString& name : GeneratorWindow::windowNames())
        shell::registerWindow(name, [name] { return GeneratorWindow::create(name); });
    for (const QString& name : MultipleSelectionWindow::windowNames())
        shell::registerWindow(name, [name] { return MultipleSelectionWindow::create(name); });
}

}
