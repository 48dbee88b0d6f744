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
    return expectModals(action, { answer }, deadline);
}

bool expectModals(const std::function<void()>& action, const std::vector<std::function<void(QWidget*)>>& answers,
    std::chrono::milliseconds deadline)
{
    std::size_t seen = 0;
    // The window answered last, while it is still there: one that an answer left open is not the next one.
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(std::chrono::milliseconds(5));
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answered)
            return;
        answered = modal;
        const std::size_t next = seen++;
        if (seen == answers.size())
            poll.stop();
        answers[next](modal);
    });
    QTimer guard;
    guard.setInterval(deadline);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        poll.stop();
        closeEveryModal();
        // Whatever the action opens after this is closed as well, until it returns.
        guard.setInterval(std::chrono::milliseconds(50));
    });
    if (!answers.empty())
        poll.start();
    guard.start();
    action();
    poll.stop();
    guard.stop();
    if (seen == 0 && !answers.empty())
        ADD_FAILURE() << "no modal window opened";
    else if (seen < answers.size())
        ADD_FAILURE() << "only " << seen << " of " << answers.size() << " modal windows opened";
    return seen == answers.size();
}

}
