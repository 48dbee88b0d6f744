#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"
#include "tracker/trackerfile.h"

#include <string>

namespace platform {
class Panel3D;
class PushButton;
class RichTextBox;
}

namespace tracker {

struct TrackerLayout;

// The tracker window of one family (frmPick3Analyzer, frmPick4Stats, frmPowerStats, frmPick5Stats,
// frmPick6Stats): the past winners of its game, or of the Pick 5 or Pick 6 matrix in GameChoice, with the
// commands to add, remove, clear, restore and save them and to reach the statistics.
class TrackerWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerWindow)
public:
    explicit TrackerWindow(core::Family family);

    // Loads the file of the game or current matrix into its list, draws the list and records the saved text.
    void LoadFile();
    // Writes the list to its file; a failure is reported and leaves the old file as it was. A file that
    // could not be read at the last load, or held more winners than the list keeps, is never written over: some
    // of its winners were never shown. Nor is one that cannot be read or holds more winners now, nor one that
    // another copy of the program is saving; one changed otherwise since the Tracker read or wrote it is replaced
    // only on the user's Yes.
    bool SaveFile(bool closing = false);
    // Stores a newly typed winner when one is given, then draws the list text anew.
    void ListWinners(const std::string* newEntry = nullptr);

    std::string listText() const;
    // The list box, which the Find/Highlight panel searches and colours.
    platform::RichTextBox* listBox() const { return m_list; }
    // The compile button follows whether the family's statistics window is open.
    void refreshCompileButton();

public slots:
    void cmdNewEntry_Click();
    void cmdCompile_Click();
    void cmdHigh_Click();
    void cmdClearAll_Click();
    void cmdRestoreStats_Click();
    void cmdSave_Click();
    void rtxtStats_MouseDown();

protected:
    void loaded() override;
    bool queryUnload() override;
    void unload() override;

private:
    void Form_Load();
    void Form_Unload();
    void showFileDate();
    // After a load: the list drawn, the saved text and the file's bytes recorded, and a file that could not be read
    // whole said so.
    void showLoaded(const tracker::TrackerRead& read);

    core::Family m_family;
    const TrackerLayout& m_layout;
    platform::PushButton* m_newEntry;
    platform::PushButton* m_compile;
    platform::PushButton* m_high;
    platform::PushButton* m_clearAll;
    platform::PushButton* m_restore;
    platform::PushButton* m_save;
    platform::RichTextBox* m_list;
    platform::Panel3D* m_modified;
    tracker::LoadOutcome m_loadOutcome = tracker::LoadOutcome::Read; // of the last load
    tracker::FileDigest m_fileDigest = tracker::digestOf({}); // the file as last read or written
};

}
