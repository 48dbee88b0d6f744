#pragma once

#include "core/appstate.h"
#include "platform/ui/childwindow.h"

#include <QString>

#include <array>

namespace platform {
class Frame3D;
class Panel3D;
class PushButton;
}

namespace generators {
class SelectionModeSwitch;
}

namespace custom {

// frmCustom, the Custom game's generator window. The set-up prepares it for its settings and shows it; its main
// button draws one selection into the number panels, or, with "Multiple Selections" ticked, a whole list into
// frmCustomMultiple. "Constants" opens the constants dialog of the upper limit's class, "Reset" the set-up.
class CustomGeneratorWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomGeneratorWindow)
public:
    static constexpr int kPositions = 10;

    CustomGeneratorWindow();

    // What the set-up's OK writes here: the extra-number frame, the number panels of 1 to the picks shown empty
    // with their order labels, the information lines, and the constants notice.
    void showExtraFrame(bool shown);
    void prepare(const core::CustomSettings& settings);
    void showConstantsNotice(bool shown);

protected:
    void loaded() override;
    void unload() override;

private:
    void cmdCustomConstants_Click();
    void cmdCustomReconfigure_Click();
    void drawSingle();
    void listMultiple();

    platform::PushButton* m_numbers;
    platform::PushButton* m_constants;
    platform::PushButton* m_reset;
    std::array<platform::Panel3D*, kPositions> m_display {};
    std::array<platform::Panel3D*, kPositions> m_order {};
    platform::Frame3D* m_extraFrame = nullptr;
    platform::Panel3D* m_extra = nullptr;
    platform::Panel3D* m_constantsOn = nullptr;
    platform::Panel3D* m_based = nullptr;
    generators::SelectionModeSwitch* m_mode = nullptr;
    platform::Panel3D* m_range = nullptr;
    platform::Panel3D* m_picks = nullptr;
    platform::Panel3D* m_repeat = nullptr;
    platform::Panel3D* m_extraStatus = nullptr;
    platform::Panel3D* m_orderStatus = nullptr;
};

}
