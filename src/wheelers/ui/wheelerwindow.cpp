/*
 * Runs every wheeler's Compute in a fixed order: the subclass's check, then the results window,
 * the please-wait window, one event-loop yield, then the pool store, the header and the selection
 * lines. While a run is under way, an application-wide event filter drops mouse, key, shortcut and
 * wheel input aimed at the window or its children. A QPointer to the window shows whether any
 * yield closed it. The same base class also limits how many constant boxes of a group may be
 * checked, and drives the statistics report.
 */
#include "wheelers/ui/wheelerwindow.h"

#include "core/families.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/ui/pleasewaitwindow.h"
#include "shell/ui/windowregistry.h"
#include "tracker/ui/statsdriver.h"

#include <QCoreApplication>
#include <QEvent>

using core::Family;
using core::familyWindows;
using generators::Invocation;
using generators::MultipleSelectionWindow;

namespace wheelers {

namespace {

    // Holds back the user's input to one window while it computes: a second Compute, "Clear" or a typed digit
    // would otherwise act on a run that is still under way. Input to other windows goes through.
    class InputHold final : public QObject {
    public:
        explicit InputHold(QWidget* window)
            : m_window(window)
        {
            QCoreApplication::instance()->installEventFilter(this);
        }
        ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
        Q_DISABLE_COPY_MOVE(InputHold)

    protected:
        // Only the input event types listed are examined; every other event passes. Returning true
        // drops the event.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::Wheel:
                break;
            default:
                return false;
            }
            const auto* widget = qobject_cast<const QWidget*>(watched);
            // m_window is a QPointer, so once the window is destroyed it reads null and nothing
            // more is held back.
            return m_window && widget && (widget == m_window || m_window->isAncestorOf(widget));
        }

    private:
        QPointer<QWidget> m_window;
    };

    QString text(const std::string& s) { return QString::fromStdString(s); }

}

WheelerWindow::WheelerWindow(Family family, const QString& name)
    : ChildWindow(name, Border::FixedNoControlBox)
    , m_family(family)
{
}

void WheelerWindow::compute(Invocation how)
{
    // A call that arrives during a run, for example from a yield inside it, returns at once
    // instead of starting a second run.
    if (m_computing)
        return;
    Checked checked = check();
    if (checked.failure) {
        platform::msgBox(text(checked.failure->message), platform::MsgStyle::Exclamation, text(checked.failure->title));
        if (QWidget* box = boxOf(*checked.failure))
            box->setFocus();
        return;
    }
    // The draw works only on the copies that check() took, so edits made during a yield cannot
    // reach it.
    const ComputeRun run = std::move(checked.run);
    const QPointer<WheelerWindow> self(this);
    m_computing = true;
    // The hold lives until the function returns, so input stays blocked through every yield,
    // including those in the scan.
    const InputHold hold(this);
    // self is captured by reference so finish sees whether the window still exists before it
    // clears the flag.
    auto finish = [&self] {
        shell::closeCalculate();
        if (self)
            self->m_computing = false;
    };

    const Results results = showResults(how);
    shell::showCalculate();
    QCoreApplication::processEvents();
    // The yield may have closed the wheeler (the section changed) or the results window; the run then ends.
    if (!self || !results.box) {
        finish();
        return;
    }
    run.storePool();
    results.box->setText(text(run.header()));
    std::function<bool()> beforeComparison;
    // Without this callback the scan never yields and runs to its end in one go.
    if (run.yieldsInScan) {
        beforeComparison = [&results, &self] {
            QCoreApplication::processEvents();
            // Answering false stops the scan when the wheeler or the results box has gone away
            // during the yield.
            return self && results.box;
        };
    }
    const std::string lines = run.lines(beforeComparison);
    // In the variants that keep the please-wait window up, it stays open until finish closes it
    // after the lines are appended.
    if (!run.closeWaitAfterLines)
        shell::closeCalculate();
    // An empty text means the scan was stopped, so nothing is appended.
    if (results.box && !lines.empty())
        results.box->appendText(text(lines));
    finish();
}

WheelerWindow::Results WheelerWindow::showResults(Invocation how)
{
    auto* window = shell::loadWindowAs<MultipleSelectionWindow>(QString::fromLatin1(familyWindows(m_family).results));
    // Without a window, both pointers are empty, which compute treats as a closed results window
    // and ends the run.
    if (!window)
        return {};
    window->setWindowTitle(QStringLiteral("Wheeled Selections"));
    // A window already on screen keeps its place; only a hidden one is positioned according to how
    // Compute was given.
    if (!window->isVisible())
        window->placeForWheeler(how);
    window->showChild();
    return { window, window->textBox() };
}

void WheelerWindow::limitConstants(const std::vector<platform::Check3D*>& boxes, int most)
{
    // Example: with most 2 and boxes 1 and 3 of five checked, checked is 2, so the three unchecked
    // boxes are disabled. Unchecking box 3 brings it to 1 and enables them again.
    int checked = 0;
    for (const platform::Check3D* box : boxes)
        checked += box->value() ? 1 : 0;
    for (platform::Check3D* box : boxes) {
        if (!box->value())
            box->setEnabled(checked < most);
    }
}

void WheelerWindow::cmdWheelStats_Click()
{
    // A report left standing from an earlier click keeps its boxes when this one built none.
    if (tracker::compileStats(m_family, tracker::StatsCaller::Wheeler))
        tracker::showRemoveControls(m_family);
}

// Clears any hint text the window left on show.
void WheelerWindow::unload() { platform::showHint(QString()); }

}
