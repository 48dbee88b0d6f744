#include "app/wiring.h"

#include "generators/ui/registration.h"
#include "tracker/ui/trackerwindows.h"

void registerSections()
{
    registerGeneratorWindows();
    registerTrackerWindows();
}
