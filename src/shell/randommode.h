#pragma once

#include <functional>

// Which seed the computer picks use: the clock ("&Random Numbers", every run starts here) or the user's lucky
// number ("&Lucky Number"). The Configure menu's check marks show it; readers ask at the moment they draw.
namespace shell {

bool luckyNumberMode();
// Checks one of the two menu items and clears the other.
void setLuckyNumberMode(bool on);
// The main window follows the mode with its check marks.
void onRandomModeChanged(std::function<void(bool lucky)> listener);

}
