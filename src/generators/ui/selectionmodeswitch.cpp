/*
 * Couples each generator window's "Multiple Selections" box to its count bar, its main button and
 * its results window. The constructor builds the controls in single mode and connects them last.
 * Ticking the box opens the results window, and unticking it closes that window. Each open goes
 * through follow, which ties the window's closing back to unticking the box. The main button's
 * click runs whichever draw callback matches the box at that moment.
 */
#include "generators/ui/selectionmodeswitch.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/ui/windowregistry.h"

#include <QScrollBar>

#include <utility>

namespace generators {

namespace {

    // Both captions are compared by text in setMainButtonCaption, and this one is also the box's
    // own caption, so changing it changes both.
    const QString kSingleSelection = QStringLiteral("Single Selection");
    const QString kMultipleSelections = QStringLiteral("Multiple Selections");

    // Returns the control it was given so creation and placing fit into one member initializer.
    template <typename T> T* placed(T* control, const NamedPlace& where)
    {
        platform::placeControl(control, QString::fromLatin1(where.name), where.place.left, where.place.top,
            where.place.width, where.place.height);
        return control;
    }

}

// Members are initialized in their declared order, so m_scrollPanel exists before m_scroll is made
// inside it; reordering those fields in the header would hand the bar a null parent.
SelectionModeSwitch::SelectionModeSwitch(platform::PushButton* numbers, QWidget* parent, const Places& places, int most,
    core::HelpTopic help, const QString& results, Draws draws)
    : QObject(parent)
    , m_numbers(numbers)
    , m_multiple(placed(new platform::Check3D({}, kMultipleSelections, parent), places.multiple))
    , m_count(placed(new platform::Panel3D({}, QStringLiteral("2"), parent), places.count))
    , m_scrollPanel(placed(new platform::Panel3D(parent), places.scrollPanel))
    , m_scroll(placed(new QScrollBar(Qt::Horizontal, m_scrollPanel), places.scrollBar))
    , m_results(results)
    , m_draws(std::move(draws))
{
    // The box is clicked, never tabbed to.
    m_multiple->setFocusPolicy(Qt::ClickFocus);
    // If most is below 2, QScrollBar makes 2 the only legal value.
    m_scroll->setRange(2, most);
    // These changes happen before valueChanged is connected below, so no handler runs; the count
    // panel was made with caption "2" to agree with this value.
    m_scroll->setValue(2);
    // Hidden until the box is ticked: the window starts in single mode.
    m_count->hide();
    m_scrollPanel->hide();
    m_scroll->hide();
    platform::setHelpContext(m_multiple, help);
    platform::setHelpContext(m_scroll, help);
    // Goes through setMainButtonCaption so the button's hint matches its caption from the start.
    setMainButtonCaption(kSingleSelection);
    platform::setHint(m_multiple, QStringLiteral("This will set up the game for multiple selections"));
    platform::setHint(
        m_scrollPanel, QStringLiteral("Choose from 2 to %1 combinations to be displayed at a time").arg(most));

    // Connected last so that none of the setup above fires a handler.
    connect(m_multiple, &platform::Check3D::clicked3D, this, &SelectionModeSwitch::chkMultiple_Click);
    connect(m_scroll, &QScrollBar::valueChanged, this, &SelectionModeSwitch::hsbMultiple_Change);
    connect(m_numbers, &QPushButton::clicked, this, &SelectionModeSwitch::cmdNumbers_Click);
}

int SelectionModeSwitch::count() const { return m_scroll->value(); }

// Each call connects the window's closing through follow and sets the caption again, whether the
// window was just made or already open.
platform::ChildWindow* SelectionModeSwitch::showResults()
{
    platform::ChildWindow* results = shell::loadWindow(m_results);
    if (!results)
        return nullptr;
    follow(results);
    results->setWindowTitle(QStringLiteral("Random Selections"));
    results->showChild();
    return results;
}

void SelectionModeSwitch::setMainButtonCaption(const QString& caption)
{
    m_numbers->setText(caption);
    // Any caption other than kMultipleSelections gets the single-selection hint.
    platform::setHint(m_numbers,
        caption == kMultipleSelections ? QStringLiteral("Display multiple selections with each click")
                                       : QStringLiteral("Brings up one combination at a time in the display area"));
}

void SelectionModeSwitch::chkMultiple_Click(bool ticked)
{
    if (ticked) {
        // follow ignores a null result, so a results window that cannot be shown leaves no
        // connection behind.
        follow(shell::showWindow(m_results));
        setMainButtonCaption(kMultipleSelections);
    } else {
        // When the results window's own closing cleared the box, it is no longer open and is not closed again.
        if (platform::ChildWindow* open = shell::findWindow(m_results))
            open->closeWindow();
        setMainButtonCaption(kSingleSelection);
    }
    // Visibility follows the box in both branches: e.g. ticking shows the bar, the count panel and
    // the scroll panel together.
    m_scroll->setVisible(ticked);
    m_count->setVisible(ticked);
    m_scrollPanel->setVisible(ticked);
    platform::setHint(m_multiple,
        ticked ? QStringLiteral("Click to turn off multiple selections")
               : QStringLiteral("This will set up the game for multiple selections"));
}

// Keeps the count panel in step with the bar: dragging it to 7 makes the caption "7".
void SelectionModeSwitch::hsbMultiple_Change(int value) { m_count->setCaption(QString::number(value)); }

void SelectionModeSwitch::cmdNumbers_Click()
{
    // The mode is read from the box at click time; an empty callback is skipped, so a window may
    // leave one mode without a draw.
    const std::function<void()>& draw = m_multiple->value() ? m_draws.multiple : m_draws.single;
    if (draw)
        draw();
}

// Qt::UniqueConnection keeps repeated calls for the same window, from each tick and each
// showResults, from connecting twice, so one closing clears the box once.
void SelectionModeSwitch::follow(platform::ChildWindow* results)
{
    // The wheeler may have opened the results window first; whoever opened it, its closing ends multiple mode.
    if (results)
        connect(
            results, &platform::ChildWindow::closed, this, &SelectionModeSwitch::results_Unload, Qt::UniqueConnection);
}

// Clearing the box does all that clearing it by hand does: the bar and its panels hide and the main button reads
// "Single Selection" again.
void SelectionModeSwitch::results_Unload() { m_multiple->setValue(false); }

}
