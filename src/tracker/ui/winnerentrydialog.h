#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"

namespace platform {
class LineEntry;
class PushButton;
}

namespace tracker {

// The winner Add/Remove dialog of one family (frmPick3StatEntry ... frmPick6StatEntry): checks a typed winner
// and adds it as the newest entry, or removes the newest or the oldest entry, redrawing the tracker's list.
class WinnerEntryDialog final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WinnerEntryDialog)
public:
    WinnerEntryDialog(core::Family family, QWidget* parent = nullptr);

    // Runs the family's dialog over the main window, named for the current matrix where the family has
    // several, and returns once it has closed.
    static void run(core::Family family);

public slots:
    void cmdStatEntryOK_Click();
    void cmdStatEntryUndo_Click();
    void cmdUndoFirst_Click();
    void cmdStatEntryCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Has the tracker window draw the list, storing the new winner first when one is given.
    void redrawList(const std::string* newEntry);

    core::Family m_family;
    platform::LineEntry* m_entry;
};

}
