#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Option3D;
class PushButton;
class RichTextBox;
}

namespace tracker {

// The statistics window of one family (frmPick3PrintStats ... frmPick6PrintStats): the report over the entry
// list in the order chosen under "Sort By", and, when opened from a wheeler, "Remove Oldest" and "Remove
// Newest", which drop entries from the list in memory only.
class StatsWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatsWindow)
public:
    explicit StatsWindow(core::Family family);

    // The selected "Sort By" option, counted from 0 in the order the options are listed.
    int sortOption() const;
    // Replaces the report with the game's report in the selected order; any colouring goes with it.
    void showReport(const core::GameRow& game, const core::EntryList& entries);
    void showRemoveControls();
    // The report box, which the Find/Highlight panel searches and colours.
    platform::RichTextBox* reportBox() const { return m_report; }

signals:
    // The report should be built anew from the list: a sort option was chosen, or an entry removed.
    void reportWanted();

public slots:
    void optSort_Click(bool selected);
    void cmdUndoFirst_Click();
    void cmdStatEntryUndo_Click();
    void rtxtPS_MouseDown();

protected:
    void loaded() override;
    void unload() override;

private:
    void Form_Load();
    void Form_Unload();
    // Disables both Remove buttons once fewer than two entries are left.
    void limitRemoveButtons(const core::EntryList& list);
    QString formatEntry(const std::string& entry) const;
    std::array<QWidget*, 4> removeControls() const;

    core::Family m_family;
    platform::RichTextBox* m_report;
    std::vector<platform::Option3D*> m_options;
    platform::PushButton* m_removeOldest;
    platform::PushButton* m_removeNewest;
    platform::RichTextBox* m_oldest;
    platform::RichTextBox* m_newest;
};

}
