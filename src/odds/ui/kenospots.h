#pragma once

#include <functional>
#include <optional>

// Where the Keno odds window takes its number of spots from.
namespace odds {

// The number the Keno wheeler's spots panel shows while the wheeler window is open; nothing while it is closed.
using WheelerSpots = std::function<std::optional<int>()>;

// The Keno wheeler tells the odds how to read its spots; an empty function forgets it.
void setKenoWheelerSpots(WheelerSpots source);

// The spots the Keno odds are shown for: the wheeler's while its window is open, else the Keno generator's bar,
// else the bar's first value. Reading opens no window. Always 1 to 10, the counts the odds are written for.
int kenoSpots();

}
