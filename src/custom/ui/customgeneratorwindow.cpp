/*
 * Builds the Custom generator window's controls once in the constructor, after which the set-up
 * drives it through showExtraFrame, prepare and showConstantsNotice. The main button goes to a
 * SelectionModeSwitch together with two callbacks: drawSingle writes one drawn selection into the
 * position panels and the extra panel, and listMultiple sizes the Custom results window from the
 * current settings and fills it with as many selections as the switch's count. "Constants" runs
 * the constants dialog and shows or hides the notice from its answer, and "Reset" opens the set-up
 * by its registered name. Every read of settings goes through appState(), so the set-up's last OK
 * decides what is drawn.
 */
#include "custom/ui/customgeneratorwindow.h"

#include "custom/customselections.h"
#include "custom/customsettings.h"
#include "custom/ui/constantsdialogs.h"
#include "custom/ui/custommultiplewindow.h"

#include "core/families.h"
#include "generators/random.h"
#include "generators/ui/selectionmodeswitch.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/ui/windowregistry.h"

#include <QPointer>

#include <algorithm>

using core::appState;
using core::CustomSettings;
using core::Family;
using core::familyWindows;
using core::HelpTopic;

namespace custom {

namespace {

    // Places a control by name and twip geometry through placeControl, then hands it back with its
    // own type, so creating, placing and storing a control fit in one expression.
    template <typename T>
    T* placed(T* control, const QString& name, double left, double top, double width, double height)
    {
        platform::placeControl(control, name, left, top, width, height);
        return control;
    }

    // Turns the std::string results of the shared Custom code into the QString that captions and
    // text boxes take.
    QString text(const std::string& s) { return QString::fromStdString(s); }

}

CustomGeneratorWindow::CustomGeneratorWindow()
    : ChildWindow(QString::fromLatin1(familyWindows(Family::Custom).generator), Border::FixedNoControlBox)
{
    setFont(platform::windowFont(9.75, true));
    setSizeTwips(6690, 3870);
    setWindowTitle(QStringLiteral("Custom Number Generator"));
    platform::setHelpContext(this, HelpTopic::CustomGenerator);
    platform::setHint(this, QString());

    // Made in tab order: the main button first.
    const QFont buttonFont = platform::windowFont(8.25);
    // The main button starts with no caption and is given to the mode switch below, which owns
    // what it does when clicked.
    m_numbers = placed(
        new platform::PushButton({}, QString(), this), QStringLiteral("cmdCustNumbers"), 2580, 3300, 1515, 435);
    m_constants = placed(new platform::PushButton({}, QStringLiteral("Constants"), this),
        QStringLiteral("cmdCustomConstants"), 2580, 2760, 1515, 435);
    m_reset = placed(new platform::PushButton({}, QStringLiteral("Reset"), this),
        QStringLiteral("cmdCustomReconfigure"), 2580, 2220, 1515, 435);
    for (platform::PushButton* button : { m_numbers, m_constants, m_reset }) {
        button->setFont(buttonFont);
        platform::setHelpContext(button, HelpTopic::CustomGenerator);
    }

    // One display panel and one order label for each of the ten positions, 600 twips apart:
    // position 1 sits at left 360 and position 10 at 360 + 600 * 9 = 5760. All of them start
    // hidden, and prepare shows only the first picks of them. Array slot i - 1 holds position i.
    for (int i = 1; i <= kPositions; ++i) {
        const double left = 360.0 + 600 * (i - 1);
        auto* display
            = placed(new platform::Panel3D(this), QStringLiteral("pnlCustDisplay(%1)").arg(i), left, 360, 495, 375);
        auto* order = placed(new platform::Panel3D({}, QString::number(i), this),
            QStringLiteral("pnlNumberOrder(%1)").arg(i), left, 780, 495, 195);
        display->hide();
        order->hide();
        m_display[static_cast<std::size_t>(i - 1)] = display;
        m_order[static_cast<std::size_t>(i - 1)] = order;
    }

    // The extra number's panel is a child of the frame, so its 150, 240 are relative to the frame.
    // The frame stays hidden until showExtraFrame(true).
    m_extraFrame = placed(
        new platform::Frame3D({}, QStringLiteral("Extra"), this), QStringLiteral("fraCustExtra"), 2940, 1020, 780, 750);
    m_extra = placed(new platform::Panel3D(m_extraFrame), QStringLiteral("pnlCustExtra"), 150, 240, 495, 375);
    m_extraFrame->hide();

    // Hidden until showConstantsNotice(true), which the set-up's OK and the Constants button both
    // call.
    m_constantsOn = placed(new platform::Panel3D({}, QStringLiteral("Custom Constants are on"), this),
        QStringLiteral("pnlCustomConstantsOn"), 1560, 60, 3495, 240);
    m_constantsOn->hide();
    m_based = placed(new platform::Panel3D(this), QStringLiteral("pnlCustomBased"), 360, 1800, 5955, 240);

    auto* multipleFrame
        = placed(new platform::Frame3D({}, QString(), this), QStringLiteral("Frame3D2"), 120, 2100, 2130, 1455);
    // Twip rectangles (left, top, width, height) of the multiple-selection controls inside
    // multipleFrame, looked up by control name.
    const generators::SelectionModeSwitch::Places multiplePlaces {
        { "chkCustMultiple", { 150, 180, 1905, 315 } },
        { "pnlCustMultiple", { 180, 840, 495, 375 } },
        { "pnlScroll", { 840, 840, 1155, 375 } },
        { "hsbCustMultiple", { 60, 60, 1050, 240 } },
    };
    // The first callback draws one selection into the panels, and the second lists multiple
    // selections in the results window named here.
    m_mode = new generators::SelectionModeSwitch(m_numbers, multipleFrame, multiplePlaces, 40,
        HelpTopic::CustomGenerator, QString::fromLatin1(familyWindows(Family::Custom).results),
        { [this] { drawSingle(); }, [this] { listMultiple(); } });

    auto* infoFrame
        = placed(new platform::Frame3D({}, QString(), this), QStringLiteral("Frame3D4"), 4440, 2100, 2130, 1455);
    // The five information lines share one left and width inside infoFrame and are stacked 240
    // twips apart, from top 180 down to 1140.
    const auto infoPanel = [infoFrame](const char* name, double top) {
        return placed(new platform::Panel3D(infoFrame), QString::fromLatin1(name), 60, top, 1995, 240);
    };
    m_range = infoPanel("pnlCustNumRange", 180);
    m_picks = infoPanel("pnlCustPicks", 420);
    m_repeat = infoPanel("pnlCustNumRepeat", 660);
    m_extraStatus = infoPanel("pnlCustExtraStatus", 900);
    m_orderStatus = infoPanel("pnlCustOrderStatus", 1140);

    platform::setHint(
        m_constants, QStringLiteral("Click here to mix your own numbers with random ones or to cancel them"));
    platform::setHint(
        m_reset, QStringLiteral("This will display the Custom Setup Window and you can change the configuration"));
    platform::setHint(
        infoFrame, QStringLiteral("This info reflects the current setup. Click the Reset button to make any changes."));
    platform::setHint(multipleFrame, QString());

    connect(m_constants, &QPushButton::clicked, this, &CustomGeneratorWindow::cmdCustomConstants_Click);
    connect(m_reset, &QPushButton::clicked, this, &CustomGeneratorWindow::cmdCustomReconfigure_Click);
}

void CustomGeneratorWindow::showExtraFrame(bool shown) { m_extraFrame->setVisible(shown); }

// Every position is hidden and emptied first, so a picks count smaller than the previous one
// leaves no stale panel or number showing.
void CustomGeneratorWindow::prepare(const CustomSettings& settings)
{
    for (int i = 0; i < kPositions; ++i) {
        m_display[static_cast<std::size_t>(i)]->hide();
        m_order[static_cast<std::size_t>(i)]->hide();
        m_display[static_cast<std::size_t>(i)]->setCaption(QString());
    }
    m_extra->setCaption(QString());
    // Clamping keeps the loop inside the ten-slot arrays. A stored picks value of 12 shows all 10
    // positions, and a negative one shows none.
    const int picks = std::clamp(static_cast<int>(settings.CustomPicks), 0, kPositions);
    for (int i = 0; i < picks; ++i) {
        m_display[static_cast<std::size_t>(i)]->show();
        m_order[static_cast<std::size_t>(i)]->show();
    }
    const InformationTexts lines = informationTexts(settings);
    m_range->setCaption(text(lines.range));
    m_picks->setCaption(text(lines.picks));
    m_repeat->setCaption(text(lines.repeat));
    m_extraStatus->setCaption(text(lines.extra));
    m_orderStatus->setCaption(text(lines.order));
}

void CustomGeneratorWindow::showConstantsNotice(bool shown) { m_constantsOn->setVisible(shown); }

void CustomGeneratorWindow::loaded() { centreInMainWindow(); }

void CustomGeneratorWindow::unload() { platform::showHint(QString()); }

// The loop stops at whichever is shorter, the selection or the ten panels, so a longer selection
// never writes past m_display. The extra panel is written only when the selection has an extra
// number, and is otherwise left as it was.
void CustomGeneratorWindow::drawSingle()
{
    const core::AppState& state = appState();
    const Selection selection = drawSelection(state);
    for (std::size_t p = 0; p < selection.numbers.size() && p < m_display.size(); ++p)
        m_display[p]->setCaption(QString::number(selection.numbers[p]));
    if (selection.extra)
        m_extra->setCaption(QString::number(*selection.extra));
    m_based->setCaption(text(generators::singleBasedText()));
}

void CustomGeneratorWindow::listMultiple()
{
    // showResults can return null or a window that is not a CustomMultipleWindow. qobject_cast
    // gives null in both cases, and then nothing is written.
    auto* results = qobject_cast<CustomMultipleWindow*>(m_mode->showResults());
    if (!results)
        return;
    const core::AppState& state = appState();
    // The widths come from the current settings and are set before the text, so the window fits
    // the numbers it is about to hold.
    const ResultsWidths widths = resultsWidths(state.Custom);
    results->setWidths(widths.window, widths.box);
    results->setText(text(selectionsText(state, m_mode->count())));
}

void CustomGeneratorWindow::cmdCustomConstants_Click()
{
    // The dialog goes with this window should the window close while it is open; nothing here is touched then.
    const QPointer<CustomGeneratorWindow> self(this);
    const ConstantsNotice notice = runConstantsDialog(this);
    // The notice is shown only for the Show answer; any other answer hides it.
    if (self)
        showConstantsNotice(notice == ConstantsNotice::Show);
}

// Opens the set-up dialog, whose OK prepares this window again for the settings it stores.
void CustomGeneratorWindow::cmdCustomReconfigure_Click()
{
    shell::openDialog(QString::fromLatin1(core::windows::CustomSetUp));
}

}
