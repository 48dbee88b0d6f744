#pragma once

class QWidget;

namespace platform {

// Asks the window manager for a title bar without any button on `window`, a window of its own whose native
// window exists already. Qt leaves out the buttons' decorations but still offers every function, and a window
// manager draws a button for each function offered; here only moving is. A window manager that keeps its
// buttons whatever the hints say (openbox does) still draws them. On a platform without the hints it does
// nothing.
void refuseWindowButtons(QWidget* window);

}
