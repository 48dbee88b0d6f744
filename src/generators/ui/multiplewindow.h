#pragma once

#include "platform/ui/childwindow.h"

#include <QString>

namespace platform {
class RichTextBox;
}

namespace generators {

struct MultipleWindowLayout;

// The results window of a game's multiple selections (frmPick3Multiple ... frmKenoMultiple): one text box that
// the generator or the wheeler fills. It places itself as it opens, copies its text on a right click, and
// on closing returns its generator window to single selections.
class MultipleSelectionWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultipleSelectionWindow)
public:
    // name: one of the six window names; null when it is none of them.
    static MultipleSelectionWindow* create(const QString& name);
    static QStringList windowNames();

    platform::RichTextBox* textBox() const { return m_box; }
    void setText(const QString& text);
    QString text() const;

protected:
    void loaded() override;
    void unload() override;

private:
    explicit MultipleSelectionWindow(const MultipleWindowLayout& layout);
    bool wheelerComputePressed() const;
    void rtxtMultiple_MouseDown();

    const MultipleWindowLayout& m_layout;
    platform::RichTextBox* m_box;
};

}
