#pragma once

namespace tracker {

// Makes the Statistic-Tracker's windows known to the window registry by their names.
void registerWindows();

}
