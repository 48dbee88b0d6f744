/*
 * Registers the lucky-number window and, for every name the generator and multiple-selection
 * classes list, a factory that builds that window by name. Each lambda captures its name by value,
 * so every factory keeps its own.
 */
#include "registration.h"

#include "generatorwindow.h"
#include "luckywindow.h"
#include "multiplewindow.h"

#include "shell/windowregistry.h"

void registerGeneratorWindows()
{
    shell::registerWindow(QStringLiteral("frmLucky"), [] { return new generators::LuckyNumberWindow; });
    for (const QString& name : generators::GeneratorWindow::windowNames())
        shell::registerWindow(name, [name] { return generators::GeneratorWindow::create(name); });
    for (const QString& name : generators::MultipleSelectionWindow::windowNames())
        shell::registerWindow(name, [name] { return generators::MultipleSelectionWindow::create(name); });
}
