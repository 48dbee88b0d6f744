/*
 * Gives the welcome, games menu and please-wait windows a factory under their names; each factory
 * builds a new window every time it runs.
 */
#include "shell/ui/registration.h"

#include "core/families.h"

#include "shell/ui/gamesmenu.h"
#include "shell/ui/pleasewaitwindow.h"
#include "shell/ui/welcomewindow.h"
#include "shell/ui/windowregistry.h"

namespace shell {

void registerWindows()
{
    registerWindow(QString::fromLatin1(core::windows::Welcome), [] { return new WelcomeWindow; });
    registerWindow(QString::fromLatin1(core::windows::OpeningChoices), [] { return new GamesMenu; });
    registerWindow(QString::fromLatin1(core::windows::Calculate), [] { return new PleaseWaitWindow; });
}

}
