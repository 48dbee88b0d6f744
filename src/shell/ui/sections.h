#pragma once

#include "shell/sectiontable.h"

#include <QColor>
#include <QString>

// Moving between the sections of the current game. Every procedure reads GameChoice and acts on the main
// window, its toolbar and the section windows, which it opens by name.
namespace shell {

// Each returns false when a window refused to close (a tracker whose save failed), leaving the section as it was.
bool ShowGeneratorSection();
bool ShowTrackerSection();
bool ShowWheelerSection();
// The odds window of the game beside whatever is open; nothing closes and the toolbar stays as it is.
void ShowOdds();
bool ShowGameMenu();

// Opens the section's window of a game (for the Custom generator its set-up, which opens the generator itself),
// then sets the toolbar. A game without that section opens nothing and leaves the toolbar as it is.
void enterSection(Section section, int code);

// Closes every window inside the main window, the most recently opened first. Only the windows open when it
// starts are closed, even if closing one opens another. Stops at a window that stays open (a tracker whose
// changes could not be saved) and returns false; the caller then goes no further either.
bool CloseAllWindows();

// What the sections ask of the window that holds them. The main window registers itself; the section code
// never reaches for the main window's class.
class SectionHost {
public:
    virtual ~SectionHost() = default;
    virtual void setSectionCaption(const QString& caption) = 0;
    virtual void setToolbarButtons(const ToolbarState& state) = 0;
    virtual QColor backColor() const = 0;
    // The menu items that wait for the games menu; once enabled they stay so.
    virtual void enableGameMenuItems() = 0;
};
// Null: no window holds the sections (tests of single windows).
void setSectionHost(SectionHost* host);
SectionHost* sectionHost();

// The main window's title and toolbar, where there is a main window.
void setMainCaption(const QString& caption);
void setMainToolbar(const ToolbarState& state);

}
