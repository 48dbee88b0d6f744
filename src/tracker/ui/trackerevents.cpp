/*
 * Returns one shared, lazily built TrackerEvents that every tracker window connects to.
 */
#include "tracker/ui/trackerevents.h"

namespace tracker {

TrackerEvents& TrackerEvents::instance()
{
    static TrackerEvents events;
    return events;
}

}
