#include "shell/ui/farewellwindow.h"

#include "shell/programend.h"
#include "shell/ui/windowparts.h"

#include "platform/ui/controls.h"
#include "platform/ui/palette.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

using platform::placeControl;
using platform::toPixels;
using platform::toTwips;
using platform::windowFont;

namespace shell {

namespace {

    // How long the farewell stays before it goes on by itself.
    constexpr std::chrono::milliseconds kFarewellShown { 2500 };
    // The farewell's steps on its way out, in twips: first the height, then the width, twice as fast.
    constexpr int kFarewellHeightStep = 25;
    constexpr int kFarewellWidthStep = 50;

}

FarewellWindow::FarewellWindow(QWidget* parent)
    : DialogWindow(QStringLiteral("frmThanks"), Border::DialogNoCaption, parent)
    , m_timer(new QTimer(this))
{
    setSizeTwips(3585, 2070);

    const QFont font = windowFont(12, true);
    const struct {
        const char* panel;
        const char* shadow;
        const char* caption;
        double top;
    } rows[] = {
        { "SSPanel5", "Label1", "Good Luck on Your Picks", 120 },
        { "SSPanel4", "Label2", "Tarvix Plenar!", 780 },
        { "SSPanel2", "Label3", "Programmed in the USA", 1440 },
    };
    for (const auto& row : rows) {
        auto* shadow = new QLabel(this);
        placeControl(shadow, QString::fromLatin1(row.shadow), 180, row.top + 60, 3315, 495);
        shadow->setAutoFillBackground(true);
        QPalette grey = shadow->palette();
        grey.setColor(QPalette::Window, platform::kButtonShadow);
        shadow->setPalette(grey);
    }
    for (const auto& row : rows) {
        auto* cell = panel(
            this, QString::fromLatin1(row.panel), QString::fromLatin1(row.caption), 120, row.top, 3315, 495, font);
        cell->setAutoFillBackground(true);
    }

    m_timer->setObjectName(QStringLiteral("tmrThanks"));
    m_timer->setInterval(kFarewellShown);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &FarewellWindow::tmrThanks_Timer);
    centreOnScreen();
}

void FarewellWindow::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    if (!m_timer->isActive() && !m_ended)
        m_timer->start();
}

void FarewellWindow::tmrThanks_Timer()
{
    if (m_ended)
        return;
    m_ended = true;
    m_timer->stop();
    // Down to nothing as fast as it will go, first the height, then the width, centred all the way; the
    // desktop may keep it from getting smaller than it allows.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize screen = platform::screenSizeTwips();
    const QPoint origin = screenOrigin();
    for (const int h : shrinkingSizes(toTwips(frameGeometry().height()), kFarewellHeightStep)) {
        resize(width(), toPixels(h));
        const int top = toPixels((screen.height() - toTwips(frameGeometry().height())) / 2.0);
        move(frameGeometry().x(), origin.y() + top);
        repaint();
    }
    for (const int w : shrinkingSizes(toTwips(frameGeometry().width()), kFarewellWidthStep)) {
        resize(toPixels(w), height());
        const int left = toPixels((screen.width() - toTwips(frameGeometry().width())) / 2.0);
        move(origin.x() + left, frameGeometry().y());
        repaint();
    }
    endProgram();
    // Where the end is only recorded (in tests), the modal wait is over all the same.
    done(Accepted);
}

}
