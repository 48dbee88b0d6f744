/*
 * Registers three windows for each tracker family (its tracker window, statistics window and
 * Find/Highlight panel), each under that family's name, and each factory makes a window for the
 * family it captured.
 */
#include "trackerwindows.h"

#include "families.h"
#include "findpanel.h"
#include "statswindow.h"
#include "trackerwindow.h"

#include "shell/windowregistry.h"

void registerTrackerWindows()
{
    for (const tracker::TrackerFamily& family : tracker::trackerFamilies()) {
        const Family f = family.family;
        shell::registerWindow(QString::fromLatin1(family.trackerWindow), [f] { return new TrackerWindow(f); });
        shell::registerWindow(QString::fromLatin1(family.statsWindow), [f] { return new StatsWindow(f); });
        shell::registerWindow(QString::fromLatin1(family.findPanel), [f] { return new FindPanel(f); });
    }
}
