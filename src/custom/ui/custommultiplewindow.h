#pragma once

#include "platform/ui/childwindow.h"

#include <QString>

namespace platform {
class RichTextBox;
}

namespace custom {

// frmCustomMultiple: the results window of the Custom game, written by the Custom generator ("Random
// Selections") and by the Custom wheeler ("Wheeled Selections"). Each writer sets its caption, its width for
// the numbers it writes and its whole text; a right click copies the text. The generator listens for its
// closing to return to single selections.
class CustomMultipleWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomMultipleWindow)
public:
    CustomMultipleWindow();

    platform::RichTextBox* textBox() const { return m_box; }
    // Widths of the window and of its text box, in twips; the height never changes.
    void setWidths(double window, double box);
    void setText(const QString& text);
    QString text() const;

protected:
    void loaded() override;
    void unload() override;

private:
    void rtxtCustomMultiple_MouseDown();

    platform::RichTextBox* m_box;
};

}
