#include "app/wiring.h"
#include "shell/ui/artwork.h"
#include "shell/ui/helpwindow.h"
#include "shell/ui/mainwindow.h"

#include "platform/services.h"
#include "platform/textfile.h"
#include "platform/ui/programstyle.h"
#include "platform/ui/widgetservices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    platform::installWidgetServices();
    platform::installProgramStyle();
    QApplication::setWindowIcon(shell::programIcon());
    platform::services().help = std::make_unique<shell::ProgramHelp>();

    registerSections();
    shell::MDIVaravoreziv window;
    window.start();
    return QApplication::exec();
}
