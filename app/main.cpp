#include "generators/registration.h"
#include "shell/artwork.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "tracker/trackerwindows.h"

#include "platform/services.h"
#include "platform/textfile.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    QApplication::setWindowIcon(shell::programIcon());
    platform::services().help = std::make_unique<shell::ProgramHelp>();

    // Each section registers its windows before the start opens any.
    registerGeneratorWindows();
    registerTrackerWindows();
    MDIVaravoreziv window;
    window.start();
    return QApplication::exec();
}
