#include "generators/registration.h"
#include "shell/mainwindow.h"
#include "tracker/trackerwindows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    registerGeneratorWindows();
    registerTrackerWindows();
    MDIVaravoreziv window;
    window.show();
    return QApplication::exec();
}
