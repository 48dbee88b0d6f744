/*
 * The Custom results window holds one rich text box. It opens at design width 1800 twips with a
 * 1575-twip box, and its writers later call setWidths and then setText. A right click copies the
 * box's text through the shared generators helper. Loading centres it vertically in the main
 * window at left 100.
 */
#include "custom/ui/custommultiplewindow.h"

#include "generators/ui/multipleselectionwindow.h"

#include "core/families.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"

using core::Family;
using core::familyWindows;

namespace custom {

namespace {

    // Design sizes in twips. The box sits 60 in from the top left and keeps its 4995 height at
    // every width.
    constexpr double kDesignWidth = 1800;
    constexpr double kHeight = 5115;
    constexpr double kMargin = 60;
    constexpr double kBoxDesignWidth = 1575;
    constexpr double kBoxHeight = 4995;

}

CustomMultipleWindow::CustomMultipleWindow()
    : ChildWindow(QString::fromLatin1(familyWindows(Family::Custom).results), Border::ToolWindow)
    , m_box(new platform::RichTextBox(QString::fromLatin1(familyWindows(Family::Custom).resultsBox), this))
{
    setFont(platform::windowFont(8.25, true));
    setWidths(kDesignWidth, kBoxDesignWidth);
    generators::prepareSelectionsBox(this, m_box);
    connect(m_box, &platform::RichTextBox::rightClicked, this, &CustomMultipleWindow::rtxtCustomMultiple_MouseDown);
}

void CustomMultipleWindow::rtxtCustomMultiple_MouseDown() { generators::copySelections(m_box); }

void CustomMultipleWindow::setWidths(double window, double box)
{
    setSizeTwips(window, kHeight);
    m_box->setGeometry(platform::rectFromTwips(kMargin, kMargin, box, kBoxHeight));
}

void CustomMultipleWindow::setText(const QString& text) { m_box->setText(text); }

QString CustomMultipleWindow::text() const { return m_box->text(); }

void CustomMultipleWindow::loaded()
{
    // By the size the user sees, frame and title bar included.
    moveTwips(100, (mainWindowSizeTwips().height() - outerHeightTwips()) / 2);
}

// Clears any hint this window left showing in the shared hint area.
void CustomMultipleWindow::unload() { platform::showHint(QString()); }

}
