#include "shell/ui/sections.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/windowregistry.h"

#include "platform/services.h"
#include "platform/ui/childwindow.h"

#include <QPointer>

#include <algorithm>

namespace shell {

namespace {

    void showSection(Section section)
    {
        if (!CloseAllWindows())
            return;
        enterSection(section, appState().GameChoice);
        setMainCaption(QString::fromLatin1(sectionCaption(section)));
    }

}

void enterSection(Section section, int code)
{
    if (section == Section::Generator && code == Game::Custom) {
        // The buttons follow once the set-up has closed.
        openDialog(QString::fromLatin1(kCustomSetUp));
        setMainToolbar(toolbarAfter(section, code));
    } else if (const char* name = sectionWindow(section, code)) {
        showWindow(QString::fromLatin1(name));
        setMainToolbar(toolbarAfter(section, code));
    }
}

void ShowGeneratorSection() { showSection(Section::Generator); }

void ShowTrackerSection() { showSection(Section::Tracker); }

void ShowWheelerSection() { showSection(Section::Wheeler); }

void ShowOdds()
{
    if (const char* name = oddsWindow(appState().GameChoice))
        showWindow(QString::fromLatin1(name));
}

void ShowGameMenu()
{
    if (!CloseAllWindows())
        return;
    showWindow(QStringLiteral("frmOpeningChoices"));
    setMainToolbar(kToolbarOff);
    setMainCaption(platform::kProgramTitle);
}

bool CloseAllWindows()
{
    std::vector<QPointer<platform::ChildWindow>> open;
    for (platform::ChildWindow* window : platform::ChildWindow::openWindows())
        open.emplace_back(window);
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        // One closing may already have closed another.
        const auto still = platform::ChildWindow::openWindows();
        if (*it && std::find(still.begin(), still.end(), it->data()) != still.end() && !(*it)->closeWindow())
            return false;
    }
    return true;
}

void setMainCaption(const QString& caption)
{
    if (MDIVaravoreziv* main = MDIVaravoreziv::instance())
        main->setWindowTitle(caption);
}

void setMainToolbar(const ToolbarState& state)
{
    if (MDIVaravoreziv* main = MDIVaravoreziv::instance())
        main->setToolbarButtons(state);
}

}
