/*
 * Runs the lucky-number dialog. The constructor lays out the OK, Change and Cancel buttons, a
 * six-place entry box and a telephone-style keypad that appends digits to the entry. loaded()
 * fills the box with the stored lucky number and watches the MDI area so the status bar is cleared
 * when focus leaves. OK accepts only an entry from 1 to 999999, stores it in the app state, turns
 * on lucky-number mode and closes. Cancel turns that mode off without touching the stored number.
 * Every exit path clears the status-bar hint.
 */
#include "generators/ui/luckynumberwindow.h"

#include "core/families.h"

#include "core/appstate.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/randommode.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using core::appState;
using core::HelpTopic;

namespace generators {

namespace {

    // The largest six-digit number, so the range check and kLongestEntry agree.
    constexpr double kHighest = 999999;
    // The button caption shared by both OK error messages.
    const QString kTryAgain = QStringLiteral("Try It Again");

}

LuckyNumberWindow::LuckyNumberWindow()
    : ChildWindow(QString::fromLatin1(core::windows::Lucky), Border::DialogNoCaption)
{
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(2175, 3675);
    // Every button and the entry box share the window's help topic.
    platform::setHelpContext(this, HelpTopic::LuckyNumber);
    platform::setHint(this, QString());

    auto* ok = new platform::PushButton({}, QStringLiteral("OK"), this);
    platform::placeControl(ok, QStringLiteral("cmdLuckyOK"), 600, 3180, 975, 435);
    auto* change = new platform::PushButton({}, QStringLiteral("Change"), this);
    platform::placeControl(change, QStringLiteral("cmdLuckyDelete"), 60, 2640, 975, 435);
    auto* cancel = new platform::PushButton({}, QStringLiteral("Cancel"), this);
    platform::placeControl(cancel, QStringLiteral("cmdLuckyCancel"), 1140, 2640, 975, 435);

    auto* frame = new platform::Frame3D({}, QStringLiteral("Enter your \"lucky number\""), this);
    platform::placeControl(frame, QStringLiteral("Frame3D1"), 60, 60, 2055, 2475);
    platform::setHint(frame, QString());
    m_entry = new platform::LineEntry({}, kLongestEntry, frame);
    platform::placeControl(m_entry, QStringLiteral("txtLucky"), 690, 300, 735, 315);

    // Digit 5 gives row 4 / 3 = 1 and column 4 % 3 = 1, so x 825 and y 1140; digit 0 gives row 3
    // and column 1, so x 825 and y 1980, directly under 8.
    for (int digit = 0; digit <= 9; ++digit) {
        // 1 to 9 in rows of three as on a telephone, 0 alone under 8.
        const int row = digit == 0 ? 3 : (digit - 1) / 3;
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        auto* key = new platform::PushButton({}, QString::number(digit), frame);
        platform::placeControl(
            key, QStringLiteral("cmdLuckyNum(%1)").arg(digit), 225 + 600 * column, 720 + 420 * row, 435, 375);
        // Keys take focus only by a click, so tabbing passes over all ten of them and follows the
        // order set below: OK, Change, Cancel, entry.
        key->setFocusPolicy(Qt::ClickFocus);
        // The digit is captured by value, so each key appends its own digit rather than the loop's
        // last one.
        connect(key, &QPushButton::clicked, this, [this, digit] { cmdLuckyNum_Click(digit); });
    }

    QWidget::setTabOrder(ok, change);
    QWidget::setTabOrder(change, cancel);
    QWidget::setTabOrder(cancel, m_entry);
    platform::setHint(ok, QStringLiteral("The number you've entered will go into effect when this is clicked"));
    platform::setHint(cancel, QStringLiteral("This will return the program back to the random pick method"));
    platform::setHint(change, QStringLiteral("Change the current number to a different one"));

    connect(ok, &QPushButton::clicked, this, &LuckyNumberWindow::cmdLuckyOK_Click);
    connect(change, &QPushButton::clicked, this, &LuckyNumberWindow::cmdLuckyDelete_Click);
    connect(cancel, &QPushButton::clicked, this, &LuckyNumberWindow::cmdLuckyCancel_Click);
}

void LuckyNumberWindow::loaded()
{
    moveTwips(100, 100);
    // Losing the focus to another window clears the status bar, as leaving by OK or Cancel does.
    connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        // The hint is cleared only when this window goes from active to inactive, not on every
        // activation change in the area.
        const bool wasActive = m_active;
        m_active = active && active == subWindow();
        if (wasActive && !m_active)
            platform::showHint(QString());
    });
    const std::string current = platform::plainNumber(appState().LuckyNumber);
    // A stored zero shows as an empty box rather than "0", so the user starts typing from nothing.
    m_entry->setText(platform::numericValue(current) == 0 ? QString() : QString::fromStdString(current));
}

void LuckyNumberWindow::unload() { platform::showHint(QString()); }

void LuckyNumberWindow::cmdLuckyNum_Click(int digit)
{
    // The keys stop where typing stops.
    if (m_entry->text().size() < kLongestEntry)
        m_entry->setText(m_entry->text() + QString::number(digit));
}

void LuckyNumberWindow::cmdLuckyDelete_Click() { m_entry->clear(); }

void LuckyNumberWindow::cmdLuckyOK_Click()
{
    const QString entry = m_entry->text();
    // An empty entry is refused without clearing anything, and the window stays open.
    if (entry.isEmpty()) {
        platform::msgBox(
            QStringLiteral("You must enter a number or click Cancel"), platform::MsgStyle::Exclamation, kTryAgain);
        platform::showHint(QString());
        return;
    }
    const double value = platform::numericValue(entry.toStdString());
    // An exponent can name a number far past what six places can show; the range message covers it too.
    if (!(value >= 1 && value <= kHighest)) {
        platform::msgBox(
            QStringLiteral("The number has to be between 1 and 999999"), platform::MsgStyle::Exclamation, kTryAgain);
        // A rejected entry is cleared so the user types afresh.
        m_entry->clear();
        platform::showHint(QString());
        return;
    }
    // Every whole number up to 999999 fits exactly in a float, so the stored value equals the one
    // typed.
    appState().LuckyNumber = static_cast<float>(value);
    shell::setLuckyNumberMode(true);
    closeWindow();
    platform::showHint(QString());
}

void LuckyNumberWindow::cmdLuckyCancel_Click()
{
    // Only the mode changes; the stored lucky number stays for the next time the window opens.
    shell::setLuckyNumberMode(false);
    closeWindow();
    platform::showHint(QString());
}

}
