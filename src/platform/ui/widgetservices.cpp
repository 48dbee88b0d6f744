#include "platform/ui/widgetservices.h"

#include "platform/ui/modality.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

    // Beside its caption a window manager's title bar holds the window's icon and up to three buttons (minimise,
    // maximise, close), with padding and the frame around them: room found ample in the common window managers.
    constexpr int kCaptionFurniture = 120;

    // How far a window manager's frame reaches out around a window's inside, read off the windows it has framed
    // already (they all wear the same frame), not the one being placed, which it frames only once it is on the
    // screen. With none framed yet (before the main window shows, or over frameless windows only) a frame of
    // nothing would let a box's title bar stand above the screen's top: the style's title bar and window edge
    // stand in for it.
    QMargins framesMargins(const QWidget* placed)
    {
        QMargins widest;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window == placed || !window->isVisible())
                continue;
            const QRect inside = window->geometry();
            const QRect frame = window->frameGeometry();
            widest.setLeft(std::max(widest.left(), inside.left() - frame.left()));
            widest.setTop(std::max(widest.top(), inside.top() - frame.top()));
            widest.setRight(std::max(widest.right(), frame.right() - inside.right()));
            widest.setBottom(std::max(widest.bottom(), frame.bottom() - inside.bottom()));
        }
        if (!widest.isNull())
            return widest;
        const QStyle* style = QApplication::style();
        // The style draws one frame around a window with a title bar: a child window's.
        const int edge = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        return { edge, style->pixelMetric(QStyle::PM_TitleBarHeight) + edge, edge, edge };
    }

    // A message box as wide as its whole title needs in the window manager's title bar as well as its message, and
    // sized and placed once, before it reaches the screen. A question is answered by its Yes or No button alone:
    // the toolkit takes Escape and a close for No, which at the program's end loses the winners the user typed.
    class TitledMessageBox final : public QMessageBox {
    public:
        TitledMessageBox(QWidget* owner, bool question)
            : QMessageBox(owner)
            , m_question(question)
        {
        }

        void reject() override
        {
            if (!m_question)
                QMessageBox::reject();
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (m_question && event->matches(QKeySequence::Cancel)) {
                event->accept();
                return;
            }
            QMessageBox::keyPressEvent(event);
        }

        // The title bar's close button and the window manager's close key alike; the toolkit's own handling would
        // note No as pressed even while the box stays open.
        void closeEvent(QCloseEvent* event) override
        {
            if (m_question) {
                event->ignore();
                return;
            }
            QMessageBox::closeEvent(event);
        }

        // Once on the screen the box keeps the size it opened with: its texts do not change while it is open. A
        // window manager may not yet have told the toolkit where it put the box, and a resize made then carries the
        // box to the place the toolkit last heard of, such as the screen's corner with the title above its edge.
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::LayoutRequest && isVisible())
                return QDialog::event(event); // NOLINT(bugprone-parent-virtual-call): the box's own resize is skipped
            return QMessageBox::event(event);
        }

        // The toolkit fits the box to its message, text, icon and buttons, and centres it on its owner here, before
        // the box is on the screen; a title that needs more room widens it about its centre.
        void showEvent(QShowEvent* event) override
        {
            QMessageBox::showEvent(event);
            const int forMessage = width();
            int forTitle = widthForTitle();
            if (const QScreen* shown = screen())
                forTitle = std::min(forTitle, shown->availableGeometry().width());
            const int wanted = std::max(forMessage, forTitle);
            QRect inside = geometry();
            inside.setLeft(inside.left() - (wanted - forMessage) / 2);
            inside.setWidth(wanted);
            if (wanted != forMessage)
                setFixedWidth(wanted);
            // A window is moved by the corner of its frame.
            move(keptOnScreen(inside).topLeft() - (geometry().topLeft() - pos()));
        }

    private:
        int widthForTitle() const
        {
            // Title bars draw their caption in a bold face about the size of the program's text.
            QFont caption = QApplication::font();
            caption.setBold(true);
            return QFontMetrics(caption).horizontalAdvance(windowTitle()) + kCaptionFurniture;
        }

        // The box with its frame and title bar wholly on the screen, so that its title can be read and the box moved.
        QRect keptOnScreen(QRect inside) const
        {
            const QScreen* shown = screen();
            if (!shown)
                return inside;
            const QMargins frame = framesMargins(this);
            const QRect room = shown->availableGeometry().marginsRemoved(frame);
            inside.moveLeft(std::max(room.left(), std::min(inside.left(), room.right() + 1 - inside.width())));
            inside.moveTop(std::max(room.top(), std::min(inside.top(), room.bottom() + 1 - inside.height())));
            return inside;
        }

        bool m_question;
    };

}

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgStyle style)
{
    // Owned by the window it stands over, which may go while the box is open: the box goes with it, and a question
    // then comes back unanswered, which its caller takes for neither Yes nor No.
    // That is the modal window open now, if any: only its handlers run while it is open, and it may not be the
    // active window yet (the window manager hands it the focus a moment after it appears) or any more (after
    // the focus went elsewhere).
    QWidget* over = QApplication::activeModalWidget();
    const bool question = asksYesOrNo(style);
    auto* box = new TitledMessageBox(over ? over : QApplication::activeWindow(), question);
    box->setWindowTitle(title);
    box->setText(prompt);
    switch (style) {
    case MsgStyle::Exclamation:
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Information:
        box->setIcon(QMessageBox::Information);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Plain:
        box->setIcon(QMessageBox::NoIcon);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::YesNoQuestion:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        break;
    case MsgStyle::YesNoExclamation:
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
        break;
    }
    switch (execOwned(box)) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return question ? MsgAnswer::Unanswered : MsgAnswer::Ok;
    }
}

void QtBeeper::beep() { QApplication::beep(); }

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

void installWidgetServices()
{
    Services& s = services();
    s.messages = std::make_unique<QtMessageBoxes>();
    s.beeper = std::make_unique<QtBeeper>();
    s.clipboard = std::make_unique<QtClipboard>();
}

}
