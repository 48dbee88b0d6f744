#pragma once

#include "custom/constantchecks.h"
#include "platform/ui/childwindow.h"

#include <vector>

namespace platform {
class MaskedEdit;
}

namespace custom {

// What the three Custom constants dialogs share: their buttons, their checks and their one way out each.
// exec() ends Accepted once OK has stored constants that passed, Rejected once "Off/Cancel" has emptied the
// class; nothing else closes it.
class CustomConstantsDialog : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomConstantsDialog)
public:
    void done(int result) override;
    // Escape and the window manager's close do nothing: the dialog ends only through its two buttons.
    void reject() override { }

protected:
    CustomConstantsDialog(const QString& name, ConstantClass kind, QWidget* parent);

    // A masked box filled from the stored constants, in box order; Enter in it acts as "OK" when `enterIsOK`.
    platform::MaskedEdit* addBox(const char* name, const char* mask, double left, double top, double width,
        double height, bool enterIsOK = true);
    void addPanel(const char* name, const char* caption, double left, double top, double width, double height);
    // The two buttons on one row, both 1215 x 435 twips; created last so they follow the boxes in the tab order.
    void addButtons(const char* okName, const char* cancelName, double cancelLeft);
    // Sized, placed, and with the focus in the first box.
    void finish(double width, double height);

    void cmdConstantOK_Click();
    void cmdConstantCancel_Click();

private:
    ConstantClass m_kind;
    std::vector<std::string> m_stored;
    std::vector<platform::MaskedEdit*> m_boxes;
};

}
