#pragma once

#include "shell/sectiontable.h"

#include <QString>

// Moving between the sections of the current game. Every procedure reads GameChoice and acts on the main
// window, its toolbar and the section windows, which it opens by name.
namespace shell {

void ShowGeneratorSection();
void ShowTrackerSection();
void ShowWheelerSection();
// The odds window of the game beside whatever is open; nothing closes and the toolbar stays as it is.
void ShowOdds();
void ShowGameMenu();

// Opens the section's window of a game (for the Custom generator its set-up, which opens the generator itself),
// then sets the toolbar. A game without that section opens nothing and leaves the toolbar as it is.
void enterSection(Section section, int code);

// Closes every window inside the main window, the most recently opened first. Only the windows open when it
// starts are closed, even if closing one opens another. Stops at a window that stays open (a tracker whose
// changes could not be saved) and returns false; the caller then goes no further either.
bool CloseAllWindows();

// The main window's title and toolbar, where there is a main window.
void setMainCaption(const QString& caption);
void setMainToolbar(const ToolbarState& state);

}
