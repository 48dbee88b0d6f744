#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"

#include <QString>

#include <vector>

namespace platform {
class Panel3D;
class PushButton;
}

namespace generators {

struct GeneratorLayout;
class SelectionModeSwitch;

// A game's number generator window (frmPick3, frmPick4, frmPick5, frmPick6, frmPower, frmKeno). The main button
// draws one selection into the display cells, or, with "Multiple Selections" ticked, a whole list into the
// game's multiple-selection window; the constants button opens the game's constants dialog. frmPick5 and
// frmPick6 serve whichever matrix GameChoice names.
class GeneratorWindow : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneratorWindow)
public:
    // name: one of the six window names; null when it is none of them.
    static GeneratorWindow* create(const QString& name);
    static QStringList windowNames();

    // The game or matrix the window serves now; null when GameChoice names none of its family.
    const core::GameRow* game() const;

protected:
    explicit GeneratorWindow(const GeneratorLayout& layout);

    void loaded() override;
    void unload() override;

    // How many numbers a selection has; Keno lets the user choose.
    virtual int spots() const;
    // The parent of the multiple-selection controls: the window, or Keno's frame.
    virtual QWidget* multipleControlsParent();
    // Runs once every control of the pattern is in place.
    virtual void built();
    void build();

    const GeneratorLayout& m_layout;
    std::vector<platform::Panel3D*> m_cells;

private:
    void setCaptionFromGame();
    void cmdConstants_Click();
    void drawSingle();
    void listMultiple();

    platform::PushButton* m_numbers = nullptr;
    platform::PushButton* m_constants = nullptr;
    platform::Panel3D* m_constantsOn = nullptr;
    platform::Panel3D* m_based = nullptr;
    SelectionModeSwitch* m_mode = nullptr;
};

}
