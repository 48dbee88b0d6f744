// Linked into both programs the start-up benchmark starts: ends the program right after its main window's first
// paint has been put on the screen, so that both are timed to the same moment.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

namespace {

class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) != nullptr) {
            m_seen = true;
            // Queued behind the paint, so the frame is flushed first; no clean-up, which neither program's
            // start would include. The status tells the benchmark that the program ended here.
            QTimer::singleShot(0, [] { std::_Exit(TARVIX_FIRST_PAINT_STATUS); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void watchForFirstPaint() { qApp->installEventFilter(new FirstPaint(qApp)); }

}

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
