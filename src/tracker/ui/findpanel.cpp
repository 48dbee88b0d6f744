/*
 * Builds and drives one family's Find/Highlight panel. It has a search entry, a "Look In" frame
 * that picks the tracker's list or the statistics report, a colour frame, and Auto, Manual and
 * Close buttons. Manual colours whatever is selected in the chosen box. Auto calls the box's find
 * repeatedly, each call starting just past the last hit and colouring the selection after it,
 * until find returns -1. The target boxes are looked up by window name on every click, so the
 * panel keeps no pointer to another window. FindPos and FindStart carry the search position, and
 * Form_Load and the end of each Auto search reset both to 0.
 */
#include "tracker/ui/findpanel.h"

#include "tracker/trackerfamilies.h"
#include "tracker/ui/statsdriver.h"
#include "tracker/ui/statswindow.h"
#include "tracker/ui/trackerwindow.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "shell/ui/windowregistry.h"

#include <array>

using core::Family;
using core::HelpTopic;

namespace tracker {

namespace {

    // One family's layout in twips: the search entry's left, width and searchLength (given to
    // LineEntry), the White option's left, and the panel's height. windowHelp says whether the
    // panel itself gets a help context, and the last two fields are the Look In captions.
    struct FindLayout {
        Family family;
        int searchLeft, searchWidth, searchLength;
        int whiteLeft;
        int height;
        bool windowHelp;
        const char* trackerCaption;
        const char* statsCaption;
    };

    // One row for each of the five families; the search entry takes 8 for Pick 3 and Pick 4 and 20
    // for the others, and only PowerBall leaves the panel without its own help context.
    constexpr std::array<FindLayout, 5> kLayouts { {
        { Family::Pick3, 1620, 1035, 8, 1380, 2130, true, "Tracker ", "Stats " },
        { Family::Pick4, 1560, 1035, 8, 1380, 2130, true, "Tracker", "Stats" },
        { Family::Pick5, 960, 2235, 20, 1440, 2130, true, "Tracker", "Stats" },
        { Family::Pick6, 960, 2235, 20, 1380, 2115, true, "Tracker", "Stats" },
        { Family::PowerBall, 960, 2235, 20, 1380, 2130, false, "Tracker", "Stats" },
    } };

    // The panel's width in twips, the same for every family; only its height comes from the row.
    constexpr int kWidth = 4215;

    const FindLayout& layoutOf(Family family) { return tracker::familyRow(kLayouts, family); }

    QString nameOf(const char* text) { return QString::fromLatin1(text); }

    // The warning shown when the tracker's list is closed or empty, for both Manual and Auto.
    void noCanDo(const QString& what)
    {
        platform::msgBox(what, platform::MsgStyle::Exclamation, QStringLiteral("No Can Do"));
    }

}

// The window's name is the family's findPanel name, the name its factory is registered under; all
// positions and sizes below are twips.
FindPanel::FindPanel(Family family)
    : ChildWindow(nameOf(tracker::trackerFamily(family)->findPanel), Border::ToolWindow)
    , m_family(family)
{
    using platform::placeControl;
    const FindLayout& layout = layoutOf(family);
    const tracker::TrackerFamily& names = *tracker::trackerFamily(family);
    const QString prefix = nameOf(names.prefix);
    setSizeTwips(kWidth, layout.height);
    setFont(platform::windowFont(8.25));
    setWindowTitle(QStringLiteral("%1 Find/Highlight").arg(nameOf(names.title)));
    if (layout.windowHelp)
        platform::setHelpContext(this, HelpTopic::FindHighlight);

    // The control's name is built from the family's prefix and is passed on to placeControl as the
    // control's objectName.
    m_search = new platform::LineEntry(QStringLiteral("rtxt%1Find").arg(prefix), layout.searchLength, this);
    placeControl(m_search, m_search->objectName(), layout.searchLeft, 60, layout.searchWidth, 375);
    m_search->setFont(platform::windowFont(9.75));
    platform::setHelpContext(m_search, HelpTopic::FindHighlight);

    auto* lookIn = new platform::Frame3D(QStringLiteral("SSFrame2"), QStringLiteral("Look In"), this);
    placeControl(lookIn, lookIn->objectName(), 60, 480, 1275, 1035);
    auto* colours = new platform::Frame3D(QStringLiteral("SSFrame1"), QStringLiteral("Highlight Color"), this);
    placeControl(colours, colours->objectName(), 1440, 480, 2715, 1035);

    // Options are children of their frame, so left and top are measured inside it; each is first
    // sized to its caption and then clamped as below.
    auto option = [](platform::Frame3D* frame, const char* name, const QString& caption, int left, int top) {
        auto* o = new platform::Option3D(nameOf(name), caption, frame);
        o->adjustSize();
        o->move(platform::toPixels(left), platform::toPixels(top));
        // No wider than the frame's inside, so that a caption near its right ("Magenta") is fitted rather than
        // run over the frame's line.
        const int room = frame->inside().right() + 1 - o->x();
        if (o->width() > room)
            o->resize(room, o->height());
        // Options take no keyboard focus, so tabbing moves only through the entry and the three
        // buttons in the order set below.
        o->setFocusPolicy(Qt::NoFocus);
        platform::setHelpContext(o, HelpTopic::FindHighlight);
        return o;
    };
    m_tracker = option(lookIn, "optHighlightTracker", nameOf(layout.trackerCaption), 240, 300);
    m_stats = option(lookIn, "optHighlightStats", nameOf(layout.statsCaption), 240, 660);
    m_red = option(colours, "optHighlightRed", QStringLiteral("Red"), 180, 300);
    m_blue = option(colours, "optHighlightBlue", QStringLiteral("Blue"), 960, 300);
    m_magenta = option(colours, "optHighlightGreen", QStringLiteral("Magenta"), 1680, 300);
    m_black = option(colours, "optHighlightBlack", QStringLiteral("Black"), 600, 660);
    m_white = option(colours, "optHighlightWhite", QStringLiteral("White"), layout.whiteLeft, 660);

    // The three buttons share a top of 1620 and a size of 1215 by 435 twips; only their left
    // differs.
    auto button = [&](const QString& name, const QString& caption, int left) {
        auto* b = new platform::PushButton(name, caption, this);
        placeControl(b, name, left, 1620, 1215, 435);
        platform::setHelpContext(b, HelpTopic::FindHighlight);
        return b;
    };
    auto* autoFind = button(QStringLiteral("cmd%1HighlightSearch").arg(prefix), QStringLiteral("Auto"), 60);
    auto* manual = button(QStringLiteral("cmd%1Highlight").arg(prefix), QStringLiteral("Manual"), 1500);
    auto* close = button(QStringLiteral("cmd%1HighExit").arg(prefix), QStringLiteral("Close"), 2940);
    setTabOrder(m_search, autoFind);
    setTabOrder(autoFind, manual);
    setTabOrder(manual, close);

    platform::setHint(this, QString());
    platform::setHint(lookIn, QString());
    platform::setHint(m_search,
        QStringLiteral("Enter/change the number you want to search for then press the enter key for Auto Find"));
    platform::setHint(
        colours, QStringLiteral("Highlighting colors. Choosing white \"hides\" the numbers and black restores them"));
    platform::setHint(m_tracker, QStringLiteral("Click here to search for numbers in the the Tracker display "));
    platform::setHint(m_stats, QStringLiteral("Click here to search for numbers in the the Stats display "));
    platform::setHint(
        autoFind, QStringLiteral("This automatically finds and highlights the numbers you're searching for"));
    platform::setHint(manual,
        QStringLiteral(
            "Press the left mouse button and drag the cursor over what you want highlighted then click this"));
    platform::setHint(close, QStringLiteral("Closes the Find/Highlight panel"));

    // Enter in the search entry runs Auto as its button does. Only the Stats option is watched, so
    // choosing it while the statistics window is closed is refused at once.
    connect(close, &QPushButton::clicked, this, &FindPanel::cmdHighExit_Click);
    connect(manual, &QPushButton::clicked, this, &FindPanel::cmdHighlight_Click);
    connect(autoFind, &QPushButton::clicked, this, &FindPanel::cmdHighlightSearch_Click);
    connect(m_search, &platform::LineEntry::enterPressed, this, &FindPanel::cmdHighlightSearch_Click);
    connect(m_stats, &platform::Option3D::clicked3D, this, &FindPanel::optHighlightStats_Click);
}

// Runs each time the panel is loaded, so the selections and the search position start fresh.
void FindPanel::loaded() { Form_Load(); }

void FindPanel::unload() { platform::showHint(QString()); }

void FindPanel::Form_Load()
{
    // Centres the panel across the main window, 100 twips from its top. With a main width of 12000
    // and an outer width of 4300, the left is (12000 - 4300) / 2 = 3850.
    const QSizeF main = mainWindowSizeTwips();
    moveTwips((main.width() - outerWidthTwips()) / 2.0, 100);
    // Each frame keeps one option selected, so choosing one clears the others of its frame.
    m_red->setValue(true);
    m_tracker->setValue(true);
    // A new search starts from the beginning of the box, whatever an earlier panel reached.
    FindPos = 0;
    FindStart = 0;
}

// Looks the tracker window up by the family's tracker name on each call; null while it is not
// open.
platform::RichTextBox* FindPanel::trackerBox() const
{
    auto* window = shell::findWindowAs<TrackerWindow>(nameOf(tracker::trackerFamily(m_family)->tracker));
    return window ? window->listBox() : nullptr;
}

platform::RichTextBox* FindPanel::statsBox() const
{
    auto* window = shell::findWindowAs<StatsWindow>(nameOf(tracker::trackerFamily(m_family)->statsWindow));
    return window ? window->reportBox() : nullptr;
}

// Red, magenta, blue and white colour the selection and underline it. Black is never tested: it is
// the case left when none of the other four is on, and it alone clears the underline. A null box,
// such as a closed window's, is ignored.
void FindPanel::colourSelection(platform::RichTextBox* box) const
{
    if (!box)
        return;
    QColor colour = Qt::black;
    bool underline = true;
    if (m_red->value())
        colour = Qt::red;
    else if (m_magenta->value())
        colour = Qt::magenta;
    else if (m_blue->value())
        colour = Qt::blue;
    else if (m_white->value())
        colour = Qt::white;
    else
        underline = false;
    box->setSelectionUnderline(underline);
    box->setSelectionColor(colour);
}

void FindPanel::cmdHighExit_Click() { closeWindow(); }

// The tracker's list must hold text even when the Stats option is chosen. With Stats chosen but
// its window closed, nothing is coloured and nothing is said.
void FindPanel::cmdHighlight_Click()
{
    platform::RichTextBox* list = trackerBox();
    if (!list || list->text().isEmpty()) {
        noCanDo(QStringLiteral("There nothing in the display area to highlight"));
        return;
    }
    if (m_tracker->value())
        colourSelection(list);
    else if (m_stats->value() && tracker::statsWindowOpen(m_family))
        colourSelection(statsBox());
}

// A single click runs the whole search: the loop leaves only at the end of the box or when Stats
// is chosen with its window closed.
void FindPanel::cmdHighlightSearch_Click()
{
    const tracker::TrackerFamily& names = *tracker::trackerFamily(m_family);
    const QString target = m_search->text();
    platform::RichTextBox* list = trackerBox();
    if (!list || list->text().isEmpty()) {
        noCanDo(QStringLiteral("There nothing in the display area to search for"));
        return;
    }
    // An empty target is refused before the loop, and focus goes back to the entry for typing.
    if (target.isEmpty()) {
        platform::msgBox(QStringLiteral("Can't find it if you don't enter it"), platform::MsgStyle::Exclamation,
            QStringLiteral("Don't be Cute"));
        m_search->setFocus();
        return;
    }
    // Every step starts one character past the previous occurrence, so the search always moves on and ends.
    while (FindPos != -1) {
        platform::RichTextBox* box = nullptr;
        const char* window = nullptr;
        QString title;
        // The option and the box are read again on every pass, so the title and the window brought
        // forward at the end match the box that was searched.
        if (m_tracker->value()) {
            box = list;
            window = names.tracker;
            title = QStringLiteral("%1 Find (Tracker)").arg(nameOf(names.title));
        } else if (m_stats->value() && tracker::statsWindowOpen(m_family)) {
            box = statsBox();
            window = names.statsWindow;
            title = QStringLiteral("%1 Find (Stats)").arg(nameOf(names.title));
        } else {
            platform::msgBox(QStringLiteral("You can't search the Stats window if it isn't open. Click \"Compile "
                                            "Stats\" then try it again."),
                platform::MsgStyle::Exclamation, QStringLiteral("Hold On There"));
            return;
        }
        // With target "12" found at 5, then at 20, then no more: FindStart 6 gives 20, FindStart
        // 21 gives -1, and the search ends.
        FindStart = FindPos + 1;
        FindPos = box->find(target, FindStart, true, true);
        colourSelection(box);
        // The end of the search resets both positions, so the next Auto click starts over, then
        // brings the searched window forward by its registered name.
        if (FindPos == -1) {
            FindPos = 0;
            FindStart = 0;
            platform::msgBox(QStringLiteral("Search Completed!"), platform::MsgStyle::Information, title);
            shell::showWindow(nameOf(window));
            return;
        }
    }
}

// Runs on every click of the Stats option. Clearing it, or choosing it while the statistics window
// is open, does nothing. Choosing it while that window is closed warns the user and puts the
// choice back on Tracker.
void FindPanel::optHighlightStats_Click(bool selected)
{
    if (!selected || tracker::statsWindowOpen(m_family))
        return;
    platform::msgBox(
        QStringLiteral("You have to open the Stats window first. Click on \"Compile Stats\" then try it again."),
        platform::MsgStyle::Exclamation, QStringLiteral("Watch Out"));
    m_tracker->setValue(true);
}

}
