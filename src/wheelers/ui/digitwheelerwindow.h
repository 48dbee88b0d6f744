#pragma once

#include "wheelers/ui/wheelerwindow.h"

#include <vector>

namespace platform {
class Check3D;
class MaskedEdit;
class PushButton;
}

namespace wheelers {

// The Pick 3 and Pick 4 wheelers (frmPick3Wheel, frmPick4Wheel): six one-digit boxes wheeled into twenty
// selections, a constant tied to each of the first three (four) positions, and "No Similar Numbers", which also
// keeps out a selection that rearranges an earlier one's digits.
class DigitWheelerWindow final : public WheelerWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DigitWheelerWindow)
public:
    // family: Pick3 or Pick4.
    explicit DigitWheelerWindow(core::Family family);

    // The Compute handler, as a click on the button and Enter in a box both run it.
    void cmdWheelCompute_Click(generators::Invocation how);
    void cmdWheelClear_Click();

protected:
    void loaded() override;
    void unload() override;
    Checked check() override;
    QWidget* boxOf(const CheckFailure& failure) override;

private:
    void chkWheel_Click();
    std::array<std::string, 6> boxTexts() const;

    std::vector<platform::MaskedEdit*> m_boxes;
    std::vector<platform::Check3D*> m_constants;
    platform::Check3D* m_match;
    platform::PushButton* m_compute;
    platform::PushButton* m_stats;
    platform::PushButton* m_clear;
};

}
