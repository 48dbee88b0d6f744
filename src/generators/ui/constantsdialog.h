#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"

#include <vector>

namespace platform {
class MaskedEdit;
class PushButton;
}

namespace generators {

// The modal constants dialog of a generator game (frmPick3Constant ... frmKenoConstant). exec() ends Accepted
// once OK has stored constants, Rejected once "Off/Cancel" has cleared them; nothing else closes it.
class ConstantsDialog final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConstantsDialog)
public:
    ConstantsDialog(const core::GameRow& game, QWidget* parent = nullptr);

    void done(int result) override;
    // Escape and the window manager's close do nothing: the dialog ends only through its two buttons.
    void reject() override { }

private:
    void cmdConstantOK_Click();
    void cmdConstantCancel_Click();

    const core::GameRow& m_game;
    std::vector<platform::MaskedEdit*> m_boxes;
};

}
