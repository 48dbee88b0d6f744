#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"

#include <cstdint>

namespace platform {
class LineEntry;
class Option3D;
class RichTextBox;
}

namespace tracker {

// The Find/Highlight panel of one family (frmPick3High ... frmPowerHigh): colours what the user selected, or
// every whole-word occurrence of a typed text, in the tracker's list or the statistics report.
class FindPanel final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindPanel)
public:
    explicit FindPanel(core::Family family);

public slots:
    void cmdHighExit_Click();
    void cmdHighlight_Click();
    void cmdHighlightSearch_Click();
    void optHighlightStats_Click(bool selected);

protected:
    void loaded() override;
    void unload() override;

private:
    void Form_Load();
    // The list box of the tracker window and the report box of the statistics window, while they are open.
    platform::RichTextBox* trackerBox() const;
    platform::RichTextBox* statsBox() const;
    // Colours or plain-blackens the box's current selection with the chosen colour.
    void colourSelection(platform::RichTextBox* box) const;

    core::Family m_family;
    platform::LineEntry* m_search;
    platform::Option3D* m_tracker;
    platform::Option3D* m_stats;
    platform::Option3D* m_red;
    platform::Option3D* m_magenta;
    platform::Option3D* m_blue;
    platform::Option3D* m_white;
    platform::Option3D* m_black;
    // Where the last occurrence was found and where the next search step starts; both 0 between searches.
    std::int32_t FindPos = 0;
    std::int32_t FindStart = 0;
};

}
