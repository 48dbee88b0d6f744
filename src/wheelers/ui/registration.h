#pragma once

namespace wheelers {

// Makes the windows of this section known to the window registry by their names.
void registerWindows();

}
