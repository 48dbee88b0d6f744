/*
 * Measures the primary screen in pixels, or a fixed 1024 by 768 without one, and in twips.
 */
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QRect screenGeometry()
{
    constexpr QRect kSmallestScreen(0, 0, 1024, 768);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : kSmallestScreen;
}

QSize screenSizeTwips()
{
    const QSize size = screenGeometry().size();
    // 1920 by 1080 pixels gives 28800 by 16200 twips.
    return QSize(toTwips(size.width()), toTwips(size.height()));
}

}
