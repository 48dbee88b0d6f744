#include "generators/ui/registration.h"

#include "core/families.h"

#include "generators/ui/generatorwindow.h"
#include "generators/ui/luckywindow.h"
#include "generators/ui/multiplewindow.h"

#include "shell/ui/windowregistry.h"

void registerGeneratorWindows()
{
    shell::registerWindow(QString::fromLatin1(core::windows::Lucky), [] { return new generators::LuckyNumberWindow; });
    for (const QString& name : generators::GeneratorWindow::windowNames())
        shell::registerWindow(name, [name] { return generators::GeneratorWindow::create(name); });
    for (const QString& name : generators::MultipleSelectionWindow::windowNames())
        shell::registerWindow(name, [name] { return generators::MultipleSelectionWindow::create(name); });
}
