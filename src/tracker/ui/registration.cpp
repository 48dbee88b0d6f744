/*
 * Registers, for each family, factories for its tracker window, statistics window, entry dialog
 * and Find/Highlight panel under the names in the family table. Each factory captures its family
 * by value, so the windows it makes belong to that family.
 */
#include "tracker/ui/registration.h"

#include "tracker/trackerfamilies.h"
#include "tracker/ui/findpanel.h"
#include "tracker/ui/statsdriver.h"
#include "tracker/ui/statswindow.h"
#include "tracker/ui/trackerwindow.h"
#include "tracker/ui/winnerentrydialog.h"

#include "shell/ui/windowregistry.h"

using core::Family;

namespace tracker {

void registerWindows()
{
    for (const TrackerFamily& family : trackerFamilies()) {
        const Family f = family.family;
        shell::registerWindow(QString::fromLatin1(family.tracker), [f] { return new TrackerWindow(f); });
        // The report request is connected here rather than inside the window, so the window
        // rebuilds through compileStats, which uses the family's current list without reloading
        // its file.
        shell::registerWindow(QString::fromLatin1(family.statsWindow), [f] {
            auto* window = new StatsWindow(f);
            // Its sort options and Remove buttons ask for the report again, as the tracker's button does.
            QObject::connect(
                window, &StatsWindow::reportWanted, window, [f] { compileStats(f, StatsCaller::Tracker); });
            return window;
        });
        // A dialog is registered with a function that runs it, rather than one that returns a
        // window.
        shell::registerDialog(QString::fromLatin1(family.entryDialog), [f] { WinnerEntryDialog::run(f); });
        shell::registerWindow(QString::fromLatin1(family.findPanel), [f] { return new FindPanel(f); });
    }
}

}
