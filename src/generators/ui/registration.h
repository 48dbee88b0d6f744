#pragma once

namespace generators {

// Makes the lucky-number window, the generator windows and their multiple-selection windows known to the
// window registry by their names.
void registerWindows();

}
