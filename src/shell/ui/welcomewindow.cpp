/*
 * Builds the welcome window, a fixed-size child window without a caption, holding a title panel,
 * the program's picture and a subtitle, and centres it on the screen when it loads. A single-shot
 * timer, started in the constructor, shows the opening-choices window after 2.5 seconds and then
 * closes this one. unload stops the timer, so the timer cannot fire once the window is gone.
 */
#include "shell/ui/welcomewindow.h"

#include "core/families.h"

#include "shell/ui/windowparts.h"
#include "shell/ui/windowregistry.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QTimer>

#include <chrono>

using platform::windowFont;

namespace shell {

namespace {

    // How long the welcome stays before it goes on by itself.
    constexpr std::chrono::milliseconds kWelcomeShown { 2500 };

}

WelcomeWindow::WelcomeWindow()
    : ChildWindow(QString::fromLatin1(core::windows::Welcome), Border::DialogNoCaption)
    , m_timer(new QTimer(this))
{
    setSizeTwips(3315, 3075);
    panel(this, QStringLiteral("Panel3D3"), QStringLiteral("Tarvix Plenar!"), 660, 60, 1995, 495, windowFont(12, true));
    picture(this, QStringLiteral("Image1"), 1380, 600, 540);
    panel(this, QStringLiteral("SSPanel1"), QStringLiteral("Lottery Tracking System"), 240, 1260, 2835, 255,
        windowFont(8.25));

    m_timer->setObjectName(QStringLiteral("tmrWelcome"));
    m_timer->setInterval(kWelcomeShown);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &WelcomeWindow::tmrWelcome_Timer);
    m_timer->start();
}

void WelcomeWindow::loaded()
{
    const QSize screen = platform::screenSizeTwips();
    // Centres the outer frame, so the border is counted. For example, a screen 15360 twips wide
    // and an outer width of 3360 give a left edge of (15360 - 3360) / 2 = 6000.
    moveTwips((screen.width() - outerWidthTwips()) / 2, (screen.height() - outerHeightTwips()) / 2);
}

void WelcomeWindow::tmrWelcome_Timer()
{
    // Loads the next window by its registered name if it is not already open, and shows it before
    // this window closes.
    showWindow(QString::fromLatin1(core::windows::OpeningChoices));
    closeWindow();
}

void WelcomeWindow::unload() { m_timer->stop(); }

}
