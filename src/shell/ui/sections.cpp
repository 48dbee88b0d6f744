/*
 * Carries out moves between sections. A process-wide host pointer stands for the main window, and
 * the caption and toolbar calls do nothing while it is null. Changing section first closes every
 * child window, stops if one refuses, then opens the section's window by name and sets the caption
 * and toolbar through the host.
 */
#include "shell/ui/sections.h"

#include "core/families.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/ui/windowregistry.h"

#include "platform/services.h"
#include "platform/ui/childwindow.h"

#include <QPointer>

#include <algorithm>

using core::appState;

namespace shell {

namespace {

    SectionHost*& host()
    {
        // A function-local static, set by setSectionHost and read by every caption and toolbar
        // call.
        static SectionHost* h = nullptr;
        return h;
    }

    bool showSection(Section section)
    {
        // A refused close stops here, before the section, caption or toolbar change.
        if (!CloseAllWindows())
            return false;
        enterSection(section, appState().GameChoice);
        setMainCaption(QString::fromLatin1(sectionCaption(section)));
        return true;
    }

}

void enterSection(Section section, int code)
{
    if (section == Section::Generator && code == core::Game::Custom) {
        // The buttons follow once the set-up has closed.
        openDialog(QString::fromLatin1(core::windows::CustomSetUp));
        setMainToolbar(toolbarAfter(section, code));
    } else if (const char* name = sectionWindow(section, code)) {
        showWindow(QString::fromLatin1(name));
        setMainToolbar(toolbarAfter(section, code));
    }
}

bool ShowGeneratorSection() { return showSection(Section::Generator); }

bool ShowTrackerSection() { return showSection(Section::Tracker); }

bool ShowWheelerSection() { return showSection(Section::Wheeler); }

void ShowOdds()
{
    if (const char* name = oddsWindow(appState().GameChoice))
        showWindow(QString::fromLatin1(name));
}

bool ShowGameMenu()
{
    if (!CloseAllWindows())
        return false;
    showWindow(QString::fromLatin1(core::windows::OpeningChoices));
    // The games menu turns every toolbar button off and puts back the program title.
    setMainToolbar(kToolbarOff);
    setMainCaption(platform::kProgramTitle);
    return true;
}

bool CloseAllWindows()
{
    // Guarded pointers from a snapshot: a window deleted while another closes reads as null, and a
    // window opened meanwhile is not in the list.
    std::vector<QPointer<platform::ChildWindow>> open;
    for (platform::ChildWindow* window : platform::ChildWindow::openWindows())
        open.emplace_back(window);
    // Walking the snapshot backwards closes the most recently opened window first.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        // One closing may already have closed another.
        const auto still = platform::ChildWindow::openWindows();
        // A window that is gone or no longer open is skipped; only a window whose closeWindow
        // returns false stops the loop.
        if (*it && std::find(still.begin(), still.end(), it->data()) != still.end() && !(*it)->closeWindow())
            return false;
    }
    return true;
}

void setSectionHost(SectionHost* h) { host() = h; }

SectionHost* sectionHost() { return host(); }

void setMainCaption(const QString& caption)
{
    if (SectionHost* h = host())
        h->setSectionCaption(caption);
}

void setMainToolbar(const ToolbarState& state)
{
    if (SectionHost* h = host())
        h->setToolbarButtons(state);
}

}
