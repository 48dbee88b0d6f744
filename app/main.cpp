/*
 * Starts the program. When no graphical display is available, it prints the reason on stderr and
 * exits with 1. Otherwise it builds the Qt application, installs the program-wide services, style,
 * icon and help, registers each section's windows, starts the main window and runs the event loop
 * until the program ends.
 */
#include "app/wiring.h"
#include "shell/ui/artwork.h"
#include "shell/ui/helpwindow.h"
#include "shell/ui/mainwindow.h"

#include "platform/display.h"
#include "platform/services.h"
#include "platform/textfile.h"
#include "platform/ui/programstyle.h"
#include "platform/ui/widgetservices.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Read only to tell the user why the program cannot start; they configure nothing.
    if (platform::displayMissing(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        std::fputs("Tarvix Plenar! needs a graphical display: start it in an X or Wayland session, or start Xvfb "
                   "and set DISPLAY to its display (for example Xvfb :1 & export DISPLAY=:1).\n",
            stderr);
        return 1;
    }
    platform::ignoreFileSizeSignal();
    // Made only after the display check, so without a display the program stops before Qt starts.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    platform::installWidgetServices();
    platform::installProgramStyle();
    QApplication::setWindowIcon(shell::programIcon());
    platform::services().help = std::make_unique<shell::ProgramHelp>();

    // Runs before the main window is made, so the registry is filled by the time that window opens
    // any.
    registerSections();
    shell::MDIVaravoreziv window;
    window.start();
    return QApplication::exec();
}
