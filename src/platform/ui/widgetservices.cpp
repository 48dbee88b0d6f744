#include "platform/ui/widgetservices.h"

#include "platform/ui/childwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

namespace platform {

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgStyle style)
{
    // Owned by the window it stands over, which may be closed while the box is open; the box then goes with it.
    // That is the modal window open now, if any: only its handlers run while it is open, and it may not be the
    // active window yet (the window manager hands it the focus a moment after it appears) or any more (after
    // the focus went elsewhere).
    QWidget* over = QApplication::activeModalWidget();
    auto* box = new QMessageBox(over ? over : QApplication::activeWindow());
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
