/*
 * The Custom set-up dialog builds its OK button, three labelled scroll bars with value panels, and
 * three Yes/No option pairs, then calls Form_Load. Form_Load loads the stored settings into
 * appState().Custom and sets the controls from them. The two limit handlers keep lower no greater
 * than upper by dragging the other bar along. OK turns the controls into settings, prepares the
 * generator, and closes only when setUpProblem finds nothing; whether it closes or not, OK keeps
 * constants for the new settings and saves them.
 */
#include "custom/ui/customsetupdialog.h"

#include "custom/customsettings.h"
#include "custom/ui/customgeneratorwindow.h"

#include "core/families.h"
#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/modality.h"
#include "shell/ui/windowregistry.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>

using core::appState;
using core::Family;
using core::familyWindows;
using core::HelpTopic;

namespace custom {

namespace {

    // Places a control by name and twip geometry, then returns it with its own type for storing.
    template <typename T>
    T* placed(T* control, const QString& name, double left, double top, double width, double height)
    {
        platform::placeControl(control, name, left, top, width, height);
        return control;
    }

    // The right end of the sunken panel that holds a scroll bar; the maximum's label ends there.
    constexpr double kBarPanelRight = 840 + 1155;

    // One row describing a labelled bar: its frame's name, caption and position; the bar's and
    // value panel's names; the range, start value and page step; where the maximum's label starts;
    // and the frame's hint.
    struct NumberBar {
        const char* frame;
        const char* caption;
        double left, top;
        const char* bar;
        const char* panel;
        int lowest, highest, initial, largeChange;
        double maximumLabelLeft;
        const char* hint;
    };

    // Changes a bar only when its value differs, so the two limits' handlers cannot set each other for ever.
    void setBar(QScrollBar* bar, int value)
    {
        // Example: raising lower to 50 while upper is 40 sets upper to 50. The upper handler then
        // sees 50 <= 50 and calls setBar(lower, 50), which does nothing because lower is already
        // 50, so the chain stops there.
        if (bar->value() != value)
            bar->setValue(value);
    }

    void showValue(platform::Panel3D* panel, int value) { panel->setCaption(QString::number(value)); }

}

CustomSetUpDialog::CustomSetUpDialog(QWidget* parent)
    : DialogWindow(QString::fromLatin1(core::windows::CustomSetUp), Border::FixedNoControlBox, parent)
{
    setWindowTitle(QStringLiteral("Custom Setup"));
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(4755, 3855);
    platform::setHelpContext(this, HelpTopic::CustomSetup);
    platform::setHint(this, QString());
    const QFont regular = platform::windowFont(8.25);

    // First in the tab order.
    auto* ok = placed(
        new platform::PushButton({}, QStringLiteral("OK"), this), QStringLiteral("cmdCustomOK"), 1800, 3360, 1215, 435);
    ok->setFont(regular);
    platform::setHelpContext(ok, HelpTopic::CustomSetup);
    platform::setHint(ok, QStringLiteral("Options will go into effect and the Custom Display Window is brought up"));

    // clang-format off
    const NumberBar bars[] = {
        { .frame = "Frame3D5", .caption = "Number of Picks", .left = 1290, .top = 60, .bar = "hsbCustomNumofPicks",
            .panel = "pnlCustomNumofPicks", .lowest = kFewestPicks, .highest = kMostPicks, .initial = 5,
            .largeChange = 1, .maximumLabelLeft = 1680,
            .hint = "Range is one to ten picks (not including the extra number if it's checked)" },
        { .frame = "Frame3D1", .caption = "Lower Limit", .left = 120, .top = 1200, .bar = "hsbCustomLowerLimit",
            .panel = "pnlCustomDisplayLower", .lowest = kLowestNumber, .highest = kHighestNumber, .initial = 0,
            .largeChange = 10, .maximumLabelLeft = 1620, .hint = "Lower number range is from 0 to 999" },
        { .frame = "Frame3D2", .caption = "Upper Limit", .left = 2460, .top = 1200, .bar = "hsbCustomUpperLimit",
            .panel = "pnlCustomDisplayUpper", .lowest = kLowestNumber, .highest = kHighestNumber, .initial = 9,
            .largeChange = 10, .maximumLabelLeft = 1620, .hint = "Upper number range is from 0 to 999" },
    };
    // clang-format on
    std::vector<std::pair<QScrollBar*, platform::Panel3D*>> made;
    // In each frame: the value panel on the left, a sunken holder with the bar inside it, the
    // minimum's label under the holder's left end, and the maximum's label right-aligned so it
    // ends at kBarPanelRight. A label left of 1620 gives a width of 1995 - 1620 = 375.
    for (const NumberBar& b : bars) {
        auto* frame = placed(new platform::Frame3D({}, QString::fromLatin1(b.caption), this),
            QString::fromLatin1(b.frame), b.left, b.top, 2175, 1035);
        platform::setHint(frame, QString::fromLatin1(b.hint));
        auto* panel = placed(new platform::Panel3D({}, QString::number(b.initial), frame), QString::fromLatin1(b.panel),
            180, 360, 495, 375);
        auto* holder = placed(new platform::Panel3D(frame), QString(), 840, 360, 1155, 375);
        auto* bar = placed(new QScrollBar(Qt::Horizontal, holder), QString::fromLatin1(b.bar), 60, 60, 1035, 240);
        bar->setRange(b.lowest, b.highest);
        bar->setSingleStep(1);
        bar->setPageStep(b.largeChange);
        // Set before any handler is connected, so this does not write a panel; each panel was
        // already given the same initial value as its caption.
        bar->setValue(b.initial);
        platform::setHelpContext(bar, HelpTopic::CustomSetup);
        auto* lowest = placed(new QLabel(QString::number(b.lowest), frame), QString(), 900, 780, 375, 195);
        auto* highest = placed(new QLabel(QString::number(b.highest), frame), QString(), b.maximumLabelLeft, 780,
            kBarPanelRight - b.maximumLabelLeft, 195);
        highest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lowest->setFont(regular);
        highest->setFont(regular);
        made.emplace_back(bar, panel);
    }
    // The order of made follows the table above: picks, lower, upper.
    std::tie(m_picks, m_picksPanel) = made[0];
    std::tie(m_lower, m_lowerPanel) = made[1];
    std::tie(m_upper, m_upperPanel) = made[2];

    // Each row carries the addresses of the two member pointers it fills, so the loop below stores
    // the created options straight into the members.
    const struct {
        const char* frame;
        const char* caption;
        double left, width;
        const char* yes;
        const char* no;
        platform::Option3D** yesControl;
        platform::Option3D** noControl;
        const char* hint;
    } choices[] = {
        { "Frame3D6", "Extra Number", 120, 1395, "optCustomExtraYes", "optCustomExtraNo", &m_extraYes, &m_extraNo,
            "Choose yes for PowerBall like games. The lower and upper limits determine the number range" },
        { "Frame3D3", "Numbers Repeat", 1680, 1425, "optCustomRepeatYes", "optCustomRepeatNo", &m_repeatYes,
            &m_repeatNo, "Allow/prohibit numbers to duplicate within a single combination" },
        { "SSFrame1", "Display in Order", 3240, 1395, "optCustomOrderYes", "optCustomOrderNo", &m_orderYes, &m_orderNo,
            "Choose between displaying the selections in numerical order or in a random order" },
    };
    // In every frame, Yes sits above No, at tops 300 and 600.
    for (const auto& c : choices) {
        auto* frame = placed(new platform::Frame3D({}, QString::fromLatin1(c.caption), this),
            QString::fromLatin1(c.frame), c.left, 2340, c.width, 915);
        platform::setHint(frame, QString::fromLatin1(c.hint));
        *c.yesControl = placed(
            new platform::Option3D({}, QStringLiteral("Yes"), frame), QString::fromLatin1(c.yes), 480, 300, 735, 255);
        *c.noControl = placed(
            new platform::Option3D({}, QStringLiteral("No"), frame), QString::fromLatin1(c.no), 480, 600, 735, 255);
        platform::setHelpContext(*c.yesControl, HelpTopic::CustomSetup);
        platform::setHelpContext(*c.noControl, HelpTopic::CustomSetup);
    }

    // The Change and the Scroll of each bar do the same; a bar reports both as one change of its value.
    connect(m_lower, &QScrollBar::valueChanged, this, &CustomSetUpDialog::hsbCustomLowerLimit_Change);
    connect(m_upper, &QScrollBar::valueChanged, this, &CustomSetUpDialog::hsbCustomUpperLimit_Change);
    connect(m_picks, &QScrollBar::valueChanged, this, &CustomSetUpDialog::hsbCustomNumofPicks_Change);
    connect(ok, &QPushButton::clicked, this, &CustomSetUpDialog::cmdCustomOK_Click);

    // Runs after the handlers are connected, so each setBar that changes a bar also updates its
    // panel and keeps the limits in order. A stored value equal to a bar's initial value changes
    // nothing, and its panel already shows it.
    Form_Load();
}

// The dialog's parent is the top-level window that holds the MDI area, or none when there is no
// area.
void CustomSetUpDialog::run()
{
    QMdiArea* area = platform::ChildWindow::mdiArea();
    platform::execOwned(new CustomSetUpDialog(area ? area->window() : nullptr));
}

void CustomSetUpDialog::Form_Load()
{
    centreOnScreen();
    // Read, never written back here: only OK saves.
    auto& settings = appState().Custom;
    // Replaces the in-memory Custom settings with the stored ones before any control is set.
    settings = loadSettings(*platform::services().settings);
    const core::CustomSettings loaded = settings;
    // Lower is set before upper. With stored lower 50 and upper 60, lower pushes upper to 50 and
    // then upper moves to 60, both as stored. With stored 70 and 20, lower pushes upper to 70,
    // then upper pulls lower down to 20, and both end at 20.
    setBar(m_lower, loaded.LowerNumber);
    setBar(m_upper, loaded.UpperNumber);
    setBar(m_picks, loaded.CustomPicks);
    (loaded.Repeat == 0 ? m_repeatNo : m_repeatYes)->setValue(true);
    (loaded.InOrder == 0 ? m_orderNo : m_orderYes)->setValue(true);
    (loaded.Extra == 0 ? m_extraNo : m_extraYes)->setValue(true);
}

// Raising lower to or past upper drags upper along, so equal limits are allowed; each handler
// shows its own value last.
void CustomSetUpDialog::hsbCustomLowerLimit_Change(int value)
{
    if (value >= m_upper->value()) {
        setBar(m_upper, value);
        showValue(m_upperPanel, value);
    }
    showValue(m_lowerPanel, value);
}

// The mirror of the lower handler: lowering upper to or below lower pulls lower down with it.
void CustomSetUpDialog::hsbCustomUpperLimit_Change(int value)
{
    if (value <= m_lower->value()) {
        setBar(m_lower, value);
        showValue(m_lowerPanel, value);
    }
    showValue(m_upperPanel, value);
}

void CustomSetUpDialog::hsbCustomNumofPicks_Change(int value) { showValue(m_picksPanel, value); }

// Each flag is read only from its No button: it is true whenever No is not set.
SetUpChoice CustomSetUpDialog::choice() const
{
    SetUpChoice c;
    c.lower = m_lower->value();
    c.upper = m_upper->value();
    c.picks = m_picks->value();
    c.repeat = !m_repeatNo->value();
    c.extra = !m_extraNo->value();
    c.inOrder = !m_orderNo->value();
    return c;
}

void CustomSetUpDialog::cmdCustomOK_Click()
{
    auto& state = appState();
    // The new settings take effect in appState before they are checked, so a refused set-up still
    // changes them.
    state.Custom = settingsOf(choice());

    // The generator is made unseen on the first OK, and prepared for the new settings on every one.
    const QPointer<CustomGeneratorWindow> generator
        = shell::loadWindowAs<CustomGeneratorWindow>(QString::fromLatin1(familyWindows(Family::Custom).generator));
    // The generator is prepared even when the check below refuses the settings; it is shown only
    // when they pass.
    if (generator) {
        generator->showExtraFrame(state.Custom.Extra == 1);
        generator->prepare(state.Custom);
    }

    // An empty message means the settings passed.
    const std::string problem = setUpProblem(state.Custom);
    if (!problem.empty()) {
        platform::beep();
        platform::msgBox(
            QString::fromStdString(problem), platform::MsgStyle::Exclamation, QStringLiteral("How'd This Happen?!"));
    } else {
        // Closes the dialog before showing the generator, so the generator appears with the set-up
        // already gone.
        done(Accepted);
        if (generator)
            generator->showChild();
    }
    // The hint is cleared on both the refused and the accepted path.
    platform::showHint(QString());

    // A refused set-up still takes effect: its settings are in force and saved, and the constants follow them.
    const bool kept = keepConstantsFor(state);
    // keepConstantsFor's answer decides whether the generator shows the "constants are on" notice.
    if (generator)
        generator->showConstantsNotice(kept);
    saveSettings(state.Custom, *platform::services().settings);
}

// Every close clears the shared hint first.
void CustomSetUpDialog::done(int result)
{
    platform::showHint(QString());
    DialogWindow::done(result);
}

}
