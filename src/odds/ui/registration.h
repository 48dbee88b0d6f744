#pragma once

namespace odds {

// Makes the odds windows known to the window registry by their names.
void registerWindows();

}
