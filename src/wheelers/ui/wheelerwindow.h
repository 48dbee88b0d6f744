#pragma once

#include "core/gametable.h"
#include "generators/ui/multipleselectionwindow.h"
#include "platform/ui/childwindow.h"
#include "wheelers/checks.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Check3D;
class PushButton;
class RichTextBox;
}

namespace wheelers {

// The frame of every wheeler window: its Compute runs the window's checks, shows the results window captioned
// "Wheeled Selections" and the please-wait window, yields once so both are drawn, stores the pool, writes the
// header, draws the selections and appends their lines. A window of one game supplies the checks, the pool,
// the header and the draw; the frame does the rest the same way for all of them.
class WheelerWindow : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WheelerWindow)
public:
    core::Family family() const { return m_family; }

    // How Compute was given decides where the results window sits: a click on the button puts it at the right
    // edge, Enter in a number box at the left. Input aimed at this window waits until the run has ended.
    void compute(generators::Invocation how);
    bool computing() const { return m_computing; }

protected:
    WheelerWindow(core::Family family, const QString& name);

    // What one Compute needs once its checks have passed, taken from the boxes as they were checked: the draw
    // works on these copies alone, so nothing the window does meanwhile can change a run under way.
    struct ComputeRun {
        std::function<void()> storePool;
        std::function<std::string()> header;
        // Given what to run before every comparison of the scan (null: nothing); an empty text when the run
        // was stopped there.
        std::function<std::string(const std::function<bool()>& beforeComparison)> lines;
        bool yieldsInScan = false; // Keno and Custom let the event loop run before every comparison
        bool closeWaitAfterLines = false; // the "No Similar Numbers" variants
    };

    // The checks of the window; on success the run to compute.
    struct Checked {
        std::optional<CheckFailure> failure;
        ComputeRun run;
    };
    virtual Checked check() = 0;
    // The box a failed check puts the focus in.
    virtual QWidget* boxOf(const CheckFailure& failure) = 0;

    // The results window shown, and its text box. Every wheeler but Custom writes its game's multiple-selection
    // window.
    struct Results {
        QPointer<platform::ChildWindow> window;
        QPointer<platform::RichTextBox> box;
    };
    virtual Results showResults(generators::Invocation how);

    // The checked boxes of a group after one of them changed: at the most constants every unchecked box is
    // disabled, below it every box is enabled. A checked box stays enabled so it can be unchecked.
    static void limitConstants(const std::vector<platform::Check3D*>& boxes, int most);

    // "Statistics": the game's statistics beside the wheeler, reloaded from its tracker file.
    void cmdWheelStats_Click();

    void unload() override;

private:
    core::Family m_family;
    bool m_computing = false;
};

}
