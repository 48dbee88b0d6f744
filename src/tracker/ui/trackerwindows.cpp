/*
 * Registers three factories per tracker family (tracker window, statistics window and
 * Find/Highlight panel), each building its window for that family when the registry asks.
 */
#include "tracker/ui/trackerwindows.h"

#include "core/families.h"
#include "tracker/ui/findpanel.h"
#include "tracker/ui/statswindow.h"
#include "tracker/ui/trackerwindow.h"

#include "shell/ui/windowregistry.h"

void registerTrackerWindows()
{
    for (const tracker::TrackerFamily& family : tracker::trackerFamilies()) {
        const Family f = family.family;
        // f is captured by value, so each factory keeps its own family after the loop moves on.
        shell::registerWindow(QString::fromLatin1(family.trackerWindow), [f] { return new TrackerWindow(f); });
        shell::registerWindow(QString::fromLatin1(family.statsWindow), [f] { return new StatsWindow(f); });
        shell::registerWindow(QString::fromLatin1(family.findPanel), [f] { return new FindPanel(f); });
    }
}
