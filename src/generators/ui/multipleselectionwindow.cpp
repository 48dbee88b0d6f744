/*
 * Provides one class for the six results windows of multiple selections, each told apart by its
 * row in kLayouts. create() matches a requested name against each row's results-window name from
 * the family table and builds a window for that row, or returns null. The constructor sizes the
 * window, places and prepares its text box and wires a right click to copy the text. Opening
 * always places the window at the left; placeForWheeler then moves it to the right for wheelers
 * that ask for it. The two free helpers let other selection windows share the same box setup and
 * copy action.
 */
#include "generators/ui/multipleselectionwindow.h"

#include "core/families.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"

#include <array>

using core::Family;
using core::familyWindows;
using core::HelpTopic;

namespace generators {

// One row per results window; m_layout refers into kLayouts, which has static storage, so the
// reference lives as long as the program.
struct MultipleWindowLayout {
    Family family; // its window and box are named in the family table
    double width, height; // the box fills it but for a 60-twip margin
    bool besideWheeler; // a wheeler's clicked results sit at the right
};

namespace {

    // Keno alone has besideWheeler false, so its results never move to the right.
    constexpr std::array<MultipleWindowLayout, 6> kLayouts { {
        { Family::Pick3, 2475, 5115, true },
        { Family::Pick4, 2475, 5115, true },
        { Family::Pick5, 2475, 5130, true },
        { Family::Pick6, 2475, 5130, true },
        { Family::PowerBall, 2535, 5115, true },
        { Family::Keno, 3195, 5115, false },
    } };

    constexpr double kMargin = 60;
    // The box runs from y 60 to 60 + 4995 = 5055; in a 5115-twip window that leaves a 60-twip
    // bottom margin. The width is the window's less both margins, for example 2475 - 120 = 2355.
    constexpr double kBoxHeight = 4995;

    QString windowName(const MultipleWindowLayout& layout)
    {
        return QString::fromLatin1(familyWindows(layout.family).results);
    }

}

MultipleSelectionWindow* MultipleSelectionWindow::create(const QString& name)
{
    for (const MultipleWindowLayout& layout : kLayouts) {
        // A name that matches no row gives null.
        if (name == windowName(layout))
            return new MultipleSelectionWindow(layout);
    }
    return nullptr;
}

QStringList MultipleSelectionWindow::windowNames()
{
    QStringList names;
    for (const MultipleWindowLayout& layout : kLayouts)
        names << windowName(layout);
    return names;
}

void prepareSelectionsBox(platform::ChildWindow* window, platform::RichTextBox* box)
{
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFocusPolicy(Qt::ClickFocus);
    // Help and an empty hint go on the window, while the box gets its own copy hint.
    platform::setHelpContext(window, HelpTopic::SelectionsWindow);
    platform::setHint(window, QString());
    const QString copyHint
        = QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard");
    platform::setHint(box, copyHint);
    // The text area is the box's viewport, a separate widget, so it needs the hint as well as the
    // box.
    platform::setHint(box->viewport(), copyHint);
}

void copySelections(const platform::RichTextBox* box)
{
    platform::copyToClipboard(box->text(), QStringLiteral(" A copy of the selections was placed on the clipboard."));
}

MultipleSelectionWindow::MultipleSelectionWindow(const MultipleWindowLayout& layout)
    : ChildWindow(windowName(layout), Border::ToolWindow)
    , m_layout(layout)
    , m_box(new platform::RichTextBox(QString::fromLatin1(familyWindows(layout.family).resultsBox), this))
{
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(layout.width, layout.height);
    platform::placeControl(m_box, m_box->objectName(), kMargin, kMargin, layout.width - 2 * kMargin, kBoxHeight);
    prepareSelectionsBox(this, m_box);
    connect(m_box, &platform::RichTextBox::rightClicked, this, &MultipleSelectionWindow::rtxtMultiple_MouseDown);
}

void MultipleSelectionWindow::rtxtMultiple_MouseDown() { copySelections(m_box); }

void MultipleSelectionWindow::setText(const QString& text) { m_box->setText(text); }

QString MultipleSelectionWindow::text() const { return m_box->text(); }

void MultipleSelectionWindow::place(bool right)
{
    // The window is centred vertically: a main height of 9000 with an outer height of 5500 gives a
    // top of 1750.
    const QSizeF main = mainWindowSizeTwips();
    // By the size the user sees, frame and title bar included.
    const double top = (main.height() - outerHeightTwips()) / 2;
    // At the right, a 300-twip gap is left at the main window's edge; at the left, the window sits
    // 100 twips in.
    moveTwips(right ? main.width() - outerWidthTwips() - 300 : 100, top);
}

// Every opening places the window at the left; only placeForWheeler moves it.
void MultipleSelectionWindow::loaded() { place(false); }

void MultipleSelectionWindow::placeForWheeler(Invocation how)
{
    // The move happens only on a Click, and only for a layout beside a wheeler, so Enter, or any
    // Keno result, stays at the left.
    place(m_layout.besideWheeler && how == Invocation::Click);
}

// Closing clears the status bar, so no copy hint is left behind.
void MultipleSelectionWindow::unload() { platform::showHint(QString()); }

}
