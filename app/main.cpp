#include "generators/registration.h"
#include "shell/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    registerGeneratorWindows();
    MDIVaravoreziv window;
    window.show();
    return QApplication::exec();
}
