/*
 * Builds and runs the tracker window of one family. The constructor lays out the buttons, list box
 * and date panel from the family's row in kLayouts, then wires them and the shared TrackerEvents
 * signals to the handlers. Form_Load puts a list in place for the current row and loads its file.
 * LoadFile and the entriesReloaded signal both end in showLoaded, which draws the list, records
 * the box text as the family's saved text, and keeps the load outcome and file digest. SaveFile
 * checks that outcome and digest before it writes, and queryUnload compares the saved text with
 * the box to decide whether to ask.
 */
#include "tracker/ui/trackerwindow.h"

#include "tracker/entrylist.h"
#include "tracker/filemessages.h"
#include "tracker/trackerfamilies.h"
#include "tracker/trackerfile.h"
#include "tracker/ui/statsdriver.h"
#include "tracker/ui/trackerevents.h"
#include "tracker/winnerslist.h"

#include "platform/format.h"
#include "platform/services.h"
#include "platform/textfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/ui/windowregistry.h"

#include <array>

using core::EntryList;
using core::entryList;
using core::Family;
using core::GameRow;
using core::HelpTopic;

namespace tracker {

// One family's design values: window width, button column, list and date-panel geometry, the names
// its controls carry, and the Restore button's hint.
struct TrackerLayout {
    Family family;
    const char* caption; // null: "Pick 5/26 Tracker" and its like, from the matrix
    int width; // inside the frame; every tracker is 4335 high
    int buttonLeft;
    int listWidth;
    int dateLeft;
    int dateWidth;
    const char* newEntry;
    const char* high;
    const char* clearAll;
    const char* restore;
    const char* save;
    const char* modified;
    const char* restoreHint;
};

namespace {

    // Shared by every row except Pick 3, whose Restore hint spells out "and".
    constexpr const char* kRestoreHint = "Restore & display the last SAVED entries";

    // Each control carries its designed name, which other windows and the tests find it by, even where the name
    // reads oddly: the PowerBall window's Find/Highlight button is "cmdPick6High".
    // clang-format off
    constexpr std::array<TrackerLayout, 5> kLayouts { {
        { .family = Family::Pick3, .caption = "Pick 3 Tracker", .width = 7815, .buttonLeft = 6540, .listWidth = 6375,
            .dateLeft = 2220, .dateWidth = 2070, .newEntry = "cmdPick3NewEntry", .high = "cmdPick3High",
            .clearAll = "cmdPick3ClearAll", .restore = "cmdPick3ResetStats", .save = "cmdPick3Save",
            .modified = "pnlPick3Modified", .restoreHint = "Restore and display the last SAVED entries" },
        { .family = Family::Pick4, .caption = "Pick 4 Tracker", .width = 7815, .buttonLeft = 6540, .listWidth = 6375,
            .dateLeft = 2220, .dateWidth = 2070, .newEntry = "cmdPick4NewEntry", .high = "cmdPick4High",
            .clearAll = "cmdPick4ClearAll", .restore = "cmdPick4RestoreStats", .save = "cmdPick4Save",
            .modified = "pnlPick4Modified", .restoreHint = kRestoreHint },
        { .family = Family::PowerBall, .caption = "PowerBall Tracker", .width = 9555, .buttonLeft = 8280,
            .listWidth = 8115, .dateLeft = 3060, .dateWidth = 2130, .newEntry = "cmdPowerNewEntry",
            .high = "cmdPick6High", .clearAll = "cmdPowerClearAll", .restore = "cmdPowerRestoreStats",
            .save = "cmdPowerSave", .modified = "pnlPowerModified", .restoreHint = kRestoreHint },
        { .family = Family::Pick5, .caption = nullptr, .width = 7935, .buttonLeft = 6660, .listWidth = 6495,
            .dateLeft = 2280, .dateWidth = 2070, .newEntry = "cmdPick5NewEntry", .high = "cmdPick5High",
            .clearAll = "cmdPick5ClearAll", .restore = "cmdPick5RestoreStats", .save = "cmdPick5Save",
            .modified = "pnlPick5Modified", .restoreHint = kRestoreHint },
        { .family = Family::Pick6, .caption = nullptr, .width = 9075, .buttonLeft = 7800, .listWidth = 7635,
            .dateLeft = 2820, .dateWidth = 2130, .newEntry = "cmdPick6NewEntry", .high = "cmdPick6High",
            .clearAll = "cmdPick6ClearAll", .restore = "cmdPick6RestoreStats", .save = "cmdPick6Save",
            .modified = "pnlPick6Modified", .restoreHint = kRestoreHint },
    } };
    // clang-format on

    constexpr int kHeight = 4335;
    // The compile button's caption while no statistics window is open. refreshCompileButton picks
    // the hint by comparing the button's text with this, so both uses must stay the same string.
    const QString kCompileCaption = QStringLiteral("Compile Stats");
    // Returns a reference into the namespace-scope kLayouts, so m_layout stays valid for the
    // window's whole life.
    const TrackerLayout& layoutOf(Family family) { return tracker::familyRow(kLayouts, family); }

    // Turns the Latin-1 design strings of the tables into QStrings.
    QString name(const char* text) { return QString::fromLatin1(text); }

}

// The window takes its object name from the family's tracker field, the name
// WinnerEntryDialog::redrawList loads it by.
TrackerWindow::TrackerWindow(Family family)
    : ChildWindow(name(tracker::trackerFamily(family)->tracker), Border::FixedNoControlBox)
    , m_family(family)
    , m_layout(layoutOf(family))
{
    using platform::placeControl;
    using platform::PushButton;
    // Per-family names for the compile button and the list box, which kLayouts does not hold.
    const tracker::TrackerFamily& names = *tracker::trackerFamily(family);
    // Only the width differs by family; the height is the shared kHeight.
    setSizeTwips(m_layout.width, kHeight);
    setFont(platform::windowFont(8.25, true));
    platform::setHelpContext(this, HelpTopic::StatisticTracker);
    // Pick 5 and Pick 6 rows have no caption, so Form_Load titles them from the current matrix's
    // name instead.
    if (m_layout.caption)
        setWindowTitle(name(m_layout.caption));

    // All six buttons share this left edge and a 1215 by 435 size. Their tops step by 540 (60,
    // 600, 1140, then 2400, 2940, 3480), leaving a gap for the separator at 1980.
    const int x = m_layout.buttonLeft;
    auto button = [&](const char* control, const QString& caption, int top) {
        auto* b = new PushButton(name(control), caption, this);
        placeControl(b, name(control), x, top, 1215, 435);
        b->setFont(platform::windowFont(8.25));
        platform::setHelpContext(b, HelpTopic::StatisticTracker);
        return b;
    };
    m_newEntry = button(m_layout.newEntry, QStringLiteral("Add/Remove"), 60);
    m_compile = button(names.compileButton, kCompileCaption, 600);
    m_high = button(m_layout.high, QStringLiteral("Find/Highlight"), 1140);
    // Thin panel that splits the view and statistics buttons from the clear, restore and save
    // buttons.
    auto* separator = new platform::Panel3D(this);
    placeControl(separator, QStringLiteral("SSPanel1"), x, 1980, 1215, 45);
    m_clearAll = button(m_layout.clearAll, QStringLiteral("Clear All"), 2400);
    m_restore = button(m_layout.restore, QStringLiteral("Restore All"), 2940);
    m_save = button(m_layout.save, QStringLiteral("Save"), 3480);

    m_list = new platform::RichTextBox(name(names.trackerList), this);
    placeControl(m_list, m_list->objectName(), 60, 60, m_layout.listWidth, 3855);
    m_list->setFont(platform::windowFont(8.25));
    // Save writes the entry list, never the box, so typing into the box could not be kept.
    m_list->setReadOnly(true);
    // Selection stays possible while the box is read-only, so text can still be marked and copied.
    m_list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    platform::setHelpContext(m_list, HelpTopic::StatisticTracker);

    // Shows the file's last-modified time, filled by showFileDate, below the list.
    m_modified = new platform::Panel3D(this);
    placeControl(m_modified, name(m_layout.modified), m_layout.dateLeft, 4020, m_layout.dateWidth, 255);

    // Tab order follows the buttons from top to bottom.
    setTabOrder(m_newEntry, m_compile);
    setTabOrder(m_compile, m_high);
    setTabOrder(m_high, m_clearAll);
    setTabOrder(m_clearAll, m_restore);
    setTabOrder(m_restore, m_save);

    // An empty hint empties the status bar while the pointer is over the bare window.
    platform::setHint(this, QString());
    platform::setHint(m_newEntry, QStringLiteral("Brings up a panel to add or remove the past winning numbers"));
    platform::setHint(m_high, QStringLiteral("Brings up the Find/Highlight panel to search for specific numbers"));
    platform::setHint(m_clearAll,
        QStringLiteral(
            "This clears all the visible SAVED entries but doesn't delete them unless the \"Save\" button is "
            "clicked"));
    platform::setHint(m_restore, name(m_layout.restoreHint));
    platform::setHint(m_save, QStringLiteral("Saves your new entries and/or changes"));
    platform::setHint(
        m_list, QStringLiteral("Right click this part of the Tracker window to copy the contents to the clipboard"));
    platform::setHint(m_modified, QStringLiteral("This is the last date and time this Tracker was modified"));
    // Sets the caption at once, since the family's statistics window may already be open when this
    // window is built.
    refreshCompileButton();

    // Every tracker window listens to the one instance, so each lambda ignores other families.
    // With this as the context object, Qt drops the connections when the window is destroyed.
    const auto& events = tracker::TrackerEvents::instance();
    connect(&events, &tracker::TrackerEvents::statsWindowChanged, this, [this](Family changed) {
        if (changed == m_family)
            refreshCompileButton();
    });
    // The list was already refilled elsewhere, so only the drawing, saved text, outcome and digest
    // are refreshed here, without reading the file again.
    connect(&events, &tracker::TrackerEvents::entriesReloaded, this,
        [this](Family reloaded, const tracker::TrackerRead& read) {
            if (reloaded == m_family)
                showLoaded(read);
        });
    connect(m_newEntry, &QPushButton::clicked, this, &TrackerWindow::cmdNewEntry_Click);
    connect(m_compile, &QPushButton::clicked, this, &TrackerWindow::cmdCompile_Click);
    connect(m_high, &QPushButton::clicked, this, &TrackerWindow::cmdHigh_Click);
    connect(m_clearAll, &QPushButton::clicked, this, &TrackerWindow::cmdClearAll_Click);
    connect(m_restore, &QPushButton::clicked, this, &TrackerWindow::cmdRestoreStats_Click);
    connect(m_save, &QPushButton::clicked, this, &TrackerWindow::cmdSave_Click);
    // A right click in the list copies its whole text.
    connect(m_list, &platform::RichTextBox::rightClicked, this, &TrackerWindow::rtxtStats_MouseDown);
}

void TrackerWindow::loaded() { Form_Load(); }

void TrackerWindow::unload() { Form_Unload(); }

// The window is centred before loading, so any load notice appears over it in place.
void TrackerWindow::Form_Load()
{
    centreInMainWindow();
    // With no current row, no list is made; LoadFile then does nothing and the box stays empty.
    if (const GameRow* row = tracker::currentRow(m_family)) {
        if (!m_layout.caption)
            setWindowTitle(QStringLiteral("%1 Tracker").arg(name(row->name)));
        // LoadFile reads into the list that currentList returns, so the row's list is put in place
        // before it runs.
        entryList(*row).emplace();
    }
    LoadFile();
    showFileDate();
}

// Asks about unsaved changes before the window goes. A save that does not go ahead (refused, failed, or No to
// replacing a file that changed), or a question left without an answer, keeps the window open with its list, so the
// typed winners are not lost with it.
bool TrackerWindow::queryUnload()
{
    // The box still holds the text recorded at the last load or save, so the window closes without
    // asking.
    if (tracker::savedText(m_family) == listText())
        return true;
    // Yes saves with closing set, so any refusal adds the stays-open text. The window closes only
    // if the write succeeds.
    const auto answer = platform::msgBox(QStringLiteral("There have been changes made. Do you want to save them?"),
        platform::MsgStyle::YesNoQuestion, QStringLiteral("Just Checking"));
    if (answer == platform::MsgAnswer::Yes)
        return SaveFile(true);
    return answer == platform::MsgAnswer::No;
}

// The saved text lives outside the window and is emptied on close, and the status bar is cleared.
void TrackerWindow::Form_Unload()
{
    tracker::savedText(m_family).clear();
    platform::showHint(QString());
}

void TrackerWindow::LoadFile()
{
    // With no current row there is no file to read, and the list and box stay as they are.
    const GameRow* row = tracker::currentRow(m_family);
    if (!row)
        return;
    showLoaded(tracker::readTrackerFile(row->file, *tracker::currentList(m_family)));
}

void TrackerWindow::showLoaded(const tracker::TrackerRead& read)
{
    // The read is ignored when no row is current, so m_loadOutcome and m_fileDigest keep their
    // earlier values.
    const GameRow* row = tracker::currentRow(m_family);
    if (!row)
        return;
    // A missing file is made anew without a word, and one that cannot be made leaves the list as it is. A file
    // that is there but cannot be read whole is said so, since winners of it are not in the list and must not be
    // saved over.
    m_loadOutcome = read.outcome;
    // SaveFile compares against this digest to tell whether the file was written since.
    m_fileDigest = read.digest;
    ListWinners();
    // The saved text is taken from the box after it is drawn, so queryUnload compares box text
    // with box text.
    tracker::savedText(m_family) = listText();
    // Told over the list as it now stands, so that what the notice speaks of is in view.
    if (const std::string notice = tracker::loadNotice(read, row->file); !notice.empty())
        platform::msgBox(QString::fromStdString(notice), platform::MsgStyle::Exclamation);
}

bool TrackerWindow::SaveFile(bool closing)
{
    const GameRow* row = tracker::currentRow(m_family);
    if (!row)
        return false;
    // Every refusal returns false, which keeps the window open when called from queryUnload.
    const auto refuse = [&](std::string why) {
        if (closing)
            why += tracker::staysOpenText();
        platform::msgBox(QString::fromStdString(why), platform::MsgStyle::Exclamation);
        return false;
    };
    // A list that lacks winners of the file is never saved over it; what to do about it depends on the file now.
    if (m_loadOutcome == tracker::LoadOutcome::Overfull || m_loadOutcome == tracker::LoadOutcome::Unreadable)
        return refuse(
            tracker::saveRefusal(m_loadOutcome, row->file, tracker::checkTrackerFile(row->file, m_fileDigest).now));
    // What was written to the file since the Tracker read or saved it is replaced only on the user's word, and the
    // word holds only for what the file held when asked.
    tracker::FileDigest known = m_fileDigest;
    // Each pass tries a write against the digest taken as known. A write that succeeds makes the
    // found digest the baseline for the next save.
    for (;;) {
        const tracker::TrackerSave save = tracker::saveTrackerFile(row->file, *tracker::currentList(m_family), known);
        if (save.written) {
            m_fileDigest = save.found.digest;
            return true;
        }
        // Any result other than a changed file is reported as a failure, and nothing is retried.
        if (save.found.now != tracker::FileNow::Changed)
            return refuse(tracker::saveFailure(save, row->file));
        const auto answer = platform::msgBox(
            QString::fromStdString(tracker::changedFileQuestion(row->file, save.found.linkedTo, closing)),
            platform::MsgStyle::YesNoExclamation, QStringLiteral("Just Checking"));
        if (answer != platform::MsgAnswer::Yes)
            return false;
        // After Yes, only the content just found may be overwritten. If the file changes again
        // before the next pass, the question is asked again.
        known = save.found.digest;
    }
}

// Does nothing without a current row, so a new entry is then dropped.
void TrackerWindow::ListWinners(const std::string* newEntry)
{
    const GameRow* row = tracker::currentRow(m_family);
    if (!row)
        return;
    EntryList& list = *tracker::currentList(m_family);
    if (newEntry)
        tracker::storeEntry(list, *newEntry);
    // The whole text is rebuilt from the row, the list and the current time, not patched onto the
    // box.
    m_list->setText(QString::fromStdString(tracker::winnersListText(*row, list, platform::now())));
}

// The box's plain text, the form in which the saved text is recorded and compared.
std::string TrackerWindow::listText() const { return m_list->text().toStdString(); }

void TrackerWindow::refreshCompileButton()
{
    // The caption reads "Refresh Stats" while the family's statistics window is open.
    m_compile->setText(tracker::statsWindowOpen(m_family) ? QStringLiteral("Refresh Stats") : kCompileCaption);
    platform::setHint(m_compile,
        m_compile->text() == kCompileCaption
            ? QStringLiteral("Brings up the Stat window that displays a breakdown of the picks")
            : QStringLiteral("Refreshes the statistical information to reflect any changes made"));
}

void TrackerWindow::showFileDate()
{
    const GameRow* row = tracker::currentRow(m_family);
    // Without a row, or when the file has no modification time, the date panel is emptied.
    const auto when = row ? platform::lastModified(row->file) : std::nullopt;
    m_modified->setCaption(when ? QString::fromStdString(platform::dateTimeText(*when)) : QString());
}

// Opens the entry dialog by the same name WinnerEntryDialog is built with.
void TrackerWindow::cmdNewEntry_Click() { shell::openDialog(name(tracker::trackerFamily(m_family)->entryDialog)); }

// Marks the call as coming from the tracker, not from a wheeler.
void TrackerWindow::cmdCompile_Click() { tracker::compileStats(m_family, tracker::StatsCaller::Tracker); }

void TrackerWindow::cmdHigh_Click() { shell::showWindow(name(tracker::trackerFamily(m_family)->findPanel)); }

// Only the list is cleared; the saved text and file stay as they were, so closing afterwards
// offers to save.
void TrackerWindow::cmdClearAll_Click()
{
    const auto answer
        = platform::msgBox(QStringLiteral("This will delete all the UNSAVED entries. Do you want to continue?"),
            platform::MsgStyle::YesNoExclamation, QStringLiteral("Just Checking"));
    if (answer != platform::MsgAnswer::Yes)
        return;
    if (EntryList* list = tracker::currentList(m_family))
        tracker::clearEntries(*list);
    ListWinners();
}

// Asks nothing: the list is emptied and refilled from the file. LoadFile then resets the saved
// text, discarding unsaved entries.
void TrackerWindow::cmdRestoreStats_Click()
{
    if (EntryList* list = tracker::currentList(m_family))
        tracker::clearEntries(*list);
    LoadFile();
}

// On success, the date panel and saved text both follow the new file, so closing no longer asks.
void TrackerWindow::cmdSave_Click()
{
    // A failed save keeps the saved text and the file date, so closing still offers to save.
    if (!SaveFile())
        return;
    showFileDate();
    tracker::savedText(m_family) = listText();
}

// Copies the list text with a status message.
void TrackerWindow::rtxtStats_MouseDown()
{
    platform::copyToClipboard(
        m_list->text(), QStringLiteral(" A copy of the Tracker's contents was placed on the clipboard."));
}

}
