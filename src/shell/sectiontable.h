#pragma once

// Which window each section opens for a game, and which toolbar buttons are left to press once it is open.
namespace shell {

enum class Section { Generator, Tracker, Wheeler };

// The five section buttons of the toolbar: 4 "Generator", 5 "Tracker", 6 "Wheeler", 7 "Odds", 9 "Games".
struct ToolbarState {
    bool generator = false;
    bool tracker = false;
    bool wheeler = false;
    bool odds = false;
    bool games = false;
    bool operator==(const ToolbarState&) const = default;
};

// Every button off: no game chosen yet, or the games menu is showing.
inline constexpr ToolbarState kToolbarOff {};

// The section's window for a game code, or null where the section has none (no tracker for Keno and Custom,
// and Custom's generator is reached through its set-up, windows::CustomSetUp).
const char* sectionWindow(Section section, int code);
// The odds window of a game code, or null (Custom has none).
const char* oddsWindow(int code);
// The buttons after a section has opened for a game: its own button off, "Tracker" off for Keno and Custom,
// "Odds" off for Custom.
ToolbarState toolbarAfter(Section section, int code);
// The main window's title in a section.
const char* sectionCaption(Section section);

}
