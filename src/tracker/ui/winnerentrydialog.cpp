/*
 * Builds the modal dialog for typing a family's past winners and for removing its oldest or newest
 * entry. The constructor lays the dialog out from the family's EntryLayout row. run parents it to
 * the MDI area's window, retitles matrix families from the current row, and executes it. Each
 * handler changes the family's entry list, then redrawList has the tracker window redraw its box,
 * loading that window if it is not open.
 */
#include "tracker/ui/winnerentrydialog.h"

#include <QMdiArea>

#include "tracker/entrycheck.h"
#include "tracker/entrylist.h"
#include "tracker/trackerfamilies.h"
#include "tracker/ui/trackerwindow.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/modality.h"
#include "shell/ui/windowregistry.h"

#include <QFontMetrics>

#include <array>

using core::EntryList;
using core::Family;
using core::GameRow;
using core::hasMatrices;
using core::HelpTopic;

namespace tracker {

namespace {

    // One family's dialog size and entry-box geometry in twips. A dialog counts as tall when
    // panelLeft is non-zero.
    struct EntryLayout {
        Family family;
        const char* caption; // null: set by the tracker for the current matrix
        int width;
        int height;
        int boxLeft;
        int boxWidth;
        int panelLeft; // the "Include a "0"" panel of the tall dialogs; 0 for none
        int panelWidth;
        bool panelHint; // whether the panel empties the status bar
    };

    // Positional rows: Pick 3 and Pick 4 have no panel and are 1695 high; the other three are 2010
    // high with a panel.
    constexpr std::array<EntryLayout, 5> kLayouts { {
        { Family::Pick3, "Pick 3 Winner Add/Remove", 4095, 1695, 1830, 435, 0, 0, false },
        { Family::Pick4, "Pick 4 Winner Add/Remove", 4110, 1695, 1770, 555, 0, 0, false },
        { Family::PowerBall, "PowerBall Winner Add/Remove", 4110, 2010, 1350, 1395, 600, 2895, true },
        { Family::Pick5, nullptr, 4110, 2010, 1440, 1215, 720, 2655, true },
        { Family::Pick6, nullptr, 4110, 2010, 1350, 1395, 660, 2775, false },
    } };

    // Returns a reference into the constant table above.
    const EntryLayout& layoutOf(Family family) { return tracker::familyRow(kLayouts, family); }

}

// Named after the family's entryDialog, the name TrackerWindow::cmdNewEntry_Click opens it by.
WinnerEntryDialog::WinnerEntryDialog(Family family, QWidget* parent)
    : DialogWindow(QString::fromLatin1(tracker::trackerFamily(family)->entryDialog), Border::ToolWindow, parent)
    , m_family(family)
{
    // Escape is the Close button's key.
    setEscapeCloses(true);
    using platform::placeControl;
    const EntryLayout& layout = layoutOf(family);
    // The prefix is placed into every control name, as in "msk%1Entry" and "cmd%1StatEntryOK".
    const QString prefix = QString::fromLatin1(tracker::trackerFamily(family)->prefix);
    // Tall dialogs move Add Entry from 600 to 900 and the bottom row from 1200 to 1500, making
    // room for the panel at 480.
    const bool tall = layout.panelLeft != 0;
    setSizeTwips(layout.width, layout.height);
    setFont(platform::windowFont(8.25));
    platform::setHelpContext(this, HelpTopic::AddingWinners);
    if (layout.caption)
        setWindowTitle(QString::fromLatin1(layout.caption));

    // The box limits typing to the family's entryLength.
    m_entry = new platform::LineEntry(QStringLiteral("msk%1Entry").arg(prefix), tracker::entryLength(family), this);
    placeControl(m_entry, m_entry->objectName(), layout.boxLeft, 60, layout.boxWidth, 375);
    m_entry->setFont(platform::windowFont(9.75));

    const int row2 = tall ? 1500 : 1200;
    auto button = [&](const QString& control, const QString& caption, int left, int top) {
        auto* b = new platform::PushButton(control, caption, this);
        placeControl(b, control, left, top, 1215, 435);
        platform::setHelpContext(b, HelpTopic::AddingWinners);
        return b;
    };
    auto* add
        = button(QStringLiteral("cmd%1StatEntryOK").arg(prefix), QStringLiteral("Add Entry"), 1440, tall ? 900 : 600);
    auto* first = button(QStringLiteral("cmd%1UndoFirst").arg(prefix), QStringLiteral("Remove First"), 60, row2);
    auto* last = button(QStringLiteral("cmd%1StatEntryUndo").arg(prefix), QStringLiteral("Remove Last"), 1440, row2);
    auto* close = button(QStringLiteral("cmd%1StatEntryCancel").arg(prefix), QStringLiteral("Close"), 2820, row2);
    setTabOrder(m_entry, add);
    setTabOrder(add, first);
    setTabOrder(first, last);
    setTabOrder(last, close);

    if (tall) {
        auto* panel = new platform::Panel3D(this);
        placeControl(panel, QStringLiteral("SSPanel1"), layout.panelLeft, 480, layout.panelWidth, 255);
        panel->setCaption(QStringLiteral("Include a \"0\" in front of single digits"));
        // The desktop's sans-serif face runs wider than the one the panel was sized for; the hint must stay whole.
        QFont font = panel->font();
        // Shrinks the font in 0.25-point steps until the caption fits in the panel less a 4-pixel
        // margin. It stops at 6 points, which from 8.25 takes at most nine steps.
        while (font.pointSizeF() > 6.0
            && QFontMetrics(font).horizontalAdvance(panel->caption()) > panel->contentsRect().width() - 4) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
        }
        panel->setFont(font);
        // True only for the PowerBall and Pick 5 rows.
        if (layout.panelHint)
            platform::setHint(panel, QString());
    }

    platform::setHint(this, QString());
    platform::setHint(m_entry, QStringLiteral("Enter only numbers; no spaces or other separators allowed"));
    platform::setHint(
        add, QStringLiteral("Click this to add the numbers to the Tracker display or just press the enter key"));
    platform::setHint(last,
        QStringLiteral("This removes the last (newest) entry with each click. If it wasn't saved prior to this it will "
                       "be DELETED"));
    platform::setHint(first,
        QStringLiteral("This removes the first (oldest) entry with each click. If it wasn't saved prior to this it "
                       "will be DELETED"));
    platform::setHint(close, QStringLiteral("This cancels the operation and closes the panel"));

    connect(add, &QPushButton::clicked, this, &WinnerEntryDialog::cmdStatEntryOK_Click);
    // Enter in the box adds the entry as the button does.
    connect(m_entry, &platform::LineEntry::enterPressed, this, &WinnerEntryDialog::cmdStatEntryOK_Click);
    connect(last, &QPushButton::clicked, this, &WinnerEntryDialog::cmdStatEntryUndo_Click);
    connect(first, &QPushButton::clicked, this, &WinnerEntryDialog::cmdUndoFirst_Click);
    connect(close, &QPushButton::clicked, this, &WinnerEntryDialog::cmdStatEntryCancel_Click);
}

// Every showing centres the dialog on the main window and puts the cursor in the entry box.
void WinnerEntryDialog::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    centreOnMainWindow();
    m_entry->setFocus();
}

void WinnerEntryDialog::run(Family family)
{
    QMdiArea* area = platform::ChildWindow::mdiArea();
    // The owner is the MDI area's top-level window, or none when there is no MDI area.
    auto* dialog = new WinnerEntryDialog(family, area ? area->window() : nullptr);
    // Matrix families have no caption in their row, so the title comes from the current row's
    // name.
    if (hasMatrices(family)) {
        if (const GameRow* row = tracker::currentRow(family))
            dialog->setWindowTitle(QStringLiteral("%1 Winner Add/Remove").arg(QString::fromLatin1(row->name)));
    }
    platform::execOwned(dialog);
}

void WinnerEntryDialog::redrawList(const std::string* newEntry)
{
    // The list belongs to the tracker window, which draws it; it is loaded unseen when it is not open.
    if (auto* tracker
        = shell::loadWindowAs<TrackerWindow>(QString::fromLatin1(tracker::trackerFamily(m_family)->tracker)))
        tracker->ListWinners(newEntry);
}

void WinnerEntryDialog::cmdStatEntryOK_Click()
{
    const GameRow* row = tracker::currentRow(m_family);
    if (!row)
        return;
    const std::string text = m_entry->text().toStdString();
    // A rejected entry is reported. clearsBox decides whether the typed text stays for correction.
    if (const auto problem = tracker::checkWinnerEntry(*row, text)) {
        platform::msgBox(QString::fromStdString(problem->message), platform::MsgStyle::Exclamation,
            QString::fromStdString(problem->title));
        if (problem->clearsBox)
            m_entry->clear();
        m_entry->setFocus();
        return;
    }
    // The list makes room before ListWinners stores the new entry through redrawList.
    tracker::makeRoom(*tracker::currentList(m_family));
    redrawList(&text);
    m_entry->clear();
    m_entry->setFocus();
}

void WinnerEntryDialog::cmdStatEntryUndo_Click()
{
    // The box is redrawn even when no list exists, so it reflects the list as it stands.
    if (EntryList* list = tracker::currentList(m_family))
        tracker::removeNewest(*list);
    redrawList(nullptr);
    m_entry->setFocus();
}

void WinnerEntryDialog::cmdUndoFirst_Click()
{
    // Removes the oldest entry, then redraws the same way as Remove Last.
    if (EntryList* list = tracker::currentList(m_family))
        tracker::removeOldest(*list);
    redrawList(nullptr);
    m_entry->setFocus();
}

// Close, and Escape through setEscapeCloses, reject the dialog without touching the list.
void WinnerEntryDialog::cmdStatEntryCancel_Click() { reject(); }

}
