#include "odds/ui/oddswindow.h"

#include "core/families.h"

#include "core/helptopic.h"
#include "odds/oddstable.h"
#include "odds/ui/kenospots.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

using core::Family;

namespace odds {

namespace {

    constexpr double kTop = 500;

}

OddsWindow::OddsWindow(Family family)
    : ChildWindow(QString::fromLatin1(core::familyWindows(family).odds), Border::ToolWindow)
    , m_family(family)
{
    setFont(platform::windowFont(8.25));
    platform::setHelpContext(this, core::HelpTopic::Odds);
    platform::setHint(this, QStringLiteral("Just click on any other window to remove the odds display"));
}

const OddsSheet* OddsWindow::sheet() const
{
    if (m_family == Family::Keno)
        return kenoOdds(kenoSpots());
    const core::GameRow* game = core::servedGame(m_family);
    return game ? oddsOfGame(game->code) : nullptr;
}

void OddsWindow::loaded()
{
    // Read before anything is shown: the Keno spots as they are at this opening.
    const OddsSheet* odds = sheet();
    if (m_family == Family::Keno)
        setSizeTwips(kKenoOpeningWidth, kKenoOpeningHeight);
    else if (odds)
        setSizeTwips(odds->width, odds->height);
    // Centred by the size it opens at; Keno keeps this left edge when it takes the size of its spots.
    moveTwips((mainWindowSizeTwips().width() - outerWidthTwips()) / 2, kTop);
    if (odds)
        write(*odds);

    // Any other window taking the focus, or a click on the main window's own area, removes the odds.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isOtherWindow(now))
            Form_LostFocus();
    });
    connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active && active != subWindow())
            Form_LostFocus();
    });
    mdiArea()->viewport()->installEventFilter(this);
}

bool OddsWindow::isOtherWindow(const QWidget* focused) const
{
    if (!focused || focused == this || isAncestorOf(focused) || focused == subWindow())
        return false;
    // A menu opened over the odds is no other window, nor are the main window's menu bar and toolbar, which take
    // the focus only while the keyboard works a menu: the focus comes back here when they are done.
    if (focused->window()->windowType() == Qt::Popup)
        return false;
    const QMdiArea* area = mdiArea();
    if (focused->window() != area->window())
        return true;
    return focused == area || area->isAncestorOf(focused);
}

void OddsWindow::write(const OddsSheet& odds)
{
    if (m_family == Family::Keno)
        setSizeTwips(odds.width, odds.height);
    const int pitch = platform::linePitch(font());
    const QFont face = fittedFont(odds);
    int top = 0;
    for (const std::string& line : odds.lines) {
        auto* label = new QLabel(QString::fromStdString(line), this);
        label->setFont(face);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        // The window's background takes the mouse, for its status-bar line.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setGeometry(0, top, std::max(width(), label->sizeHint().width()), pitch);
        top += pitch;
        m_lines.push_back(label);
    }
    setWindowTitle(QString::fromStdString(odds.caption));
}

QFont OddsWindow::fittedFont(const OddsSheet& odds) const
{
    // The lines were laid out for letters narrower than ours: when the longest would be cut off, every line takes
    // its letters closer together by the same amount, so the columns keep their places against each other.
    QFont face = font();
    for (qreal spacing = 0; spacing >= platform::kTightestSpacing; spacing -= 0.25) {
        face.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        const QFontMetrics metrics(face);
        const bool fits = std::all_of(odds.lines.begin(), odds.lines.end(), [&](const std::string& line) {
            return metrics.horizontalAdvance(QString::fromStdString(line)) <= width();
        });
        if (fits)
            break;
    }
    return face;
}

QStringList OddsWindow::lines() const
{
    QStringList shown;
    for (const QLabel* line : m_lines)
        shown << line->text();
    return shown;
}

bool OddsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && mdiArea() && watched == mdiArea()->viewport())
        Form_LostFocus();
    return ChildWindow::eventFilter(watched, event);
}

void OddsWindow::Form_LostFocus()
{
    if (m_leaving)
        return;
    m_leaving = true;
    // Closed once the click that took the focus away has done its own work.
    QTimer::singleShot(0, this, [this] { closeWindow(); });
}

void OddsWindow::unload()
{
    m_leaving = true;
    if (QMdiArea* area = mdiArea())
        area->viewport()->removeEventFilter(this);
    platform::showHint(QString());
}

}
