#include "generators/ui/registration.h"
#include "shell/ui/artwork.h"
#include "shell/ui/helpwindow.h"
#include "shell/ui/mainwindow.h"
#include "tracker/ui/trackerwindows.h"

#include "platform/services.h"
#include "platform/textfile.h"
#include "platform/ui/widgetservices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    platform::installWidgetServices();
    QApplication::setWindowIcon(shell::programIcon());
    platform::services().help = std::make_unique<shell::ProgramHelp>();

    // Each section registers its windows before the start opens any.
    registerGeneratorWindows();
    registerTrackerWindows();
    MDIVaravoreziv window;
    window.start();
    return QApplication::exec();
}
