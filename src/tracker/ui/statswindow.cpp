/*
 * Builds and runs one family's statistics window. It has a read-only report box, a "Sort By" frame
 * whose options come from the family's layout row, and Remove Oldest and Remove Newest buttons
 * with one-line boxes for the oldest and newest entries, all hidden until showRemoveControls. The
 * window never builds a report on its own clicks. Sort options and Remove buttons emit
 * reportWanted, the driver connected at registration calls showReport, and showReport passes the
 * selected option's index to statisticsReport. The Remove buttons shorten the family's current
 * list in place, so the next report covers the shorter list. Loading and unloading emit
 * statsWindowChanged.
 */
#include "tracker/ui/statswindow.h"

#include "tracker/entrylist.h"
#include "tracker/trackerfamilies.h"
#include "tracker/ui/trackerevents.h"

#include "platform/format.h"
#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/ui/windowregistry.h"
#include "stats/reports.h"

#include <array>
#include <vector>

using core::EntryList;
using core::Family;
using core::GameRow;
using core::HelpTopic;

namespace tracker {

namespace {

    // One option of the Sort By frame: its object name, its caption and its hint.
    struct SortOption {
        const char* name;
        const char* caption;
        const char* hint;
    };

    // Twips positions of the two Remove buttons and their entry boxes. Pick 3 puts each box beside
    // its button at the same top, while PowerBall puts each box above its button (box top 2280,
    // button top 2760).
    struct RemoveControls {
        int oldestLeft, oldestTop; // "Remove Oldest"
        int oldestBoxLeft, oldestBoxTop;
        int newestLeft, newestTop; // "Remove Newest"
        int newestBoxLeft, newestBoxTop;
        int boxWidth;
    };

    // For Pick 5 and Pick 6, boxHeight is only the designed height: Form_Load swaps in the current
    // row's statsBoxHeight and adjusts the window to match.
    struct StatsLayout {
        Family family;
        const char* caption; // null: "Pick 5/26 Stats" and its like, from the matrix
        int width, height; // inside the frame, as designed
        int boxWidth, boxHeight;
        int frameLeft, frameWidth, frameHeight;
        // An option's index here is the sort number handed to statisticsReport, so order matters:
        // Pick 3's Score is 5, PowerBall's PB Score is 4.
        std::vector<SortOption> options;
        RemoveControls remove;
        const char* pattern; // of the oldest and newest entry boxes
    };

    // Hints shared by the families whose options sort the same way.
    constexpr const char* kNumberHint = "Sorts the numbers in numerical order";
    constexpr const char* kScoreHint = "Sorts the numbers according to their scores";
    constexpr const char* kTotalHint = "Sorts according to the overall total amount of number occurrences";

    // clang-format off
    const std::array<StatsLayout, 5> kLayouts { {
        { .family = Family::Pick3, .caption = "Pick 3 Stats", .width = 7155, .height = 4110, .boxWidth = 5115,
            .boxHeight = 3495, .frameLeft = 5280, .frameWidth = 1815, .frameHeight = 2355,
            .options = { { "optNumericalSort", "Number", kNumberHint },
                { "optFirstSort", "1st Number", "Sorts according to the total amount of 1st number occurrences" },
                { "optSecondSort", "2nd Number", "Sorts according to the total amount of 2nd number occurrences" },
                { "optThirdSort", "3rd Number", "Sorts according to the total amount of 3rd number occurrences" },
                { "optTotalSort", "Total Occurrences", kTotalHint }, { "optScoreSort", "Score", kScoreHint } },
            .remove = { .oldestLeft = 60, .oldestTop = 3660, .oldestBoxLeft = 1620, .oldestBoxTop = 3660,
                .newestLeft = 3120, .newestTop = 3660, .newestBoxLeft = 4680, .newestBoxTop = 3660, .boxWidth = 495 },
            .pattern = "0-0-0" },
        { .family = Family::Pick4, .caption = "Pick 4 Stats", .width = 7755, .height = 4110, .boxWidth = 5715,
            .boxHeight = 3495, .frameLeft = 5880, .frameWidth = 1815, .frameHeight = 2715,
            .options = { { "optNumericalSort", "Number", kNumberHint },
                { "optFirstSort", "1st Number", "Sorts according to the total amount of 1st number occurrences" },
                { "optSecondSort", "2nd Number", "Sorts according to the total amount of 2nd number occurrences" },
                { "optThirdSort", "3rd Number", "Sorts according to the total amount of 3rd number occurrences" },
                { "optFourthSort", "4th Number", "Sorts according to the total amount of 4th number occurrences" },
                { "optTotalSort", "Total Occurrences", kTotalHint }, { "optScoreSort", "Score", kScoreHint } },
            .remove = { .oldestLeft = 60, .oldestTop = 3660, .oldestBoxLeft = 1620, .oldestBoxTop = 3660,
                .newestLeft = 3600, .newestTop = 3660, .newestBoxLeft = 5160, .newestBoxTop = 3660, .boxWidth = 615 },
            .pattern = "0-0-0-0" },
        { .family = Family::PowerBall, .caption = "PowerBall Stats", .width = 10170, .height = 6585, .boxWidth = 8295,
            .boxHeight = 6435, .frameLeft = 8460, .frameWidth = 1635, .frameHeight = 1995,
            .options = { { "optNumericalSort", "Number", kNumberHint },
                { "optNumberSort", "Occurrences", "Sorts according to the occurrences of the first five numbers" },
                { "optPowerBallSort", "PB Occurrences", "Sorts according to the PowerBall number occurrences" },
                { "optNumberScoreSort", "Number Score", kScoreHint },
                { "optPowerBallScoreSort", "PB Score", "Sorts the PowerBall numbers according to their scores" } },
            .remove = { .oldestLeft = 8565, .oldestTop = 2760, .oldestBoxLeft = 8520, .oldestBoxTop = 2280,
                .newestLeft = 8565, .newestTop = 3900, .newestBoxLeft = 8520, .newestBoxTop = 3420, .boxWidth = 1515 },
            .pattern = "0#-0#-0#-0#-0# (0#)" },
        { .family = Family::Pick5, .caption = nullptr, .width = 7515, .height = 5730, .boxWidth = 5835,
            .boxHeight = 5595, .frameLeft = 6000, .frameWidth = 1455, .frameHeight = 1275,
            .options = { { "optNumericSort", "Number", kNumberHint },
                { "optOccurSort", "Occurrences", "Sorts the numbers according to occurrences" },
                { "optScoreSort", "Score", kScoreHint } },
            .remove = { .oldestLeft = 6000, .oldestTop = 2040, .oldestBoxLeft = 6120, .oldestBoxTop = 1560,
                .newestLeft = 6000, .newestTop = 3180, .newestBoxLeft = 6120, .newestBoxTop = 2700, .boxWidth = 1215 },
            .pattern = "0#-0#-0#-0#-0#" },
        { .family = Family::Pick6, .caption = nullptr, .width = 7515, .height = 6930, .boxWidth = 5835,
            .boxHeight = 6795, .frameLeft = 6000, .frameWidth = 1455, .frameHeight = 1335,
            .options = { { "optNumericSort", "Number", kNumberHint },
                { "optOccurSort", "Occurrences", "Sorts the numbers according to occurrences" },
                { "optScoreSort", "Score", kScoreHint } },
            .remove = { .oldestLeft = 6000, .oldestTop = 2100, .oldestBoxLeft = 6000, .oldestBoxTop = 1620,
                .newestLeft = 6000, .newestTop = 3240, .newestBoxLeft = 6000, .newestBoxTop = 2760, .boxWidth = 1455 },
            .pattern = "0#-0#-0#-0#-0#-0#" },
    } };
    // clang-format on

    constexpr int kBoxTop = 60;

    // The layout row of the family, from the five rows above.
    const StatsLayout& layoutOf(Family family) { return tracker::familyRow(kLayouts, family); }

    QString nameOf(const char* text) { return QString::fromLatin1(text); }

}

StatsWindow::StatsWindow(Family family)
    : ChildWindow(nameOf(tracker::trackerFamily(family)->statsWindow), Border::ToolWindow)
    , m_family(family)
{
    using platform::placeControl;
    const StatsLayout& layout = layoutOf(family);
    const QString prefix = nameOf(tracker::trackerFamily(family)->prefix);
    setSizeTwips(layout.width, layout.height);
    setFont(platform::windowFont(8.25));
    platform::setHelpContext(this, HelpTopic::Statistics);
    // Without a caption, the title comes from the current row's name in Form_Load.
    if (layout.caption)
        setWindowTitle(nameOf(layout.caption));

    // The report is read-only but can be selected, so the Find/Highlight panel can colour its text
    // and a right click can copy it.
    m_report = new platform::RichTextBox(nameOf(tracker::trackerFamily(family)->statsBox), this);
    placeControl(m_report, m_report->objectName(), 60, kBoxTop, layout.boxWidth, layout.boxHeight);
    m_report->setReadOnly(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_report->setFocusPolicy(Qt::ClickFocus);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box has no horizontal scroll bar: one would hide the last line of a report sized for its box.
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A white base makes text coloured white by the Find/Highlight panel vanish, which is how that
    // panel "hides" numbers.
    QPalette white = m_report->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_report->setPalette(white);
    platform::setHelpContext(m_report, HelpTopic::Statistics);

    auto* frame = new platform::Frame3D(QStringLiteral("Frame1"), QStringLiteral("Sort By"), this);
    placeControl(frame, frame->objectName(), layout.frameLeft, 0, layout.frameWidth, layout.frameHeight);
    // Options are stacked 360 twips apart from 240 inside the frame: Pick 4's seventh option sits
    // at 240 + 6 × 360 = 2400 and ends at 2655, inside its frame height of 2715.
    int top = 240;
    for (const SortOption& option : layout.options) {
        auto* button = new platform::Option3D(nameOf(option.name), nameOf(option.caption), frame);
        placeControl(button, button->objectName(), 120, top, layout.frameWidth - 180, 255);
        button->setFocusPolicy(Qt::NoFocus);
        platform::setHelpContext(button, HelpTopic::Statistics);
        platform::setHint(button, nameOf(option.hint));
        m_options.push_back(button);
        top += 360;
    }
    m_options.front()->setValue(true);

    const RemoveControls& r = layout.remove;
    // Remove buttons start hidden and disabled; showRemoveControls shows them, and
    // limitRemoveButtons enables them.
    auto removeButton = [&](const QString& name, const QString& caption, int left, int buttonTop) {
        auto* b = new platform::PushButton(name, caption, this);
        placeControl(b, name, left, buttonTop, 1455, 375);
        platform::setHelpContext(b, HelpTopic::AddingWinners);
        b->hide();
        b->setEnabled(false);
        return b;
    };
    // Entry boxes are one control high, with no scroll bars, take no focus and start hidden.
    auto entryBox = [&](const char* name, int left, int boxTop) {
        auto* box = new platform::RichTextBox(nameOf(name), this);
        placeControl(box, box->objectName(), left, boxTop, r.boxWidth, 375);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->hide();
        return box;
    };
    m_removeOldest = removeButton(
        QStringLiteral("cmd%1UndoFirst").arg(prefix), QStringLiteral("Remove Oldest"), r.oldestLeft, r.oldestTop);
    m_oldest = entryBox("rtxtOldest", r.oldestBoxLeft, r.oldestBoxTop);
    m_removeNewest = removeButton(
        QStringLiteral("cmd%1StatEntryUndo").arg(prefix), QStringLiteral("Remove Newest"), r.newestLeft, r.newestTop);
    m_newest = entryBox("rtxtNewest", r.newestBoxLeft, r.newestBoxTop);

    platform::setHint(this, QString());
    platform::setHint(
        m_report, QStringLiteral("Right click this part of the Stat window to copy the contents to the clipboard"));
    platform::setHint(m_removeNewest,
        QStringLiteral("This temporarily removes the newest entry with each click. Click the \"Statistics\" button to "
                       "reset them."));
    platform::setHint(m_removeOldest,
        QStringLiteral("This temporarily removes the oldest entry with each click. Click the \"Statistics\" button to "
                       "reset them."));

    // Connected after "Number" is selected, so opening builds no report of its own.
    for (platform::Option3D* option : m_options)
        connect(option, &platform::Option3D::clicked3D, this, &StatsWindow::optSort_Click);
    connect(m_removeOldest, &QPushButton::clicked, this, &StatsWindow::cmdUndoFirst_Click);
    connect(m_removeNewest, &QPushButton::clicked, this, &StatsWindow::cmdStatEntryUndo_Click);
    // A right click on the report copies it to the clipboard.
    connect(m_report, &platform::RichTextBox::rightClicked, this, &StatsWindow::rtxtPS_MouseDown);
}

// Form_Load and Form_Unload run each time the window is loaded or unloaded, so their signals
// follow its opening and closing.
void StatsWindow::loaded() { Form_Load(); }

void StatsWindow::unload() { Form_Unload(); }

// Only caption-less families are resized, and only when a current row exists; otherwise the
// designed size stays and no title is set.
void StatsWindow::Form_Load()
{
    const StatsLayout& layout = layoutOf(m_family);
    if (!layout.caption) {
        if (const GameRow* row = tracker::currentRow(m_family)) {
            // The report box grows with the matrix, the window with it, keeping the designed margin below.
            const int box = row->statsBoxHeight;
            m_report->setFixedHeight(platform::toPixels(box));
            setSizeTwips(layout.width, layout.height - layout.boxHeight + box);
            setWindowTitle(QStringLiteral("%1 Stats").arg(nameOf(row->name)));
        }
    }
    const QSizeF main = mainWindowSizeTwips();
    // The window sits 100 twips from the main window's left, centred vertically.
    moveTwips(100, (main.height() - outerHeightTwips()) / 2.0);
    emit tracker::TrackerEvents::instance().statsWindowChanged(m_family);
}

void StatsWindow::Form_Unload()
{
    platform::showHint(QString());
    // This window has left the open windows already, so the tracker's button reads "Compile Stats" again.
    emit tracker::TrackerEvents::instance().statsWindowChanged(m_family);
}

// The index of the selected option, which is also its sort number; 0 ("Number") when none is on.
int StatsWindow::sortOption() const
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->value())
            return static_cast<int>(i);
    }
    return 0;
}

// The report takes the current time from platform::now along with the game row, the entries and
// the sort.
void StatsWindow::showReport(const GameRow& game, const EntryList& entries)
{
    m_report->setText(QString::fromStdString(stats::statisticsReport(game, entries, sortOption(), platform::now())));
}

// The four widgets that are shown together.
std::array<QWidget*, 4> StatsWindow::removeControls() const
{
    return { m_removeOldest, m_removeNewest, m_oldest, m_newest };
}

QString StatsWindow::formatEntry(const std::string& entry) const
{
    // The boxes are one line high: an entry holding a line end shows it as a blank, as the tracker's list does.
    return QString::fromStdString(platform::onOneLine(platform::formatDigits(entry, layoutOf(m_family).pattern)));
}

// Slot 1 holds an entry only when the list has at least two, so neither button can be clicked with
// a single entry left.
void StatsWindow::limitRemoveButtons(const EntryList& list)
{
    const bool two = !list[1].empty();
    m_removeOldest->setEnabled(two);
    m_removeNewest->setEnabled(two);
}

// Without a current list the boxes are shown but left as they are, and both buttons are disabled.
void StatsWindow::showRemoveControls()
{
    for (QWidget* w : removeControls())
        w->show();
    const EntryList* list = tracker::currentList(m_family);
    if (!list) {
        m_removeOldest->setEnabled(false);
        m_removeNewest->setEnabled(false);
        return;
    }
    limitRemoveButtons(*list);
    m_newest->setText(formatEntry(tracker::newestEntry(*list)));
    m_oldest->setText(formatEntry((*list)[0]));
}

// Only the option being chosen asks for a report; the option it clears passes false and asks
// nothing.
void StatsWindow::optSort_Click(bool selected)
{
    if (selected)
        emit reportWanted();
}

// Removes the oldest entry from the current list in place, and no file is written here. The report
// is rebuilt before the buttons and the oldest box are refreshed from the shortened list. A
// wheeler's "Statistics" button reloads the list from its file, which brings the entries back.
void StatsWindow::cmdUndoFirst_Click()
{
    EntryList* found = tracker::currentList(m_family);
    if (!found)
        return;
    EntryList& list = *found;
    tracker::removeOldest(list);
    emit reportWanted();
    limitRemoveButtons(list);
    m_oldest->setText(formatEntry(list[0]));
}

// The same as Remove Oldest but at the newest end, refreshing the newest box from what is now the
// newest entry.
void StatsWindow::cmdStatEntryUndo_Click()
{
    EntryList* found = tracker::currentList(m_family);
    if (!found)
        return;
    EntryList& list = *found;
    tracker::removeNewest(list);
    emit reportWanted();
    limitRemoveButtons(list);
    m_newest->setText(formatEntry(tracker::newestEntry(list)));
}

// Copies the whole report text, whatever is selected, with the notice shown by copyToClipboard.
void StatsWindow::rtxtPS_MouseDown()
{
    platform::copyToClipboard(
        m_report->text(), QStringLiteral(" A copy of the statistics was placed on the clipboard."));
}

}
