#pragma once

#include "platform/ui/childwindow.h"

#include <QString>

namespace platform {
class RichTextBox;
}

namespace generators {

struct MultipleWindowLayout;

// How the command that fills a results window was given: a click on its button, or Enter in a box of its window.
enum class Invocation { Click, Enter };

// Makes `box` the text box of a selections window: scrolled up and down only, focused by a click alone; the
// window and the box get the selections window's help and status lines.
void prepareSelectionsBox(platform::ChildWindow* window, platform::RichTextBox* box);
// A right click on a selections window's box: its whole text goes to the clipboard, and the user is told.
void copySelections(const platform::RichTextBox* box);

// The results window of a game's multiple selections (frmPick3Multiple ... frmKenoMultiple): one text box that
// the generator or the wheeler fills. It places itself at the left as it opens and copies its text on a right
// click; its generator listens for its closing to return to single selections.
class MultipleSelectionWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultipleSelectionWindow)
public:
    // name: one of the six window names; null when it is none of them.
    static MultipleSelectionWindow* create(const QString& name);
    static QStringList windowNames();

    platform::RichTextBox* textBox() const { return m_box; }
    // A wheeler's results: those the user clicked for sit at the right, clear of the wheeler (Keno's excepted);
    // the others stay at the left.
    void placeForWheeler(Invocation how);
    void setText(const QString& text);
    QString text() const;

protected:
    void loaded() override;
    void unload() override;

private:
    explicit MultipleSelectionWindow(const MultipleWindowLayout& layout);
    void place(bool right);
    void rtxtMultiple_MouseDown();

    const MultipleWindowLayout& m_layout;
    platform::RichTextBox* m_box;
};

}
