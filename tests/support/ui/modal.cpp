#include "support/ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

    // Ends the window's event loop whatever its own reject or close steps would do: a dialog's base done()
    // hides it, which returns its exec().
    void forceClosed(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->QDialog::done(QDialog::Rejected);
        else
            modal->hide();
    }

    void closeEveryModal()
    {
        QPointer<QWidget> previous;
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal == previous)
                break; // it would not close; the action's own end is left to the test's timeout
            ADD_FAILURE() << "a modal window was still open at the deadline: " << modal->metaObject()->className()
                          << " \"" << qPrintable(modal->objectName()) << "\" (\"" << qPrintable(modal->windowTitle())
                          << "\")";
            previous = modal;
            forceClosed(modal);
        }
    }

}

bool expectModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer,
    std::chrono::milliseconds deadline)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(std::chrono::milliseconds(5));
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll.stop();
        seen = true;
        answer(modal);
    });
    QTimer guard;
    guard.setInterval(deadline);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        poll.stop();
        closeEveryModal();
        // Whatever the action opens after this is closed as well, until it returns.
        guard.setInterval(std::chrono::milliseconds(50));
    });
    poll.start();
    guard.start();
    action();
    poll.stop();
    guard.stop();
    if (!seen)
        ADD_FAILURE() << "no modal window opened";
    return seen;
}

}
