#pragma once

#include <functional>
#include <vector>

// How the program ends: the farewell window shrinks itself away and then ends the run at once.
namespace shell {

// The sizes the farewell window takes on its way out: from, from - step, ... down to the last that is not below 0.
std::vector<int> shrinkingSizes(int from, int step);

// Ends the run. Tests put their own end in place so that they live on.
void endProgram();
void setProgramEnd(std::function<void()> end);

}
