#pragma once

#include "generators/ui/generatorwindow.h"

class QScrollBar;

namespace platform {
class Frame3D;
}

namespace generators {

// frmKeno: the generator pattern with its multiple-selection controls in a frame, and a second bar that sets how
// many numbers ("spots") a selection has, with one display cell and order label per spot.
class KenoGeneratorWindow final : public GeneratorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KenoGeneratorWindow)
public:
    static constexpr int kFewestSpots = 4;
    static constexpr int kMostSpots = 10;

    explicit KenoGeneratorWindow(const GeneratorLayout& layout);

    // The spots the bar is set to; the Keno odds are shown for them.
    int spots() const override;

protected:
    QWidget* multipleControlsParent() override;
    void built() override;

private:
    void hsbKenoQuanity_Change(int spots);

    platform::Frame3D* m_multipleFrame = nullptr;
    platform::Panel3D* m_spotsPanel = nullptr;
    QScrollBar* m_spots = nullptr;
    std::vector<platform::Panel3D*> m_order;
};

}
