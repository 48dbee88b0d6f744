/*
 * Fills the window registry by calling the registration function of the generators, tracker,
 * custom, wheelers and odds sections in turn.
 */
#include "app/wiring.h"

#include "custom/ui/registration.h"
#include "generators/ui/registration.h"
#include "odds/ui/registration.h"
#include "tracker/ui/registration.h"
#include "wheelers/ui/registration.h"

void registerSections()
{
    generators::registerWindows();
    tracker::registerWindows();
    custom::registerWindows();
    wheelers::registerWindows();
    odds::registerWindows();
}
