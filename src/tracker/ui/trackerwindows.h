#pragma once

// Makes the Statistic-Tracker's windows known to the window registry by their names.
void registerTrackerWindows();
