#include "trackerwindows.h"

#include "families.h"
#include "trackerwindow.h"

#include "shell/windowregistry.h"

void registerTrackerWindows()
{
    for (const tracker::TrackerFamily& family : tracker::trackerFamilies()) {
        const Family f = family.family;
        shell::registerWindow(QString::fromLatin1(family.trackerWindow), [f] { return new TrackerWindow(f); });
    }
}
