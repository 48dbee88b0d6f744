#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QSize screenSizeTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return QSize(toTwips(size.width()), toTwips(size.height()));
}

}
