#include "platform/ui/widgetservices.h"

#include "platform/ui/childwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

    // Beside its caption a window manager's title bar holds the window's icon and up to three buttons (minimise,
    // maximise, close), with padding and the frame around them: room found ample in the common window managers.
    constexpr int kCaptionFurniture = 120;

    // A message box as wide as its whole title needs in the window manager's title bar, not only as wide as
    // its text and buttons: a short message under a long title ("Search Completed!" under "Pick 3 Find
    // (Tracker)") otherwise has its title cut to a few letters.
    class TitledMessageBox final : public QMessageBox {
    public:
        using QMessageBox::QMessageBox;

    protected:
        // The box sizes itself to its contents when shown and whenever its layout changes; the title's width
        // is then added to what it works out.
        bool event(QEvent* event) override
        {
            const bool handled = QMessageBox::event(event);
            if (event->type() == QEvent::LayoutRequest)
                fitTitle();
            return handled;
        }
        void showEvent(QShowEvent* event) override
        {
            QMessageBox::showEvent(event);
            fitTitle();
        }

    private:
        void fitTitle()
        {
            // Title bars draw their caption in a bold face about the size of the program's text.
            QFont caption = QApplication::font();
            caption.setBold(true);
            int wanted = QFontMetrics(caption).horizontalAdvance(windowTitle()) + kCaptionFurniture;
            if (const QScreen* shown = screen())
                wanted = std::min(wanted, shown->availableGeometry().width());
            if (width() < wanted)
                setFixedWidth(wanted);
        }
    };

}

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgStyle style)
{
    // Owned by the window it stands over, which may be closed while the box is open; the box then goes with it.
    // That is the modal window open now, if any: only its handlers run while it is open, and it may not be the
    // active window yet (the window manager hands it the focus a moment after it appears) or any more (after
    // the focus went elsewhere).
    QWidget* over = QApplication::activeModalWidget();
    auto* box = new TitledMessageBox(over ? over : QApplication::activeWindow());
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
        return MsgAnswer::Ok;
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
