#include "tracker/ui/statsdriver.h"

#include "core/families.h"
#include "tracker/entrylist.h"
#include "tracker/trackerfile.h"
#include "tracker/ui/statswindow.h"
#include "tracker/ui/trackerwindow.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "shell/ui/windowregistry.h"

namespace tracker {

namespace {

    QString nameOf(const char* text) { return QString::fromLatin1(text); }

    enum class Caller {
        Tracker, // the compile button, a sort option, a Remove button
        Wheeler, // the game's wheeler "Statistics" button, while its click is being handled
    };

    // Wheeler while the user's click on the family's wheeler "Statistics" button is being handled.
    Caller callerKind(Family family)
    {
        const TrackerFamily& names = *trackerFamily(family);
        platform::ChildWindow* wheeler = shell::findWindow(nameOf(names.wheelerWindow));
        const auto* button
            = wheeler ? wheeler->findChild<platform::PushButton*>(nameOf(names.wheelerStatsButton)) : nullptr;
        return button && button->isPressed() ? Caller::Wheeler : Caller::Tracker;
    }

    // Empties the list and loads the file anew. An open tracker window draws the list and records its saved
    // text as every load does; a closed one is not brought up, since its next opening loads the file itself.
    void reloadEntries(Family family, const GameRow& row)
    {
        entryList(row) = EntryList {};
        if (auto* tracker = shell::findWindowAs<TrackerWindow>(nameOf(trackerFamily(family)->trackerWindow)))
            tracker->LoadFile();
        else
            readTrackerFile(row.file, *entryList(row));
    }

}

bool statsWindowOpen(Family family) { return shell::findWindow(nameOf(trackerFamily(family)->statsWindow)) != nullptr; }

void compileStats(Family family)
{
    const GameRow* row = currentRow(family);
    if (!row)
        return;
    const Caller caller = callerKind(family);
    if (caller == Caller::Wheeler)
        reloadEntries(family, *row);

    const EntryList& list = *currentList(family);
    if (countEntries(list) == 0) {
        platform::msgBox(caller == Caller::Wheeler
                ? QStringLiteral("You must have at least 1 past winning combination entered in order to get the stat "
                                 "info. Go to the Statistic-Tracker to do so.")
                : QStringLiteral("You have to enter at least 1 combination in order to get the stat info. Click on "
                                 "\"Add/Remove\" to do so."),
            platform::MsgStyle::Exclamation, QStringLiteral("Whoops"));
        return;
    }

    // Loading opens the window only while it is closed; an open one is handed back as it is.
    auto* window = shell::loadWindowAs<StatsWindow>(nameOf(trackerFamily(family)->statsWindow));
    if (!window)
        return;
    window->showReport(*row, list);
    window->showChild();
}

void showRemoveControls(Family family)
{
    if (auto* window = shell::findWindowAs<StatsWindow>(nameOf(trackerFamily(family)->statsWindow)))
        window->showRemoveControls();
}

}
