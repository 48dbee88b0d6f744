#pragma once

#include <QSize>

class QWidget;

namespace platform {
class ChildWindow;
}

// Placing the tracker's windows against the main window, from outer sizes as the windows have always done.
namespace tracker {

// The outer size of the main window (the window that holds the child windows), in twips.
QSize mainWindowTwips();
// Outer size of a child window, frame and title bar included, in twips.
QSize outerTwips(const platform::ChildWindow* window);
// Centres a child window on the main window: (main − own) / 2 in each direction.
void centreOnMainWindow(platform::ChildWindow* window);
// Centres a top-level dialog on the main window.
void centreDialogOnMainWindow(QWidget* dialog);

}
