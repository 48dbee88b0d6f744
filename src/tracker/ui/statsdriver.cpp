#include "tracker/ui/statsdriver.h"

#include "tracker/entrylist.h"
#include "tracker/filemessages.h"
#include "tracker/trackerfamilies.h"
#include "tracker/trackerfile.h"
#include "tracker/ui/statswindow.h"
#include "tracker/ui/trackerevents.h"

#include "platform/services.h"
#include "shell/ui/windowregistry.h"

using core::entryList;
using core::EntryList;
using core::Family;
using core::GameRow;

namespace tracker {

namespace {

    QString nameOf(const char* text) { return QString::fromLatin1(text); }

    // Empties the list and loads the file anew. An open tracker window draws the list, records its saved text and
    // tells what the load left out, as every load does; a closed one is not brought up, since its next opening
    // loads the file itself, and the driver tells instead, so that one box says it. False when the file is there
    // but could not be read: its winners are not in the list, and asking the user to type them in would mislead.
    bool reloadEntries(Family family, const GameRow& row)
    {
        EntryList& list = entryList(row).emplace();
        const tracker::TrackerRead read = readTrackerFile(row.file, list);
        const bool trackerTells = shell::findWindow(nameOf(trackerFamily(family)->tracker)) != nullptr;
        emit TrackerEvents::instance().entriesReloaded(family, read);
        if (const std::string notice = statisticsNotice(read, row.file); !trackerTells && !notice.empty())
            platform::msgBox(QString::fromStdString(notice), platform::MsgStyle::Exclamation);
        return read.outcome != LoadOutcome::Unreadable;
    }

}

bool statsWindowOpen(Family family) { return shell::findWindow(nameOf(trackerFamily(family)->statsWindow)) != nullptr; }

bool compileStats(Family family, StatsCaller caller)
{
    const GameRow* row = currentRow(family);
    if (!row)
        return false;
    if (caller == StatsCaller::Wheeler && !reloadEntries(family, *row))
        return false;

    const EntryList& list = *currentList(family);
    if (countEntries(list) == 0) {
        platform::msgBox(caller == StatsCaller::Wheeler
                ? QStringLiteral("You must have at least 1 past winning combination entered in order to get the stat "
                                 "info. Go to the Statistic-Tracker to do so.")
                : QStringLiteral("You have to enter at least 1 combination in order to get the stat info. Click on "
                                 "\"Add/Remove\" to do so."),
            platform::MsgStyle::Exclamation, QStringLiteral("Whoops"));
        return false;
    }

    // Loading opens the window only while it is closed; an open one is handed back as it is.
    auto* window = shell::loadWindowAs<StatsWindow>(nameOf(trackerFamily(family)->statsWindow));
    if (!window)
        return false;
    window->showReport(*row, list);
    window->showChild();
    return true;
}

void showRemoveControls(Family family)
{
    if (auto* window = shell::findWindowAs<StatsWindow>(nameOf(trackerFamily(family)->statsWindow)))
        window->showRemoveControls();
}

}
