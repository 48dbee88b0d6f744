/*
 * Builds and runs the modal constants dialog of each generator game from a fixed per-family layout
 * table. The constructor places the layout's masked boxes, buttons and panels, fills the boxes
 * from constantsBoxes, and wires Enter in any box and the OK button to one handler. That handler
 * hands the boxes' digits to storeConstants, whose outcome decides whether the dialog closes or
 * shows a message and moves the focus. Off/Cancel clears the game's constants and closes the
 * dialog. Places are in twips, as in the generator layouts.
 */
#include "generators/ui/constantsdialog.h"

#include "generators/constants.h"
#include "generators/ui/generatorlayout.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"

using core::Family;
using core::GameRow;
using core::HelpTopic;

namespace generators {

namespace {

    // One entry per family. The order of boxes in an entry is the index order handed to
    // storeConstants, and windowHelp says whether the window itself gets a help topic.
    struct ConstantsDialogLayout {
        struct Box {
            const char* name;
            const char* mask;
            Place place;
        };
        Family family;
        const char* window;
        double width, height;
        bool windowHelp;
        std::vector<Box> boxes;
        NamedPlace ok, cancel;
        std::vector<Caption> panels;
    };

    // The one panel caption shared by every layout whose boxes take two-digit numbers.
    const char* const kLeadingZero = "Include a \"0\" in front of single digits";

    // Built once, on the first call. PowerBall's main box must stay first and its ball box second,
    // because the check sends the focus to box 1 for a PowerBall error.
    const std::vector<ConstantsDialogLayout>& layouts()
    {
        // clang-format off
        static const std::vector<ConstantsDialogLayout> all {
            {
                Family::Pick3, "frmPick3Constant", 3195, 1575, true,
                { { "mskPick3Constant(0)", "#", { 840, 360, 255, 375 } },
                    { "mskPick3Constant(1)", "#", { 1440, 360, 255, 375 } },
                    { "mskPick3Constant(2)", "#", { 2040, 360, 255, 375 } } },
                { "cmdPick3ConstantOK", { 60, 1080, 1215, 435 } },
                { "cmdPick3ConstantCancel", { 1920, 1080, 1215, 435 } },
                { { "Panel3D3", "Place the number(s) in the order you want ", { 60, 60, 3075, 195 } },
                    { "Panel3D1", "  1           2           3", { 840, 780, 1455, 195 } } },
            },
            {
                Family::Pick4, "frmPick4Constant", 3135, 1575, true,
                { { "mskPick4Constant(0)", "#", { 840, 360, 255, 375 } },
                    { "mskPick4Constant(1)", "#", { 1260, 360, 255, 375 } },
                    { "mskPick4Constant(2)", "#", { 1680, 360, 255, 375 } },
                    { "mskPick4Constant(3)", "#", { 2100, 360, 255, 375 } } },
                { "cmdPick4ConstantOK", { 60, 1080, 1215, 435 } },
                { "cmdPick4ConstantCancel", { 1860, 1080, 1215, 435 } },
                { { "Panel3D3", "Place the number(s) in the order you want", { 60, 60, 3015, 195 } },
                    { "Panel3D1", "  1       2        3       4", { 840, 780, 1515, 195 } } },
            },
            {
                Family::PowerBall, "frmPowerConstant", 2835, 1710, true,
                { { "mskPowerConstant", "##-##-##-##-##", { 300, 360, 1455, 375 } },
                    { "mskPowerBallConstant", "##", { 2160, 360, 375, 375 } } },
                { "cmdPowerConstantOK", { 60, 1200, 1215, 435 } },
                { "cmdPowerConstantCancel", { 1560, 1200, 1215, 435 } },
                { { "Panel3D2", "  1st Five Numbers        PowerBall", { 300, 60, 2535, 195 } },
                    { "Panel3D1", kLeadingZero, { 60, 840, 2715, 255 } } },
            },
            {
                Family::Keno, "frmKenoConstant", 2895, 1530, false,
                { { "mskKenoConstant", "##-##-##-##-##-##-##-##-##-##", { 60, 180, 2775, 375 } } },
                { "cmdKenoConstantOK", { 60, 1020, 1215, 435 } },
                { "cmdKenoConstantCancel", { 1620, 1020, 1215, 435 } },
                { { "Panel3D1", kLeadingZero, { 60, 660, 2775, 255 } } },
            },
            {
                Family::Pick5, "frmPick5Constant", 2715, 1530, true,
                { { "mskPick5Constant", "##-##-##-##-##", { 660, 180, 1455, 375 } } },
                { "cmdPick5ConstantOK", { 60, 1020, 1215, 435 } },
                { "cmdPick5ConstantCancel", { 1440, 1020, 1215, 435 } },
                { { "Panel3D1", kLeadingZero, { 60, 660, 2595, 255 } } },
            },
            {
                Family::Pick6, "frmPick6Constant", 2715, 1530, true,
                { { "mskPick6Constant", "##-##-##-##-##-##", { 540, 180, 1695, 375 } } },
                { "cmdPick6ConstantOK", { 60, 1020, 1215, 435 } },
                { "cmdPick6ConstantCancel", { 1440, 1020, 1215, 435 } },
                { { "Panel3D1", kLeadingZero, { 60, 660, 2595, 255 } } },
            },
        };
        // clang-format on
        return all;
    }

    // A family without an entry, such as Custom, falls back to the first entry, Pick 3's.
    const ConstantsDialogLayout& layoutOf(Family family)
    {
        for (const ConstantsDialogLayout& layout : layouts()) {
            if (layout.family == family)
                return layout;
        }
        return layouts().front();
    }

    void place(QWidget* control, const char* name, const Place& where)
    {
        platform::placeControl(control, QString::fromLatin1(name), where.left, where.top, where.width, where.height);
    }

}

// The base class takes its window name from the same layout lookup that the body repeats.
ConstantsDialog::ConstantsDialog(const GameRow& game, QWidget* parent)
    : DialogWindow(QString::fromLatin1(layoutOf(game.family).window), Border::DialogNoCaption, parent)
    , m_game(game)
{
    const ConstantsDialogLayout& l = layoutOf(game.family);
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(l.width, l.height);
    // Keno's layout sets no window topic, but its boxes and buttons still get the constants topic
    // below.
    if (l.windowHelp)
        platform::setHelpContext(this, HelpTopic::Constants);
    platform::setHint(this, QString());

    // The stored values are read once. A box beyond them starts empty.
    const std::vector<std::string> stored = constantsBoxes(game);
    for (std::size_t k = 0; k < l.boxes.size(); ++k) {
        auto* box = new platform::MaskedEdit({}, QString::fromLatin1(l.boxes[k].mask), this);
        place(box, l.boxes[k].name, l.boxes[k].place);
        box->setDigits(k < stored.size() ? stored[k] : std::string());
        platform::setHelpContext(box, HelpTopic::Constants);
        // Enter in any box runs the same handler as OK.
        connect(box, &platform::MaskedEdit::enterPressed, this, &ConstantsDialog::cmdConstantOK_Click);
        m_boxes.push_back(box);
    }
    auto* ok = new platform::PushButton({}, QStringLiteral("OK"), this);
    place(ok, l.ok.name, l.ok.place);
    auto* cancel = new platform::PushButton({}, QStringLiteral("Off/Cancel"), this);
    place(cancel, l.cancel.name, l.cancel.place);
    for (const auto& panel : l.panels)
        place(new platform::Panel3D({}, QString::fromLatin1(panel.caption), this), panel.name, panel.place);

    for (QWidget* button : { static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel) })
        platform::setHelpContext(button, HelpTopic::Constants);
    platform::setHint(ok, QStringLiteral("This puts the constants into effect"));
    platform::setHint(
        cancel, QStringLiteral("Click to turn the constants off or to cancel the command before entering them"));
    connect(ok, &QPushButton::clicked, this, &ConstantsDialog::cmdConstantOK_Click);
    connect(cancel, &QPushButton::clicked, this, &ConstantsDialog::cmdConstantCancel_Click);

    centreOnScreen();
    // The focus starts in the first box.
    if (!m_boxes.empty())
        m_boxes.front()->setFocus();
}

// Clears the shown hint on every close, whichever button caused it.
void ConstantsDialog::done(int result)
{
    platform::showHint(QString());
    DialogWindow::done(result);
}

void ConstantsDialog::cmdConstantOK_Click()
{
    // Gathered in box order, so index k means the same box as in constantsBoxes and
    // storeConstants.
    std::vector<std::string> typed;
    for (const platform::MaskedEdit* box : m_boxes)
        typed.push_back(box->digits());
    const ConstantsOutcome outcome = storeConstants(m_game, typed);
    const QString message = QString::fromStdString(outcome.message);
    // Only Stored closes the dialog. Either message leaves it open for correction.
    switch (outcome.kind) {
    case ConstantsOutcome::Kind::Stored:
        done(Accepted);
        return;
    case ConstantsOutcome::Kind::Rejected:
        platform::msgBox(message, platform::MsgStyle::Exclamation, QStringLiteral("Entry Error"));
        break;
    case ConstantsOutcome::Kind::NothingEntered:
        platform::beep();
        platform::msgBox(message, platform::MsgStyle::Plain);
        break;
    }
    // The outcome's box index is checked against the box count before the focus is set.
    const std::size_t focus = static_cast<std::size_t>(outcome.focusBox);
    if (focus < m_boxes.size())
        m_boxes[focus]->setFocus();
}

void ConstantsDialog::cmdConstantCancel_Click()
{
    // The constants are cleared even when nothing was typed, so this button both cancels and turns
    // the game's constants off. The generator window then hides its panel because the result is
    // Rejected.
    clearConstants(m_game);
    done(Rejected);
}

}
