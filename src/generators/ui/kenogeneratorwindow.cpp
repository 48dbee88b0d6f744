/*
 * Frames the Keno generator on top of the shared generator pattern. It reports the spots count
 * from its own bar, puts the multiple-selection controls into a frame it makes on first request,
 * and after the base build adds one order label per possible spot and the spots bar. Moving the
 * bar shows exactly as many display cells and labels as there are spots. It reads m_cells by index
 * up to kMostSpots, so the base build must have made at least ten cells.
 */
#include "generators/ui/kenogeneratorwindow.h"

#include "generators/ui/generatorlayout.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"

#include <QScrollBar>

namespace generators {

KenoGeneratorWindow::KenoGeneratorWindow(const GeneratorLayout& layout)
    : GeneratorWindow(layout)
{
}

// Until built() makes the bar, code that asks during the base build gets kFewestSpots, 4.
int KenoGeneratorWindow::spots() const { return m_spots ? m_spots->value() : kFewestSpots; }

QWidget* KenoGeneratorWindow::multipleControlsParent()
{
    // The frame is made only on the first request; later calls return the same frame, so every
    // multiple-selection control lands in one parent.
    if (!m_multipleFrame) {
        m_multipleFrame = new platform::Frame3D({}, QString(), this);
        platform::placeControl(m_multipleFrame, QStringLiteral("Frame3D3"), 120, 1335, 2130, 1215);
        platform::setHint(m_multipleFrame, QString());
    }
    return m_multipleFrame;
}

void KenoGeneratorWindow::built()
{
    for (int k = 1; k <= kMostSpots; ++k) {
        auto* label = new platform::Panel3D({}, QString::number(k), this);
        // Labels sit 600 twips apart: label 1 at x 180, label 10 at 180 + 600 * 9 = 5580.
        platform::placeControl(label, QStringLiteral("pnlNumberOrder(%1)").arg(k), 180 + 600 * (k - 1), 780, 495, 255);
        m_order.push_back(label);
    }

    auto* frame = new platform::Frame3D({}, QStringLiteral("Number of Spots to Play"), this);
    platform::placeControl(frame, QStringLiteral("Frame3D4"), 4020, 1335, 2130, 1215);
    platform::setHint(frame, QStringLiteral("Select the number of spots you want to play"));
    m_spotsPanel = new platform::Panel3D({}, QString::number(kFewestSpots), frame);
    platform::placeControl(m_spotsPanel, QStringLiteral("PnlKenoQuanity"), 390, 660, 495, 375);
    auto* holder = new platform::Panel3D(frame);
    platform::placeControl(holder, QStringLiteral("Panel3D1"), 1200, 660, 555, 375);
    m_spots = new QScrollBar(Qt::Horizontal, holder);
    platform::placeControl(m_spots, QStringLiteral("hsbKenoQuanity"), 60, 60, 435, 255);
    m_spots->setRange(kFewestSpots, kMostSpots);
    m_spots->setValue(kFewestSpots);
    m_spots->setSingleStep(1);
    // The page step matches the single step, so a click in the trough moves one spot, as an arrow
    // does.
    m_spots->setPageStep(1);
    // The cells follow when the thumb is let go, not while it is dragged.
    m_spots->setTracking(false);
    platform::setHelpContext(m_spots, m_layout.helpContext);
    connect(m_spots, &QScrollBar::valueChanged, this, &KenoGeneratorWindow::hsbKenoQuanity_Change);
    // The range already clamps the value to 4 before the connection, so no change signal fires;
    // the direct call shows the caption and hides cells 5 to 10 from the start.
    hsbKenoQuanity_Change(kFewestSpots);
}

void KenoGeneratorWindow::hsbKenoQuanity_Change(int spots)
{
    m_spotsPanel->setCaption(QString::number(spots));
    // Exactly the cells of the spots in play are shown, however far the bar moved at once; a hidden cell is
    // emptied so it never comes back with a number from an earlier selection.
    for (int k = 1; k <= kMostSpots; ++k) {
        // With spots 6, cells and labels 1 to 6 show, and 7 to 10 are hidden and emptied.
        const bool inPlay = k <= spots;
        platform::Panel3D* cell = m_cells[static_cast<std::size_t>(k - 1)];
        cell->setVisible(inPlay);
        m_order[static_cast<std::size_t>(k - 1)]->setVisible(inPlay);
        if (!inPlay)
            cell->setCaption(QString());
    }
}

}
