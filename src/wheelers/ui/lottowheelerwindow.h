#pragma once

#include "wheelers/lottowheel.h"
#include "wheelers/ui/wheelerwindow.h"

#include <string>
#include <vector>

namespace platform {
class Check3D;
class MaskedEdit;
class PushButton;
}

namespace wheelers {

// The Pick 5, Pick 6 and PowerBall wheelers (frmPick5Wheel, frmPick6Wheel, frmPowerWheel): a pool of two-digit
// numbers wheeled into forty selections of the matrix that GameChoice names, up to two (Pick 6: three) of the
// numbers checked as constants; PowerBall keeps its three balls in a group of their own, with one constant ball.
class LottoWheelerWindow final : public WheelerWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LottoWheelerWindow)
public:
    // family: Pick5, Pick6 or PowerBall.
    explicit LottoWheelerWindow(core::Family family);

    // The Compute handler, as a click on the button and Enter in a box both run it.
    void cmdWheelCompute_Click(generators::Invocation how);
    void cmdWheelClear_Click();

protected:
    void loaded() override;
    void unload() override;
    Checked check() override;
    QWidget* boxOf(const CheckFailure& failure) override;

private:
    platform::MaskedEdit* addBox(const QString& name, double left, double top);
    platform::Check3D* addConstant(const QString& name, const QString& hint, double left, double top);
    void addBallGroup();
    LottoWheelInput input() const;
    static std::vector<std::string> textsOf(const std::vector<platform::MaskedEdit*>& boxes);
    static void setTexts(const std::vector<platform::MaskedEdit*>& boxes, const std::vector<std::string>& texts);

    std::vector<platform::MaskedEdit*> m_boxes;
    std::vector<platform::Check3D*> m_constants;
    std::vector<platform::MaskedEdit*> m_balls; // PowerBall only
    std::vector<platform::Check3D*> m_ballConstants;
    platform::PushButton* m_compute = nullptr;
    platform::PushButton* m_stats = nullptr;
    platform::PushButton* m_clear = nullptr;
};

}
