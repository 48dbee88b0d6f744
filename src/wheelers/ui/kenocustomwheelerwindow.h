#pragma once

#include "wheelers/kenocustomwheel.h"
#include "wheelers/ui/wheelerwindow.h"

#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QScrollBar;

namespace platform {
class Check3D;
class MaskedEdit;
class Panel3D;
class PushButton;
}

namespace wheelers {

// The Keno and Custom wheelers (frmKenoWheel, frmCustomWheel): thirty number boxes of which the pool size bar
// shows 12 (Custom 15) to 30, in steps of 3, wheeled into forty selections of a third as many numbers, up to half
// of them constants. The Custom wheeler can add an extra number to each selection, from three boxes of its own,
// and writes the Custom game's results window instead of a generator's.
//
// Their scan yields to the event loop before every comparison, so the program keeps painting while it runs; the
// user's input meanwhile, to this window or any other, is dropped, and neither this window nor the results window
// can close until the lines are written.
class KenoCustomWheelerWindow final : public WheelerWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KenoCustomWheelerWindow)
public:
    // family: Keno or Custom.
    explicit KenoCustomWheelerWindow(core::Family family);
    ~KenoCustomWheelerWindow() override;

    // The Compute handler: a click on the button, or (Keno only) Enter in a number box.
    void cmdWheelCompute_Click(generators::Invocation how);
    void cmdWheelClear_Click();
    // The pool size bar moved, by the user or by the window's opening.
    void hsbPoolSize_Change(int poolSize);
    // A constants box changed: the constants limit, then the focus to "Compute".
    void chkWheel_Click();
    void chkCustomExtraWheel_Click();
    void chkExtraNumber_Click(bool on);

    // The spots or picks panel as it reads, and its number.
    QString countText() const;
    int spots() const;

protected:
    void loaded() override;
    void unload() override;
    bool queryUnload() override;
    Checked check() override;
    QWidget* boxOf(const CheckFailure& failure) override;
    Results showResults(generators::Invocation how) override;

private:
    bool isCustom() const;
    platform::MaskedEdit* addBox(const QString& name, double left, double top);
    platform::Check3D* addConstant(const QString& name, double left, double top);
    void addExtraGroup();
    void addPoolSizeFrame(double left, double top, double width);
    void setExtraGroupVisible(bool visible);
    void followSpots();
    void restore();
    KenoCustomWheelInput input() const;

    std::vector<platform::MaskedEdit*> m_boxes; // boxes 1 to 30 at 0 to 29
    std::vector<platform::Check3D*> m_constants;
    std::vector<platform::MaskedEdit*> m_extras; // Custom only
    std::vector<platform::Check3D*> m_extraConstants;
    QFrame* m_extraShape = nullptr;
    QLabel* m_extraLabel = nullptr;
    platform::Check3D* m_extraNumber = nullptr;
    platform::Panel3D* m_count = nullptr;
    QScrollBar* m_poolSize = nullptr;
    platform::PushButton* m_compute = nullptr;
    platform::PushButton* m_clear = nullptr;
    // Drops the user's input everywhere while a Compute runs.
    std::unique_ptr<QObject> m_hold;
};

}
