/*
 * Base of the constants dialogs: it builds their boxes, panels and OK and Off/Cancel buttons, and
 * turns the buttons into calls to storeConstants and clearConstants. The constructor reads its
 * class's stored boxes once. A derived dialog then adds its boxes with addBox in box order,
 * because each box is seeded from the stored list by index and OK hands the typed digits over in
 * that same order. It calls finish last to size, centre and focus.
 */
#include "custom/ui/customconstantsdialog.h"

#include "core/helptopic.h"
#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"

using core::HelpTopic;

namespace custom {

namespace {

    constexpr double kButtonTop = 1680;
    constexpr double kButtonWidth = 1215;
    constexpr double kButtonHeight = 435;

}

CustomConstantsDialog::CustomConstantsDialog(const QString& name, ConstantClass kind, QWidget* parent)
    : DialogWindow(name, Border::DialogNoCaption, parent)
    , m_kind(kind)
    , m_stored(storedBoxes(kind))
{
    setFont(platform::windowFont(8.25, true));
    platform::setHelpContext(this, HelpTopic::Constants);
    platform::setHint(this, QString());
}

platform::MaskedEdit* CustomConstantsDialog::addBox(
    const char* name, const char* mask, double left, double top, double width, double height, bool enterIsOK)
{
    auto* box = new platform::MaskedEdit({}, QString::fromLatin1(mask), this);
    platform::placeControl(box, QString::fromLatin1(name), left, top, width, height);
    // The index is the count of boxes added so far, so the first box gets the first stored string,
    // and boxes beyond the stored list start empty.
    const std::size_t k = m_boxes.size();
    box->setDigits(k < m_stored.size() ? m_stored[k] : std::string());
    platform::setHelpContext(box, HelpTopic::Constants);
    // Only boxes created with enterIsOK act on Enter, which runs the same OK handler as the
    // button.
    if (enterIsOK)
        connect(box, &platform::MaskedEdit::enterPressed, this, &CustomConstantsDialog::cmdConstantOK_Click);
    m_boxes.push_back(box);
    return box;
}

void CustomConstantsDialog::addPanel(
    const char* name, const char* caption, double left, double top, double width, double height)
{
    platform::placeControl(new platform::Panel3D({}, QString::fromLatin1(caption), this), QString::fromLatin1(name),
        left, top, width, height);
}

void CustomConstantsDialog::addButtons(const char* okName, const char* cancelName, double cancelLeft)
{
    auto* ok = new platform::PushButton({}, QStringLiteral("OK"), this);
    platform::placeControl(ok, QString::fromLatin1(okName), 60, kButtonTop, kButtonWidth, kButtonHeight);
    auto* cancel = new platform::PushButton({}, QStringLiteral("Off/Cancel"), this);
    platform::placeControl(
        cancel, QString::fromLatin1(cancelName), cancelLeft, kButtonTop, kButtonWidth, kButtonHeight);
    for (platform::PushButton* button : { ok, cancel }) {
        // The buttons keep the regular face of the window font.
        button->setFont(platform::windowFont(8.25));
        platform::setHelpContext(button, HelpTopic::Constants);
    }
    platform::setHint(ok, QStringLiteral("This puts the constants into effect"));
    platform::setHint(
        cancel, QStringLiteral("Click to turn the constants off or to cancel the command before entering them"));
    connect(ok, &QPushButton::clicked, this, &CustomConstantsDialog::cmdConstantOK_Click);
    connect(cancel, &QPushButton::clicked, this, &CustomConstantsDialog::cmdConstantCancel_Click);
}

void CustomConstantsDialog::finish(double width, double height)
{
    setSizeTwips(width, height);
    centreOnScreen();
    // With no boxes added, nothing takes the focus.
    if (!m_boxes.empty())
        m_boxes.front()->setFocus();
}

void CustomConstantsDialog::done(int result)
{
    // The hint is cleared on every close that goes through done, whether by OK or Off/Cancel.
    platform::showHint(QString());
    DialogWindow::done(result);
}

void CustomConstantsDialog::cmdConstantOK_Click()
{
    std::vector<std::string> typed;
    typed.reserve(m_boxes.size());
    for (const platform::MaskedEdit* box : m_boxes)
        typed.push_back(box->digits());
    const ConstantsOutcome outcome = storeConstants(m_kind, typed);
    // The beep comes before the message box; a rejection shows its message with no beep.
    if (outcome.kind == ConstantsOutcome::Kind::NothingEntered)
        platform::beep();
    if (!outcome.message.empty())
        platform::msgBox(QString::fromStdString(outcome.message), outcome.style, QString::fromStdString(outcome.title));
    // Only a stored entry closes the dialog. Otherwise it stays open with the boxes as typed and
    // the focus on the box the check named, which is skipped when that index has no box.
    if (outcome.kind == ConstantsOutcome::Kind::Stored) {
        done(Accepted);
        return;
    }
    const std::size_t focus = static_cast<std::size_t>(outcome.focusBox);
    if (focus < m_boxes.size())
        m_boxes[focus]->setFocus();
}

void CustomConstantsDialog::cmdConstantCancel_Click()
{
    // The class is emptied before the dialog closes as rejected, so Off/Cancel also turns off
    // constants stored earlier.
    clearConstants(m_kind);
    done(Rejected);
}

}
